/*
 * Runs a booster button's two short effects, a jump and a light, and ends each after a set time.
 * JumpRoutine waits and then calls StopJump, while PlayLight hands StopLight to a delayed call.
 * Start runs both stop methods, so a button begins at rest whatever state its template left.
 */
#include "puzzle/screen/PropBtnAnim.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "framework/extensions/CustomExtensions_Scene.h"
#include "presentation/widgets/FlowLights.h"

namespace MainGame {

void PropBtnAnim::DescribeView(engine::ViewFields<PropBtnAnim>& v) {
  v.Bind<&PropBtnAnim::content>("Icon");
  v.Bind<&PropBtnAnim::anim>("Icon");
  v.Bind<&PropBtnAnim::flowLight>("LightMask/FlowLight");
}

void PropBtnAnim::Start() {
  StopJump();
  StopLight();
}

void PropBtnAnim::StartJump() {
  if (!gameObject()->activeInHierarchy()) return;
  StartCoroutine(JumpRoutine());
}

engine::Routine PropBtnAnim::JumpRoutine() {
  if (anim) anim->set_enabled(true);
  co_await engine::WaitForSeconds(kJumpSeconds);
  StopJump();
}

// The animator goes off before the content is moved, or it could still write the position. The
// reset is to local zero, so the icon must rest at its parent's origin.
void PropBtnAnim::StopJump() {
  if (anim) anim->set_enabled(false);
  if (content) content->set_localPosition({0, 0, 0});
}

void PropBtnAnim::PlayLight(float seconds) {
  // Without a flow light nothing starts, not even the sparkles or their timer.
  if (!gameObject()->activeSelf() || !flowLight) return;
  flowLight->StartAnim();
  if (particle) particle->SetActive(true);
  // The callback keeps a Ref and asks it again when the time is up, as the button may be gone by
  // then.
  TesselFramework::CustomExtensions::CallWithDelay(this, seconds,
                                                   [self = engine::Ref<PropBtnAnim>(this)] {
                                                     if (PropBtnAnim* p = self.get())
                                                       p->StopLight();
                                                   });
}

void PropBtnAnim::StopLight() {
  if (particle) particle->SetActive(false);
}

void PropBtnAnim::OnCloned(const engine::CloneMap& map) {
  engine::RemapView(*this, map);
  particle = map.Remap(particle);
}

}  // namespace MainGame
