#pragma once
// AlphaGradient: fades an element by its place among its siblings, every frame: with n siblings
// and step = min(m_MaxStep, 1 / n), sibling i gets the alpha 1 - step (n - i), at most 1 and at
// least 0.2 (five siblings with a step of 0.2: 0.2, 0.2, 0.4, 0.6, 0.8). The target keeps its
// colour and is the element's own graphic unless the template names another. An element without
// a parent is left alone.
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Graphic;
}

namespace TesselFramework {

class AlphaGradient : public engine::Cloneable<AlphaGradient> {
 public:
  static constexpr std::string_view kComponentName = "AlphaGradient";

  engine::Ref<engine::Graphic> m_Target;
  float m_MaxStep = 0.2f;

  // The alpha of sibling index among count siblings.
  static float AlphaOf(int index, int count, float maxStep);

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace TesselFramework
