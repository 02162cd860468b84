#pragma once
// SizeAdjuster: keeps its own rectangle the size of m_Target's plus m_Offset, every frame.
// Without a target it leaves its size alone.
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/MathTypes.h"
#include "engine/Ref.h"

namespace engine {
class RectTransform;
}

namespace TesselFramework {

class SizeAdjuster : public engine::Cloneable<SizeAdjuster> {
 public:
  static constexpr std::string_view kComponentName = "SizeAdjuster";

  engine::Ref<engine::RectTransform> m_Target;
  engine::Vector2 m_Offset;

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Ref<engine::RectTransform> m_SelfTransform;
};

}  // namespace TesselFramework
