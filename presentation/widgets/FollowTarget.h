#pragma once
// FollowTarget: keeps its object at a target's world position scaled per axis plus an offset,
// re-placed at the end of every frame (late update). m_Axis (1, 1, 1) follows fully; an axis
// factor of 0 pins that coordinate to the offset. With m_LookAtTarget the object turns to look
// along -m_Offset, which faces the target when the target sits at the offset's origin.
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/MathTypes.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace TesselFramework {

class FollowTarget : public engine::Cloneable<FollowTarget> {
 public:
  static constexpr std::string_view kComponentName = "FollowTarget";

  engine::Transform* target() const { return m_Target.get(); }
  // Stores the target and places the object at once.
  void set_target(engine::Transform* value);
  void OnCloned(const engine::CloneMap& map) override { m_Target = map.Remap(m_Target); }

  // Template fields.
  engine::Ref<engine::Transform> m_Target;
  engine::Vector3 m_Offset;
  engine::Vector3 m_Axis{1, 1, 1};
  bool m_LookAtTarget = false;

 protected:
  void LateUpdate() override { Apply(); }

 private:
  void Apply();
};

}  // namespace TesselFramework
