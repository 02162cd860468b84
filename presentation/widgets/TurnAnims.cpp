/*
 * Turns transforms in three ways: a two-page flip and an endless spin, both handed to tweens, and
 * a fading wobble stepped by a coroutine. The wobble is the one that keeps its own state:
 * StartAction picks the strength and resets phase and clock, then Wobble advances them frame by
 * frame until the amplitude runs out.
 */
#include "presentation/widgets/TurnAnims.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "framework/extensions/RandomHelper.h"

namespace TesselFramework {

// --- FlipAnim -----------------------------------------------------------------------------------

void FlipAnim::FlipPage(engine::Ease easeType, float duration) {
  engine::Transform* front = m_FrontPage.get();
  engine::Transform* back = m_BackPage.get();
  if (!front || !back) return;
  front->set_localScale({1, 1, 1});
  // The back page waits folded at x scale 0, so it stays invisible while the front closes.
  back->set_localScale({0, 1, 1});
  engine::TweenScaleX(front, 0, duration).SetEase(easeType);
  // The delay equals the front's folding time, so the halves follow each other: at 0.3 s each, a
  // flip takes 0.6 s.
  engine::TweenScaleX(back, 1, duration).SetEase(easeType).SetDelay(duration);
  // Swapped at once, not when the tweens end; the tweens hold the transforms read above, and the
  // next call finds the visible page as its front.
  std::swap(m_FrontPage, m_BackPage);
}

void FlipAnim::FlipPage() {
  FlipPage(engine::Tweens::defaultEase(), 0.3f);
}

void FlipAnim::OnCloned(const engine::CloneMap& map) {
  m_FrontPage = map.Remap(m_FrontPage);
  m_BackPage = map.Remap(m_BackPage);
}

// --- RotateForever ------------------------------------------------------------------------------

void RotateForever::OnEnable() {
  StartAnim(m_Target ? m_Target.get() : transform());
}

void RotateForever::StartAnim(engine::Transform* t) {
  if (!t) return;
  const float angle = clockwise ? -360.0f : 360.0f;
  const engine::Vector3 turn = y_Axis ? engine::Vector3(0, angle, 0) : engine::Vector3(0, 0, angle);
  // Each loop adds a full turn at constant speed, so the restart shows no jump: 360 degrees in 5 s
  // is 72 degrees a second. The endless tween is linked to this object, even when the target is
  // another one.
  m_Tweener = engine::TweenRotateBy(t, turn, m_Duration)
                  .SetEase(engine::Ease::Linear)
                  .SetLoops(-1, engine::LoopType::Restart)
                  .SetLink(gameObject());
}

// --- CircleRotateAnim ---------------------------------------------------------------------------

void CircleRotateAnim::OnEnable() {
  if (engine::Transform* t = m_Target.get()) t->set_localEulerAngles({0, 0, 0});
}

void CircleRotateAnim::OnPointerDown(engine::PointerEventData& /*eventData*/) {
  StartAction();
}

void CircleRotateAnim::StartAction() {
  if (m_RandomDecalFactor) {
    // The lower bound of 2 keeps the loss above zero; without it a small setting plus a negative
    // draw could leave a wobble that never ends.
    m_CurrentDecalFactor =
        std::max(m_DecalFactor + static_cast<float>(RandomHelper::Range(-5, 5)), 2.0f);
    m_CurrentMaxOffsetAngle =
        std::max(m_MaxOffsetAngle + static_cast<float>(RandomHelper::Range(-10, 10)), 5.0f);
  } else {
    m_CurrentDecalFactor = m_DecalFactor;
    m_CurrentMaxOffsetAngle = m_MaxOffsetAngle;
  }
  // At most one wobble runs. m_PreRotateAngle is deliberately left alone here: the new run starts
  // at phase 0, so its first step turns the target back by the angle the old run had left.
  if (m_Routine) StopCoroutine(m_Routine);
  m_CurrentAngle = 0;
  m_AnimDuration = 0;
  m_Routine = StartCoroutine(Wobble());
}

engine::Routine CircleRotateAnim::Wobble() {
  while (true) {
    // Falls linearly with time: 45 degrees losing 10 a second is 35 after 1 s and spent after 4.5
    // s.
    const float amplitude = m_CurrentMaxOffsetAngle - m_AnimDuration * m_CurrentDecalFactor;
    if (amplitude <= 0) {
      if (OnFinish) OnFinish();
      co_return;
    }
    const float s = std::sin(m_CurrentAngle * std::numbers::pi_v<float> / 180);
    const float dt = engine::Time::deltaTime();
    m_CurrentAngle += m_RotateSpeed * dt;
    m_AnimDuration += dt;
    if (engine::Transform* t = m_Target.get()) {
      const float angle = amplitude * s;
      // Rotate is relative, so only the difference from the last applied angle is added: going
      // from 6 to 7 degrees turns the target by 1.
      t->Rotate(0, 0, angle - m_PreRotateAngle);
      m_PreRotateAngle = angle;
    }
    co_await engine::WaitFrame();
  }
}

}  // namespace TesselFramework
