/*
 * Runs two independent reminders on the booster buttons: a single light driven by a repeating
 * timer, and a hint jump loop driven by a coroutine. _timer is -1 whenever no timer is held, and
 * the start, the tick and the destruction all rely on that.
 */
#include "puzzle/level/MainGameButtonAnim.h"

#include "framework/eventing/Timer.h"
#include "framework/logging/Log.h"
#include "puzzle/level/LevelViews.h"

namespace UI {

using TesselFramework::Timer;

// A cast of a null pointer gives null, so an unset or destroyed button is skipped just like one
// without the interface.
IPropBtnAnim* MainGameButtonAnim::As(const engine::Ref<engine::Behaviour>& button) {
  return dynamic_cast<IPropBtnAnim*>(button.get());
}

void MainGameButtonAnim::Start() {
  for (const auto* button : {&hint, &search, &tips, &shuffle}) {
    if (IPropBtnAnim* b = As(*button)) b->StopJump();
  }
}

void MainGameButtonAnim::StarPropAnim() {
  if (_isPlayAnim) return;
  // The earlier timer would otherwise keep ticking into the same count.
  if (_timer != -1) Timer::S()->Cancel(_timer);
  _timer = Timer::S()->Post2Really({this, &MainGameButtonAnim::OnTick}, 1.0f, -1);
}

void MainGameButtonAnim::OnTick(int /*count*/) {
  _curTime += 1;
  // Without a reset the 20th tick brings _curTime to 20 and passes; a reset after tick 19 makes
  // the wait start over.
  if (_curTime < _intervalTime) return;
  for (const auto* button : {&search, &tips, &shuffle}) {
    if (IPropBtnAnim* b = As(*button)) b->PlayLight(_keepTime);
  }
  _isPlayAnim = true;
  Timer::S()->Cancel(_timer);
  _timer = -1;
}

void MainGameButtonAnim::PlayJumpHintAnim() {
  // Ends an earlier loop first, so two loops never drive the same button.
  m_JumpRoutine.Stop();
  m_JumpRoutine = StartCoroutine(JumpHintRoutine());
}

engine::Routine MainGameButtonAnim::JumpHintRoutine() {
  if (IPropBtnAnim* b = As(hint)) b->StartJump();
  co_await engine::WaitForSeconds(kJumpTime);
  if (IPropBtnAnim* b = As(hint)) b->StopJump();
  _jumpHint = true;
  while (_jumpHint) {
    co_await engine::WaitForSeconds(kJumpPause);
    if (!_jumpHint) break;
    // The button is looked up again after each wait, as it may have been destroyed meanwhile.
    if (IPropBtnAnim* b = As(hint)) b->StartJump();
    co_await engine::WaitForSeconds(kJumpTime);
    if (IPropBtnAnim* b = As(hint)) b->StopJump();
  }
}

void MainGameButtonAnim::OnDestroy() {
  if (_timer == -1) return;
  if (Timer* timer = Timer::S()) {
    if (!timer->Cancel(_timer)) TesselFramework::Log::Log_Game("button anim timer cancel failed");
  }
  _timer = -1;
}

void MainGameButtonAnim::OnCloned(const engine::CloneMap& map) {
  hint = map.Remap(hint);
  search = map.Remap(search);
  tips = map.Remap(tips);
  shuffle = map.Remap(shuffle);
}

}  // namespace UI
