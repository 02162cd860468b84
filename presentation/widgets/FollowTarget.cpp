#include "presentation/widgets/FollowTarget.h"

namespace TesselFramework {

using engine::Vector3;

void FollowTarget::set_target(engine::Transform* value) {
  m_Target = value;
  Apply();
}

void FollowTarget::Apply() {
  if (!m_Target) return;
  const Vector3 t = m_Target->position();
  transform()->set_position(
      {t.x * m_Axis.x + m_Offset.x, t.y * m_Axis.y + m_Offset.y, t.z * m_Axis.z + m_Offset.z});
  // A zero offset has no direction to look along.
  if (m_LookAtTarget && !(m_Offset == Vector3()))
    transform()->set_rotation(engine::Quaternion::LookRotation(-m_Offset));
}

}  // namespace TesselFramework
