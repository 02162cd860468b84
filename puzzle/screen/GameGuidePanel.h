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
#include <optional>
#include <string>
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

// The object the guide points at: target, or else the active object that path names (a name,
// then a path below it: "ExtraBtn", "Bottom/ExtraBtn"; a script's text is the path).
struct GameGuideArgs {
  engine::Ref<engine::GameObject> target{};
  std::string path{};
  static std::optional<GameGuideArgs> FromText(std::string_view text, std::string* error) {
    (void)error;
    return GameGuideArgs{.path = std::string(text)};
  }
};

class GameGuidePanel : public TesselFramework::AbstractPanel {
 public:
  static constexpr std::string_view kComponentName = "GameGuidePanel";
  static constexpr TesselFramework::UIInfoConfigAttribute kUIInfo{"GameGuidePanel", 0, 0};
  using Args = GameGuideArgs;
  static constexpr float kArrowDrop = 120;  // the arrow's tip below the target's centre line
  static constexpr float kArrowBob = 50;    // how far it bobs up, one way in kBobSeconds
  static constexpr float kBobSeconds = 1;
  static constexpr float kTextBelowArrow = 160;

  static void DescribeView(engine::ViewFields<GameGuidePanel>& v);

  engine::Ref<engine::Transform> contentTransform;
  engine::Ref<engine::Transform> arrowImg;
  engine::Ref<engine::Button> btn;

  engine::GameObject* target() const { return m_TargetObj.get(); }

 protected:
  void OnPanelOpen(const TesselFramework::PanelArgs& args) override;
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
