#pragma once
// PropBtnAnim: draws the eye to a booster button. The jump plays the button's animator for 2 s
// and then puts its content back in place; the light sweeps over the button and shows its
// sparkles for the given time. The level screen and the button animator drive it through
// UI::IPropBtnAnim.
//
//   anim->StartJump();      // only while the button is shown in the scene
//   anim->PlayLight(5);     // only while the button's own object is active
//
// A second StartJump within 2 s restarts the animator; the first jump's stop still comes 2 s
// after the first start.
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/motion/Animator.h"
#include "engine/ui/ViewBinding.h"
#include "puzzle/level/LevelViews.h"

namespace TesselFramework {
class UIFlowLight;
}

namespace MainGame {

class PropBtnAnim : public engine::Cloneable<PropBtnAnim>, public UI::IPropBtnAnim {
 public:
  static constexpr std::string_view kComponentName = "PropBtnAnim";
  static constexpr float kJumpSeconds = 2;

  static void DescribeView(engine::ViewFields<PropBtnAnim>& v);

  engine::Ref<engine::Transform> content;  // what the jump moves
  engine::Ref<engine::Animator> anim;      // plays the jump while enabled
  engine::Ref<TesselFramework::UIFlowLight> flowLight;
  engine::Ref<engine::GameObject> particle;  // optional: a template field, no button has one

  void StartJump() override;
  void StopJump() override;
  void PlayLight(float seconds) override;
  void StopLight();

  bool jumping() const { return anim && anim->enabled(); }
  bool lit() const { return particle && particle->activeSelf(); }

 protected:
  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::Routine JumpRoutine();
};

}  // namespace MainGame
