#pragma once
// GameGuidePanel: a pointing guide. It lifts a target out of its place into the guide, above a
// full-screen mask, and points an arrow at it, bobbing, with the guide's text below the arrow;
// the guide's button puts the target back where it was and ends the guide. The game keeps it
// ready but does not open it by itself.
//
//   Open with [target]: the target's scene object; from a script its name, optionally with a
//   path below it ("Bottom/ExtraBtn"). Without a target only the mask shows.
//
// A guide closed by anything other than its button still gives the target back, so the target
// never goes with the guide.
#include <string_view>

#include "engine/Ref.h"
#include "engine/tween/Tween.h"
#include "presentation/panels/AbstractPanel.h"

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

namespace MainGame {

class GameGuidePanel : public TesselFramework::AbstractPanel {
 public:
  static constexpr std::string_view kComponentName = "GameGuidePanel";
  static constexpr TesselFramework::UIInfoConfigAttribute kUIInfo{"GameGuidePanel", 0, 0};
  static constexpr float kArrowDrop = 120;  // the arrow's tip below the target's centre line
  static constexpr float kArrowBob = 50;    // how far it bobs up, one way in kBobSeconds
  static constexpr float kBobSeconds = 1;
  static constexpr float kTextBelowArrow = 160;

  engine::Ref<engine::Transform> contentTransform;
  engine::Ref<engine::Transform> arrowImg;
  engine::Ref<engine::Button> btn;

  engine::GameObject* target() const { return m_TargetObj.get(); }

 protected:
  void OnUIInit() override;
  void OnPanelOpen(const TesselFramework::EventArgs& args) override;
  void OnClose() override;

 private:
  void ShowTip();
  void OnBtnClick();
  void GiveTargetBack();

  engine::Ref<engine::GameObject> m_TargetObj;
  engine::Ref<engine::Transform> m_OldParent;
  engine::Tween m_ArrowTween;
};

}  // namespace MainGame
