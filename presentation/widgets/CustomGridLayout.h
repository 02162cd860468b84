#pragma once
// CustomGridLayout: rows of reward cells, each row centred, all rows shrunk by one common scale
// so that the widest fits the own width (never enlarged), the block placed at the top, middle or
// bottom of the own rectangle. The reward dialog makes one row for fewer than four rewards and
// two rows (the first of ceil(n / 2)) from four on, then calls CalcObjPos.
//
//   grid->ClearItems();
//   grid->AddNewLineItems(firstRow);
//   grid->AddNewLineItems(secondRow);
//   grid->CalcObjPos();
//
// A 600 wide grid of 200 cells with gaps of 10: a row of four is 830 wide and scales by 600 / 830;
// a row of two is 410 wide, keeps scale 1 and puts its cells at x -105 and 105. Cells hang from
// the top centre (anchors (0.5, 1)); the row gap is not scaled. Objects without a rectangle are
// skipped, and rows without objects do not count for the scale.
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/EnumNames.h"
#include "engine/Behaviour.h"
#include "engine/MathTypes.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace TesselFramework {

class CustomGridLayout : public engine::Cloneable<CustomGridLayout> {
 public:
  static constexpr std::string_view kComponentName = "CustomGridLayout";

  enum class Align : int32_t { Top = 0, Middle = 1, Bottom = 2 };

  Align align = Align::Top;
  engine::Vector2 cellSize{200, 200};
  engine::Vector2 spacing{10, 10};

  engine::RectTransform* rectTransform();
  void AddNewLineItems(const std::vector<engine::GameObject*>& objs);
  // Forgets the rows; the objects stay as they are.
  void ClearItems() { m_RowObjs.clear(); }
  // The anchored positions of every row item in row order; sets each item's anchors and scale.
  std::vector<engine::Vector2> CalcAnchoredPos();
  // Places every row item at its position.
  void CalcObjPos();
  // One row of every child, in child order, placed.
  void Test();

  const std::vector<std::vector<engine::Ref<engine::GameObject>>>& rows() const {
    return m_RowObjs;
  }
  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::Ref<engine::RectTransform> m_RectTransform;
  std::vector<std::vector<engine::Ref<engine::GameObject>>> m_RowObjs;
};

constexpr auto EnumNames(CustomGridLayout::Align) {
  using enum CustomGridLayout::Align;
  return base::EnumTable<CustomGridLayout::Align>(
      {{Top, "Top"}, {Middle, "Middle"}, {Bottom, "Bottom"}});
}

}  // namespace TesselFramework
