/*
 * Arranges children in equal cells, first reporting how much room the grid wants and then placing
 * the children. The horizontal steps settle column counts and cell sizes; the vertical ones read
 * the grid's actual rectangle, so they have to run after its width is set. Rows and columns are
 * worked out once for the reported size and again for placement, and a change to one calculation
 * usually needs the same change in the other.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  int count = static_cast<int>(rectChildren().size());
  int minColumns, preferredColumns;
  if (constraint_ == Constraint::FixedColumnCount) {
    minColumns = preferredColumns = constraintCount_;
  } else if (constraint_ == Constraint::FixedRowCount) {
    // Rounds up to whole columns: 7 children in 3 rows give 2.33, so 3 columns. The small
    // subtraction stops float error from turning an exact quotient into one column more.
    minColumns = preferredColumns =
        static_cast<int>(std::ceil(count / static_cast<float>(constraintCount_) - 0.001f));
  } else {
    // A flexible grid can shrink to one column and prefers a near square: 10 children give a root
    // of 3.16, so 4 columns.
    minColumns = 1;
    preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
  }
  float h = static_cast<float>(padding_.horizontal());
  // Each column brings one spacing, but the last has no gap after it, so one is taken off: 3 cells
  // of 100 with spacing 10 need 330 - 10 = 320 plus padding.
  SetLayoutInputForAxis(h + (cellSize_.x + spacing_.x) * minColumns - spacing_.x,
                        h + (cellSize_.x + spacing_.x) * preferredColumns - spacing_.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  int count = static_cast<int>(rectChildren().size());
  int minRows;
  if (constraint_ == Constraint::FixedColumnCount) {
    minRows = static_cast<int>(std::ceil(count / static_cast<float>(constraintCount_) - 0.001f));
  } else if (constraint_ == Constraint::FixedRowCount) {
    minRows = constraintCount_;
  } else {
    // The row count depends on the width already assigned. Adding one spacing makes up for the
    // missing last gap: 430 wide with cells of 100 and spacing 10 gives 440 / 110 = 4 columns, not
    // 3.
    float width = rectTransform()->rect().width;
    int cellCountX = std::max(
        1, static_cast<int>(std::floor((width - padding_.horizontal() + spacing_.x + 0.001f) /
                                       (cellSize_.x + spacing_.x))));
    minRows = static_cast<int>(std::ceil(count / static_cast<float>(cellCountX)));
  }
  float space =
      static_cast<float>(padding_.vertical()) + (cellSize_.y + spacing_.y) * minRows - spacing_.y;
  SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
  const auto& children = rectChildren();
  int count = static_cast<int>(children.size());
  if (axis == 0) {
    // Sizes first; positions follow in the vertical pass, once the grid's own size is final.
    for (RectTransform* child : children) {
      // With both anchors on the parent's top left corner, sizeDelta is the child's size itself
      // rather than an offset from a stretched size.
      if (child->anchorMin() != Vector2(0, 1)) child->set_anchorMin({0, 1});
      if (child->anchorMax() != Vector2(0, 1)) child->set_anchorMax({0, 1});
      if (child->sizeDelta() != cellSize_) child->set_sizeDelta(cellSize_);
    }
    return;
  }
  Rect r = rectTransform()->rect();
  int cellCountX = 1, cellCountY = 1;
  if (constraint_ == Constraint::FixedColumnCount) {
    cellCountX = constraintCount_;
    // Integer division rounded up: 7 children in 3 columns give 2 + 1 = 3 rows.
    if (count > cellCountX) cellCountY = count / cellCountX + (count % cellCountX > 0 ? 1 : 0);
  } else if (constraint_ == Constraint::FixedRowCount) {
    cellCountY = constraintCount_;
    if (count > cellCountY) cellCountX = count / cellCountY + (count % cellCountY > 0 ? 1 : 0);
  } else {
    // A cell step of zero or less cannot be divided by, so the count becomes unlimited; the clamps
    // below bring it back to what the children need.
    cellCountX = cellSize_.x + spacing_.x <= 0
                     ? INT_MAX
                     : std::max(1, static_cast<int>(std::floor(
                                       (r.width - padding_.horizontal() + spacing_.x + 0.001f) /
                                       (cellSize_.x + spacing_.x))));
    cellCountY = cellSize_.y + spacing_.y <= 0
                     ? INT_MAX
                     : std::max(1, static_cast<int>(std::floor(
                                       (r.height - padding_.vertical() + spacing_.y + 0.001f) /
                                       (cellSize_.y + spacing_.y))));
  }
  // The low bit of the corner value means right and the next bit means lower, so LowerRight (3)
  // gives 1 and 1.
  int cornerX = static_cast<int>(startCorner_) % 2, cornerY = static_cast<int>(startCorner_) / 2;
  int cellsPerMainAxis, actualX, actualY;
  // Must come before the clamps, whose upper bound would be 0 and thus below their lower bound of
  // 1.
  if (count == 0) return;
  if (startAxis_ == Axis::Horizontal) {
    cellsPerMainAxis = cellCountX;
    // Only the cells in use count for alignment: 3 children in a grid with room for 4 columns are
    // aligned as a block of 3.
    actualX = std::clamp(cellCountX, 1, count);
    actualY = std::clamp(cellCountY, 1,
                         static_cast<int>(std::ceil(count / static_cast<float>(cellsPerMainAxis))));
  } else {
    cellsPerMainAxis = cellCountY;
    actualY = std::clamp(cellCountY, 1, count);
    actualX = std::clamp(cellCountX, 1,
                         static_cast<int>(std::ceil(count / static_cast<float>(cellsPerMainAxis))));
  }
  Vector2 required{actualX * cellSize_.x + (actualX - 1) * spacing_.x,
                   actualY * cellSize_.y + (actualY - 1) * spacing_.y};
  Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
  for (int i = 0; i < count; ++i) {
    int x, y;
    if (startAxis_ == Axis::Horizontal) {
      x = i % cellsPerMainAxis;
      y = i / cellsPerMainAxis;
    } else {
      x = i / cellsPerMainAxis;
      y = i % cellsPerMainAxis;
    }
    // Starting from the right or the bottom mirrors the index within the used cells: with 4
    // columns, column 0 becomes 3.
    if (cornerX == 1) x = actualX - 1 - x;
    if (cornerY == 1) y = actualY - 1 - y;
    RectTransform* child = children[static_cast<size_t>(i)];
    SetChildAlongAxis(child, 0, start.x + (cellSize_.x + spacing_.x) * x, cellSize_.x);
    SetChildAlongAxis(child, 1, start.y + (cellSize_.y + spacing_.y) * y, cellSize_.y);
  }
}

}  // namespace engine
