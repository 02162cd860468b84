#pragma once
// MainGameButtonAnim: draws attention to the booster buttons. It only animates.
//
//   - booster light: StarPropAnim starts a timer of one tick a real second; after 20 idle seconds
//     (_intervalTime; GameBoard sets _curTime back to 0 at every found word) the search, tips and
//     shuffle buttons light for 5 seconds (_keepTime) and the timer ends. At most once while the
//     component lives. A second StarPropAnim cancels the earlier timer before it starts another.
//   - hint jump: PlayJumpHintAnim jumps the hint button for 1.8 s, then the loop waits 8 s and
//     jumps 1.8 s, for as long as the component lives: a jump every 9.8 s (game time).
// The buttons are IPropBtnAnim behaviours; a missing one is skipped.
#include <cstdint>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace UI {

class IPropBtnAnim;

class MainGameButtonAnim : public engine::Cloneable<MainGameButtonAnim> {
 public:
  static constexpr std::string_view kComponentName = "MainGameButtonAnim";
  static constexpr float _intervalTime = 20.0f;  // idle seconds before the light
  static constexpr float _keepTime = 5.0f;       // seconds the light lasts
  static constexpr float kJumpTime = 1.8f;       // seconds of one jump
  static constexpr float kJumpPause = 8.0f;      // seconds between two jumps

  // --- template fields: the booster buttons' animation parts (IPropBtnAnim) ---
  engine::Ref<engine::Behaviour> hint, search, tips, shuffle;

  void StarPropAnim();
  void PlayJumpHintAnim();

  // Idle seconds counted; GameBoard resets it at each found level word.
  float _curTime = 0;
  bool jumpHintOn() const { return _jumpHint; }
  bool lightPlayed() const { return _isPlayAnim; }
  int32_t timerId() const { return _timer; }

 protected:
  void Start() override;
  void OnDestroy() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void OnTick(int count);
  engine::Routine JumpHintRoutine();
  static IPropBtnAnim* As(const engine::Ref<engine::Behaviour>& button);

  bool _jumpHint = false;
  bool _isPlayAnim = false;
  int32_t _timer = -1;
  engine::RoutineHandle m_JumpRoutine;
};

}  // namespace UI
