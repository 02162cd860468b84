#pragma once
// GridLayoutGroup: places children in cells of cellSize with spacing, filling rows first
// (startAxis Horizontal) or columns first, from startCorner. The number of columns comes from
// the constraint: FixedColumnCount / FixedRowCount with constraintCount, or Flexible: as many
// as fit the width. Children are sized to the cell.
#include <string_view>

#include "base/EnumNames.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public Cloneable<GridLayoutGroup, LayoutGroup> {
 public:
  static constexpr std::string_view kComponentName = "GridLayoutGroup";

  enum class Corner : int { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
  enum class Axis : int { Horizontal = 0, Vertical = 1 };
  enum class Constraint : int { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

  Corner startCorner() const { return startCorner_; }
  void set_startCorner(Corner value) { startCorner_ = value; }
  Axis startAxis() const { return startAxis_; }
  void set_startAxis(Axis value) { startAxis_ = value; }
  Vector2 cellSize() const { return cellSize_; }
  void set_cellSize(Vector2 value) { cellSize_ = value; }
  Vector2 spacing() const { return spacing_; }
  void set_spacing(Vector2 value) { spacing_ = value; }
  Constraint constraint() const { return constraint_; }
  void set_constraint(Constraint value) { constraint_ = value; }
  int constraintCount() const { return constraintCount_; }
  void set_constraintCount(int value) { constraintCount_ = value < 1 ? 1 : value; }

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
  void SetLayoutVertical() override { SetCellsAlongAxis(1); }

 private:
  void SetCellsAlongAxis(int axis);

  Corner startCorner_ = Corner::UpperLeft;
  Axis startAxis_ = Axis::Horizontal;
  Vector2 cellSize_{100, 100};
  Vector2 spacing_;
  Constraint constraint_ = Constraint::Flexible;
  int constraintCount_ = 2;
};

// Names in templates, data files and log lines.
constexpr auto EnumNames(GridLayoutGroup::Corner) {
  using enum GridLayoutGroup::Corner;
  return base::EnumTable<GridLayoutGroup::Corner>({{UpperLeft, "UpperLeft"},
                                                   {UpperRight, "UpperRight"},
                                                   {LowerLeft, "LowerLeft"},
                                                   {LowerRight, "LowerRight"}});
}

constexpr auto EnumNames(GridLayoutGroup::Axis) {
  using enum GridLayoutGroup::Axis;
  return base::EnumTable<GridLayoutGroup::Axis>(
      {{Horizontal, "Horizontal"}, {Vertical, "Vertical"}});
}

constexpr auto EnumNames(GridLayoutGroup::Constraint) {
  using enum GridLayoutGroup::Constraint;
  return base::EnumTable<GridLayoutGroup::Constraint>({{Flexible, "Flexible"},
                                                       {FixedColumnCount, "FixedColumnCount"},
                                                       {FixedRowCount, "FixedRowCount"}});
}

}  // namespace engine
