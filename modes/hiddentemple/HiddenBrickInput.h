#pragma once
// HiddenBrickInput: turns a tap on the temple's grid area into a cell. The tap's screen point is
// taken into the area's rectangle (the press camera's view); with h half the grid's side, row =
// floor((h - y) / cellSize) and column = floor((x + h) / cellSize), so a point on a cell's top or
// left edge belongs to that cell. A tap outside the grid is ignored; the action's routine is
// started and not waited for.
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/MathTypes.h"
#include "engine/ui/EventInterfaces.h"
#include "playerdata/records/HiddenTempleData.h"

namespace MainGame {

class HiddenBrickInput : public engine::Cloneable<HiddenBrickInput>,
                         public engine::IPointerClickHandler {
 public:
  static constexpr std::string_view kComponentName = "HiddenBrickInput";
  using ClickAction = std::function<void(HiddenTempleData::Cell)>;

  void Init(ClickAction onClick, int32_t gridLength, float cellSize);
  void OnPointerClick(engine::PointerEventData& eventData) override;

  // The cell under a local point of the area, none outside the grid.
  static std::optional<HiddenTempleData::Cell> CellAt(engine::Vector2 local, int32_t length,
                                                      float cellSize);

  int32_t length = 0;

 private:
  ClickAction _onClick;
  float _cellSize = 0;
};

}  // namespace MainGame
