/*
 * Each frame the element's place under its parent becomes an alpha, and only that channel of the
 * target's colour is replaced, so a changed sibling order shows at the next Update.
 */
#include "presentation/widgets/AlphaGradient.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"

namespace TesselFramework {

float AlphaGradient::AlphaOf(int index, int count, float maxStep) {
  // count must be above zero; Update ensures it, since this element is itself one of the parent's
  // children.
  const float step = std::min(maxStep, 1.0f / static_cast<float>(count));
  return std::max(std::min(1 - step * static_cast<float>(count - index), 1.0f), 0.2f);
}

void AlphaGradient::OnCloned(const engine::CloneMap& map) {
  m_Target = map.Remap(m_Target);
}

void AlphaGradient::Awake() {
  if (!m_Target) m_Target = GetComponent<engine::Graphic>();
}

void AlphaGradient::Update() {
  engine::Graphic* target = m_Target.get();
  const engine::Transform* parent = transform()->parent();
  if (!target || !parent) return;
  engine::Color c = target->color();
  c.a = AlphaOf(transform()->GetSiblingIndex(), parent->childCount(), m_MaxStep);
  target->set_color(c);
}

}  // namespace TesselFramework
