#pragma once
// FlowGuide: a guide overlay that opens from a button and closes by flying back into it (the
// Christmas pet screen's guide). Clicks on guideBtn open it and clicks on closeBtn close it.
//
//   Open:  the overlay shows, its panel (guideTrs) at its parent's origin at scale 0, the mask
//          fading in over 0.3 s; then the panel is full size and guideAnim plays.
//   Close: guideAnim stops; over 0.3 s the panel moves to the button and shrinks to 0.1 (InQuad)
//          while the mask fades out; then the overlay hides and the close listeners run.
// Opening or closing again stops the other's tweens first. The tweens die with this object.
#include <functional>
#include <string_view>

#include "base/Delegate.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Animation;
class Button;
class CanvasGroup;
class GameObject;
class Transform;
}  // namespace engine

namespace TesselFramework {

class FlowGuide : public engine::Cloneable<FlowGuide> {
 public:
  static constexpr std::string_view kComponentName = "FlowGuide";

  engine::Ref<engine::GameObject> guide;       // the overlay
  engine::Ref<engine::Transform> guideTrs;     // the panel that zooms and flies
  engine::Ref<engine::CanvasGroup> guideMask;  // faded in and out
  engine::Ref<engine::Animation> guideAnim;    // played while open
  engine::Ref<engine::Button> guideBtn;        // opens it
  engine::Ref<engine::Button> closeBtn;        // closes it

  void ShowGuide();
  void CloseGuide();
  void AddGuideCloseListener(const base::Delegate<void()>& action) { m_OnGuideClose += action; }

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void StopTweens();
  void OnClosed();

  base::Delegate<void()> m_OnGuideClose;
};

}  // namespace TesselFramework
