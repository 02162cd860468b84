/*
 * Reads the scroll position each frame and writes it back clamped if either axis has left the
 * range.
 */
#include "presentation/widgets/ScrollRectProtect.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/ScrollRect.h"

namespace TesselFramework {

void ScrollRectProtect::OnCloned(const engine::CloneMap& map) {
  m_Rect = map.Remap(m_Rect);
}

void ScrollRectProtect::Awake() {
  // A reference set by the template wins over the component lookup.
  if (!m_Rect) m_Rect = GetComponent<engine::ScrollRect>();
}

void ScrollRectProtect::Update() {
  engine::ScrollRect* rect = m_Rect.get();
  if (!rect) return;
  const engine::Vector2 p = rect->normalizedPosition();
  // Both ends count as inside, so a view resting at 0 or 1 is not written to.
  if (p.x >= 0 && p.x <= 1 && p.y >= 0 && p.y <= 1) return;
  rect->set_normalizedPosition({std::clamp(p.x, 0.0f, 1.0f), std::clamp(p.y, 0.0f, 1.0f)});
}

}  // namespace TesselFramework
