#pragma once
// UGridListView: a grid of items of one size, filled row by row (Vertical: rows of numPerRow,
// scrolling down) or column by column (Horizontal: columns of numPerColumn, scrolling right).
// See IUListView.h for the life of a list.
//
// The per-line counts are m_MaxRow and m_MaxCol from the template, or where those are 0 or less,
// as many cells (with their gap) as fit across the view at Init: a view 1000 wide with cells of
// 300 and a gap of 20 holds 3 a row. Shown at once: (whole cells in the view's length + 2) lines.
// Padding moves the cells but does not enter the content's size or the start index.
//
// A view too small for one cell logs "ScrollRect size is too small to contain even one item"
// and keeps its counts; its lines then count as one cell each where the geometry divides by
// them, and nothing is shown.
#include <string_view>

#include "presentation/widgets/IUListView.h"

namespace TesselFramework {

class UGridListView : public engine::Cloneable<UGridListView, IUListView> {
 public:
  static constexpr std::string_view kComponentName = "UGridListView";

  int32_t m_MaxRow = 0;  // template: cells per row of a vertical grid; <= 0 derives it
  int32_t m_MaxCol = 0;  // template: cells per column of a horizontal grid; <= 0 derives it
  int32_t numPerRow = 0;
  int32_t numPerColumn = 0;
  engine::Vector2 itemSize;

  int32_t GetMaxShowItemNum() const override;
  engine::Vector2 GetContentSize() const override;
  engine::Vector2 GetItemAnchorPos(int32_t index) const override;
  int32_t GetStartIndex() const override;
  void HideNonUsableItems() override {}
  engine::Vector2 GetItemSize(int32_t index) const override;

 protected:
  void Init() override;

 private:
  // The cells of one line, at least 1 for the divisions.
  int32_t PerLine() const;
};

}  // namespace TesselFramework
