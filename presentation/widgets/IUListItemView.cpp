/*
 * Looks the item's rectangle up only while the stored Ref is empty; GetItemSize goes through that
 * lookup and gives a zero size without one.
 */
#include "presentation/widgets/IUListItemView.h"

#include "engine/RectTransform.h"

namespace TesselFramework {

engine::RectTransform* IUListItemView::rectTransform() {
  if (!m_RectTransform) m_RectTransform = gameObject()->rectTransform();
  return m_RectTransform.get();
}

engine::Vector2 IUListItemView::GetItemSize(int32_t /*index*/) {
  engine::RectTransform* rt = rectTransform();
  return rt ? rt->rect().size() : engine::Vector2();
}

}  // namespace TesselFramework
