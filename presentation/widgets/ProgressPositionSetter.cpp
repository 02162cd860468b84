/*
 * Interpolates linearly: from x 10 to x 30, progress 0.25 gives 15.
 */
#include "presentation/widgets/ProgressPositionSetter.h"

#include "engine/Transform.h"

namespace TesselFramework {

void ProgressPositionSetter::OnCloned(const engine::CloneMap& map) {
  m_Target = map.Remap(m_Target);
}

void ProgressPositionSetter::set_progress(float value) {
  // Stored even without a target, so progress() still returns the last value set.
  m_Progress = value;
  if (engine::Transform* target = m_Target.get())
    target->set_localPosition(m_StartLocalPosition +
                              (m_EndLocalPosition - m_StartLocalPosition) * value);
}

}  // namespace TesselFramework
