/*
 * Plays shake, pulse and twist on a UI object as coroutines that start UIAnimation tweens and wait
 * out each step before the next. The factories keep one live component per property, so a step
 * takes over the tween of the step before it even if that has not quite finished. Each effect has
 * its own routine handle: starting it again stops its old routine first.
 */
#include "puzzle/board/UIStagehand.h"

#include "engine/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "puzzle/board/UIAnimation.h"

namespace UI::Board {

using engine::Routine;
using engine::WaitForSeconds;

engine::RectTransform* UIStagehand::RectT() const {
  return gameObject()->rectTransform();
}

// Found or added on first use, then cached. An added group lets pointers through, while one
// already on the object keeps its settings.
engine::CanvasGroup* UIStagehand::CG() {
  if (!canvasGroup) {
    auto* group = GetComponent<engine::CanvasGroup>();
    if (!group) {
      group = gameObject()->AddComponent<engine::CanvasGroup>();
      group->set_blocksRaycasts(false);
    }
    canvasGroup = group;
  }
  return canvasGroup.get();
}

void UIStagehand::StopRoutine(const engine::RoutineHandle& routine) {
  if (routine.IsRunning()) StopCoroutine(routine);
}

// --- shake ------------------------------------------------------------------------------------

void UIStagehand::ShakeLeft(float origX, float duration, float force) {
  if (auto* a = UIAnimation::PositionX(gameObject(), origX - force, duration)) a->Play();
}
void UIStagehand::ShakeRight(float origX, float duration, float force) {
  if (auto* a = UIAnimation::PositionX(gameObject(), origX + force, duration)) a->Play();
}
void UIStagehand::ShakeUp(float origY, float duration, float force) {
  if (auto* a = UIAnimation::PositionY(gameObject(), origY + force, duration)) a->Play();
}
void UIStagehand::ShakeDown(float origY, float duration, float force) {
  if (auto* a = UIAnimation::PositionY(gameObject(), origY - force, duration)) a->Play();
}

// The old routine is stopped before the active test, so a call on an inactive tile still cancels
// it. The caller passes the resting position; reading the current one would let a shake that
// interrupts another drift away.
void UIStagehand::Shake(int axis, engine::Vector2 pos, int amount, float force, float duration) {
  StopRoutine(shakeRoutine);
  shakeRoutine = {};
  if (!isActiveAndEnabled()) return;
  shakeRoutine = StartCoroutine(ShakeSteps(axis, pos, amount, force, duration));
}

Routine UIStagehand::ShakeSteps(int axis, engine::Vector2 pos, int amount, float force,
                                float duration) {
  // With x 100, amount 4, force 14 and duration 0.05 the targets are 86, 114, 86, 114, and the
  // tween after the loop returns to 100, 0.25 s in all. Axis 0 moves x, other values y.
  for (int i = 0; i < amount; ++i) {
    bool even = i % 2 == 0;
    if (axis == 0) {
      even ? ShakeLeft(pos.x, duration, force) : ShakeRight(pos.x, duration, force);
    } else {
      even ? ShakeUp(pos.y, duration, force) : ShakeDown(pos.y, duration, force);
    }
    co_await WaitForSeconds(duration);
  }
  UIAnimation* back = axis == 0 ? UIAnimation::PositionX(gameObject(), pos.x, duration)
                                : UIAnimation::PositionY(gameObject(), pos.y, duration);
  if (back) back->Play();
}

// --- pulse ------------------------------------------------------------------------------------

void UIStagehand::Pulse(engine::Vector2 origScale, int amount, float force, float duration) {
  StopRoutine(pulseRoutine);
  pulseRoutine = {};
  if (!isActiveAndEnabled()) return;
  pulseRoutine = StartCoroutine(PulseSteps(origScale, amount, force, duration));
}

Routine UIStagehand::PulseSteps(engine::Vector2 origScale, int amount, float force,
                                float duration) {
  // One pulse is out and back, each taking half: scale 1 with force 1.12 and duration 0.16 grows
  // to 1.12 in 0.08 s and shrinks again in 0.08 s.
  float half = duration / 2;
  auto scaleTo = [this, half](engine::Vector2 s) {
    if (auto* x = UIAnimation::ScaleX(gameObject(), s.x, half)) x->Play();
    if (auto* y = UIAnimation::ScaleY(gameObject(), s.y, half)) y->Play();
  };
  for (int i = 0; i < amount; ++i) {
    scaleTo(origScale * force);
    co_await WaitForSeconds(half);
    scaleTo(origScale);
    co_await WaitForSeconds(half);
  }
}

// --- twist ------------------------------------------------------------------------------------

void UIStagehand::Twist(int amount, float force, float duration) {
  StopRoutine(twistRoutine);
  twistRoutine = {};
  if (!isActiveAndEnabled()) return;
  twistRoutine = StartCoroutine(TwistSteps(amount, force, duration));
}

Routine UIStagehand::TwistSteps(int amount, float force, float duration) {
  // Both ends are given, so no step depends on reading the angle back. Amount 2 and force 10 run 0
  // to -10, -10 to 10, 10 to -10, then -10 to 0; a carries the last angle reached into that final
  // tween.
  auto rotate = [this, duration](float from, float to) {
    if (auto* r = UIAnimation::RotationZ(gameObject(), from, to, duration)) r->Play();
  };
  rotate(0, -force);
  co_await WaitForSeconds(duration);
  float a = force;
  for (int i = 0; i < amount; ++i) {
    a = i % 2 == 0 ? force : -force;
    rotate(-a, a);
    co_await WaitForSeconds(duration);
  }
  rotate(a, 0);
}

void UIStagehand::OnCloned(const engine::CloneMap& map) {
  canvasGroup = map.Remap(canvasGroup);
}

}  // namespace UI::Board
