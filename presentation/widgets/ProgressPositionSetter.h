#pragma once
// ProgressPositionSetter: moves a marker between two local positions by a progress value (0 at
// the start, 1 at the end; values outside extrapolate).
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/MathTypes.h"
#include "engine/Ref.h"

namespace engine {
class Transform;
}

namespace TesselFramework {

class ProgressPositionSetter : public engine::Cloneable<ProgressPositionSetter> {
 public:
  static constexpr std::string_view kComponentName = "ProgressPositionSetter";

  engine::Ref<engine::Transform> m_Target;
  engine::Vector3 m_StartLocalPosition;
  engine::Vector3 m_EndLocalPosition;

  float progress() const { return m_Progress; }
  void set_progress(float value);

  void OnCloned(const engine::CloneMap& map) override;

 private:
  float m_Progress = 0;
};

}  // namespace TesselFramework
