/*
 * Computes where the equal cells of a grid go and which of them a scrolled view needs. Init fixes
 * the cell size and the per-line counts once; the other methods derive everything from those, the
 * item count and the scroll offset. An index splits into a line (index / per line) and a place in
 * it (the remainder), and the layout decides which axis each of them moves along.
 */
#include "presentation/widgets/UGridListView.h"

#include <algorithm>
#include <cstdint>

#include "engine/GameObject.h"
#include "framework/logging/Log.h"
#include "presentation/widgets/IUListItemView.h"

namespace TesselFramework {

using engine::Vector2;

namespace {

// Lines needed for n cells of perLine each.
int32_t Lines(int32_t n, int32_t perLine) {
  // Rounds up, so a partly filled line counts: 7 cells at 3 a line give (7 + 2) / 3 = 3.
  return n > 0 ? (n + perLine - 1) / perLine : 0;
}

}  // namespace

void UGridListView::Init() {
  // The base runs first: scrollRectSize and itemFormlet are read below.
  IUListView::Init();
  auto* view = itemFormlet ? itemFormlet->GetComponent<IUListItemView>() : nullptr;
  if (view) {
    itemSize = view->GetItemSize(-1);
  } else {
    Log::e("list view " + gameObject()->name() + ": the item template has no IUListItemView");
    itemSize = Vector2();
  }
  numPerRow = m_MaxRow;
  numPerColumn = m_MaxCol;
  if (m_MaxRow <= 0) numPerRow = TruncToInt(scrollRectSize.x / (itemSize.x + spacing.x));
  if (m_MaxCol <= 0) numPerColumn = TruncToInt(scrollRectSize.y / (itemSize.y + spacing.y));
  if (numPerRow < 1 || numPerColumn < 1) {
    Log::e("ScrollRect size is too small to contain even one item");
  }
}

int32_t UGridListView::PerLine() const {
  return std::max(layout == Layout::Horizontal ? numPerColumn : numPerRow, 1);
}

Vector2 UGridListView::GetContentSize() const {
  switch (layout) {
    case Layout::Vertical: {
      const float lines = static_cast<float>(Lines(lstCount, PerLine()));
      // Gaps lie between lines, one fewer than the lines, and an empty list has none. Seven cells
      // of height 300 at 3 a row with a gap of 20 need 3 * 300 + 2 * 20 = 940.
      const float gaps = lines > 0 ? lines - 1 : 0;
      return {scrollRectSize.x, itemSize.y * lines + spacing.y * gaps};
    }
    case Layout::Horizontal: {
      const float lines = static_cast<float>(Lines(lstCount, PerLine()));
      const float gaps = lines > 0 ? lines - 1 : 0;
      return {itemSize.x * lines + spacing.x * gaps, scrollRectSize.y};
    }
  }
  return scrollRectSize;
}

int32_t UGridListView::GetMaxShowItemNum() const {
  int64_t lines = 0, perLine = 0;
  switch (layout) {
    case Layout::Vertical:
      // The gap is left out of the division, and two more lines cover those cut at either end: a
      // view 1000 high with cells of 300 gives 3 + 2 = 5 rows, or 15 cells at 3 a row.
      lines = TruncToInt(scrollRectSize.y / itemSize.y) + 2;
      perLine = numPerRow;
      break;
    case Layout::Horizontal:
      lines = TruncToInt(scrollRectSize.x / itemSize.x) + 2;
      perLine = numPerColumn;
      break;
  }
  // The product is formed in 64 bits and clamped, so a huge count cannot wrap and a negative one
  // becomes 0.
  return static_cast<int32_t>(std::clamp<int64_t>(lines * perLine, 0, INT32_MAX));
}

int32_t UGridListView::GetStartIndex() const {
  const Vector2 anchored = contentAnchoredPosition();
  int64_t start = 0;
  switch (layout) {
    case Layout::Vertical:
      // Counts whole rows scrolled past, then turns them into a cell index: an offset of 700 with
      // a step of 320 is 2 rows, so at 3 a row the start is cell 6.
      start = int64_t{TruncToInt(anchored.y / (itemSize.y + spacing.y))} * numPerRow;
      break;
    case Layout::Horizontal:
      // Scrolling right moves the content to negative x, hence the sign.
      start = int64_t{TruncToInt(-anchored.x / (itemSize.x + spacing.x))} * numPerColumn;
      break;
  }
  // An offset pulled beyond either end of the list falls back to the first cell.
  return start >= 0 && start < lstCount ? static_cast<int32_t>(start) : 0;
}

Vector2 UGridListView::GetItemAnchorPos(int32_t index) const {
  // Positions are measured from the content's centre, with y falling line by line. In a vertical
  // content 940 high with cells of 300 and a gap of 20, row 0 sits at 470 - 150 = 320 and row 1 at
  // 0.
  const Vector2 size = contentRectSize();
  const int32_t perLine = PerLine();
  const float line = static_cast<float>(index / perLine);
  const float inLine = static_cast<float>(index % perLine);
  switch (layout) {
    case Layout::Vertical: {
      const float x0 = center ? -static_cast<float>(m_MaxCol - 1) * (itemSize.x + spacing.x) / 2
                              : -(size.x - itemSize.x) / 2;
      return {x0 + inLine * (itemSize.x + spacing.x) + padding.x,
              size.y / 2 - itemSize.y / 2 - line * (itemSize.y + spacing.y) + padding.y};
    }
    case Layout::Horizontal:
      return {itemSize.x / 2 - size.x / 2 + line * (itemSize.x + spacing.x) + padding.x,
              size.y / 2 - itemSize.y / 2 - inLine * (itemSize.y + spacing.y) + padding.y};
  }
  return padding;
}

Vector2 UGridListView::GetItemSize(int32_t /*index*/) const {
  return itemSize;
}

}  // namespace TesselFramework
