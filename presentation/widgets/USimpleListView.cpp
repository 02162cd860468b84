/*
 * Lays out equal items in a single line and works out which part of it a scrolled view needs. Init
 * takes the item size from the template; content size, start index and item positions all use the
 * same step, item plus gap, so a change to one formula must be carried into the others. Two
 * further hooks shrink the viewport around a short centred list and hide surplus objects.
 */
#include "presentation/widgets/USimpleListView.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "framework/logging/Log.h"
#include "presentation/widgets/IUListItemView.h"

namespace TesselFramework {

using engine::Vector2;

void USimpleListView::Init() {
  IUListView::Init();
  auto* view = itemFormlet ? itemFormlet->GetComponent<IUListItemView>() : nullptr;
  if (!view) {
    Log::e("list view " + gameObject()->name() + ": the item template has no IUListItemView");
    // A zero size keeps the geometry defined by gaps and padding alone when the template has no
    // item view.
    itemSize = Vector2();
    return;
  }
  itemSize = view->GetItemSize(-1);
}

void USimpleListView::OnCloned(const engine::CloneMap& map) {
  IUListView::OnCloned(map);
  // Each reference is pointed at the clone's own object; otherwise HideNonUsableItems on a copy
  // would hide the objects of the source.
  for (auto& item : lstItems)
    item = map.Remap(item);
}

Vector2 USimpleListView::GetContentSize() const {
  const float n = static_cast<float>(lstCount);
  const float gaps = lstCount > 0 ? n - 1 : 0;
  switch (layout) {
    case Layout::Vertical:
      // Unlike the grid's, this size includes the padding at both ends: 3 items of 300, a gap of
      // 20 and padding of 10 give 900 + 40 + 20 = 960.
      return {scrollRectSize.x, itemSize.y * n + spacing.y * gaps + 2 * padding.y};
    case Layout::Horizontal:
      return {itemSize.x * n + spacing.x * gaps + 2 * padding.x, scrollRectSize.y};
  }
  return scrollRectSize;
}

int32_t USimpleListView::GetMaxShowItemNum() const {
  switch (layout) {
    case Layout::Vertical:
      // The extra item covers the one cut at the edge while scrolling: a view of 1000 with a step
      // of 320 gives ceil(3.125) + 1 = 5.
      return TruncToInt(std::ceil(scrollRectSize.y / (itemSize.y + spacing.y))) + 1;
    case Layout::Horizontal:
      return TruncToInt(std::ceil(scrollRectSize.x / (itemSize.x + spacing.x))) + 1;
  }
  return 0;
}

int32_t USimpleListView::GetStartIndex() const {
  const Vector2 anchored = contentAnchoredPosition();
  int32_t k = 0;
  switch (layout) {
    case Layout::Vertical:
      // The leading padding comes off first: an offset of 650 with padding 10 and a step of 320
      // gives 640 / 320 = 2.
      k = TruncToInt((anchored.y - padding.y) / (itemSize.y + spacing.y));
      break;
    case Layout::Horizontal:
      k = TruncToInt((-anchored.x - padding.x) / (itemSize.x + spacing.x));
      break;
  }
  return k >= 0 && k < lstCount ? k : 0;
}

Vector2 USimpleListView::GetItemAnchorPos(int32_t index) const {
  const Vector2 size = contentRectSize();
  const float i = static_cast<float>(index);
  switch (layout) {
    case Layout::Vertical: {
      float ax = 0;
      if (alignment == Alignment::Left) ax = -(size.x - itemSize.x) / 2;
      if (alignment == Alignment::Right) ax = (size.x - itemSize.x) / 2;
      // Measured from the content's centre. In the 960-high content above, item 0 lies at 480 -
      // 150 - 10 = 320, item 1 at 0 and item 2 at -320, which leaves the padding of 10 below it.
      return {padding.x + ax,
              size.y / 2 - itemSize.y / 2 - padding.y - i * (itemSize.y + spacing.y)};
    }
    case Layout::Horizontal: {
      float ay = 0;
      if (alignment == Alignment::Bottom) ay = (size.y - itemSize.y) / 2;
      if (alignment == Alignment::Top) ay = -(size.y - itemSize.y) / 2;
      return {padding.x + itemSize.x / 2 - size.x / 2 + i * (itemSize.x + spacing.x),
              -padding.y + ay};
    }
  }
  return {};
}

Vector2 USimpleListView::GetItemSize(int32_t /*index*/) const {
  return itemSize;
}

void USimpleListView::AdjustViewportSize(Vector2 contentSize) {
  if (alignment != Alignment::Mid) return;
  // GetContentSize returns the view's own size across the list, so for such a size this test comes
  // down to the length: a list at least as long as the view keeps its viewport.
  if (contentSize.x >= scrollRectSize.x && contentSize.y >= scrollRectSize.y) return;
  engine::RectTransform* view = viewPort.get();
  if (!view) return;
  view->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, contentSize.x);
  view->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, contentSize.y);
  view->set_anchoredPosition({-contentSize.x / 2, contentSize.y / 2});
}

void USimpleListView::HideNonUsableItems() {
  // The number of objects still in use: with 10 items, a start of 8 and room for 5, it is min(5,
  // 2) = 2, so objects from index 2 on are hidden. An empty list gives 0 and hides them all.
  const int32_t from = std::min(GetMaxShowItemNum(), lstCount - GetStartIndex());
  for (int32_t i = std::max(from, 0); i < static_cast<int32_t>(lstItems.size()); ++i) {
    engine::GameObject* item = lstItems[static_cast<size_t>(i)].get();
    if (item && item->activeSelf()) item->SetActive(false);
  }
}

}  // namespace TesselFramework
