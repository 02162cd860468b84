/*
 * Polls a position and compares one axis of it with a threshold that the callback's result pushes
 * on. Init must supply the getter first, since Update does nothing without one.
 */
#include "presentation/widgets/PositionTrigger.h"

#include <utility>

namespace TesselFramework {

using engine::Vector3;

void PositionTrigger::Init(Vector3 initTriggerPos, TargetPositionGetter positionGetter,
                           OnTriggerActive callBack, DirMode dirMode) {
  m_TriggerPosition = initTriggerPos;
  m_DirMode = dirMode;
  INDEX = static_cast<int32_t>(dirMode);
  m_PositionGetter = std::move(positionGetter);
  m_OnTriggerActive = std::move(callBack);
}

void PositionTrigger::Update() {
  if (!m_PositionGetter) return;
  // Read once per Update, so a callback that moves the target affects only the next call.
  const Vector3 position = m_PositionGetter();
  while (IsPassTrigger(position)) {
    const float step = m_OnTriggerActive ? m_OnTriggerActive() : 0;
    AddTriggerOffset(step);
    // A missing callback counts as step 0; the negated test also stops on NaN.
    if (!(step > 0)) break;  // the threshold did not move on: it would pass for ever
  }
}

bool PositionTrigger::IsPassTrigger(Vector3 targetPosition) const {
  Vector3 threshold = m_TriggerPosition;
  return Axis(targetPosition, INDEX) >= Axis(threshold, INDEX);
}

void PositionTrigger::AddTriggerOffset(float value) {
  Axis(m_TriggerPosition, INDEX) += value;
}

float& PositionTrigger::Axis(Vector3& v, int32_t index) {
  return index == 0 ? v.x : index == 1 ? v.y : v.z;
}

}  // namespace TesselFramework
