/*
 * Compares its own size with the target's on each update and resizes itself when they differ.
 */
#include "presentation/widgets/SizeAdjuster.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace TesselFramework {

using Axis = engine::RectTransform::Axis;

void SizeAdjuster::OnCloned(const engine::CloneMap& map) {
  m_Target = map.Remap(m_Target);
}

void SizeAdjuster::Awake() {
  m_SelfTransform = gameObject()->rectTransform();
}

void SizeAdjuster::Update() {
  engine::RectTransform* self = m_SelfTransform.get();
  const engine::RectTransform* target = m_Target.get();
  if (!self || !target) return;
  // A 200 x 100 target with offset (20, -10) gives 220 x 90.
  const engine::Vector2 size = target->rect().size() + m_Offset;
  // Skips both resize calls while the size already matches.
  if (self->rect().size() == size) return;
  self->SetSizeWithCurrentAnchors(Axis::Horizontal, size.x);
  self->SetSizeWithCurrentAnchors(Axis::Vertical, size.y);
}

}  // namespace TesselFramework
