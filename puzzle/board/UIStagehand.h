#pragma once
// UIStagehand: the base of the board's UI elements (the grid and its tiles). It gives them their
// rectangle and group alpha, and three small effects built from UIAnimation steps, each a routine
// on this behaviour (so each dies with it):
//
//   Shake(axis, restPos, 3, 12, 0.05f)    back and forth about restPos, then back to it
//   Pulse(scale, 1, 1.15f, 0.2f)          up to scale x force and back, `amount` times
//   Twist(2, 8, 0.06f)                    rock about z and settle at 0
//
// Starting an effect stops the running one of the same kind first; on an object that is not
// active (or a disabled component) nothing else happens. Every step is linear and removes its
// animation component when it ends.
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/MathTypes.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace UI::Board {

class UIStagehand : public engine::Behaviour {
 public:
  // The object's transform as a rectangle; null when it has a plain transform.
  engine::RectTransform* RectT() const;
  // The object's canvas group, found or added (not hit by pointers) on first use.
  engine::CanvasGroup* CG();

  // axis 0: horizontal (x - force first), any other value: vertical (y + force first).
  void Shake(int axis, engine::Vector2 pos, int shakeAmount, float shakeForce,
             float shakeAnimDuration);
  void Pulse(engine::Vector2 origScale, int pulseAmount, float pulseForce, float pulseAnimDuration);
  void Twist(int twistAmount, float twistForce, float twistAnimDuration);

  // The single steps: one position animation each, played.
  void ShakeLeft(float origX, float duration, float force);
  void ShakeRight(float origX, float duration, float force);
  void ShakeUp(float origY, float duration, float force);
  void ShakeDown(float origY, float duration, float force);
  // Stops a routine of this behaviour when one is given.
  void StopRoutine(const engine::RoutineHandle& routine);

  bool IsShaking() const { return shakeRoutine.IsRunning(); }
  bool IsPulsing() const { return pulseRoutine.IsRunning(); }
  bool IsTwisting() const { return twistRoutine.IsRunning(); }

 protected:
  UIStagehand() = default;
  UIStagehand(const UIStagehand& other) : engine::Behaviour(other) {}
  // A copy's handles point into the copy; derived classes call this from their own.
  void OnCloned(const engine::CloneMap& map) override;

  engine::RoutineHandle shakeRoutine, pulseRoutine, twistRoutine;
  engine::Ref<engine::CanvasGroup> canvasGroup;

 private:
  engine::Routine ShakeSteps(int axis, engine::Vector2 pos, int amount, float force,
                             float duration);
  engine::Routine PulseSteps(engine::Vector2 origScale, int amount, float force, float duration);
  engine::Routine TwistSteps(int amount, float force, float duration);
};

}  // namespace UI::Board
