/*
 * Maps a tap to a grid cell and hands it to the action given to Init. CellAt does the arithmetic
 * without any state, assuming a square grid centred on the local origin with y pointing up.
 */
#include "modes/hiddentemple/HiddenBrickInput.h"

#include <cmath>
#include <utility>

#include "engine/RectTransform.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransformUtility.h"

namespace MainGame {

void HiddenBrickInput::Init(ClickAction onClick, int32_t gridLength, float cellSize) {
  _onClick = std::move(onClick);
  length = gridLength;
  _cellSize = cellSize;
}

std::optional<HiddenTempleData::Cell> HiddenBrickInput::CellAt(engine::Vector2 local,
                                                               int32_t length, float cellSize) {
  // The size is 0 until Init, so an earlier tap finds no cell instead of dividing by zero.
  if (cellSize <= 0) return std::nullopt;
  const float h = cellSize * static_cast<float>(length) * 0.5f;
  // With 5 cells of 100, h is 250, and the point (-120, 30) gives row 2, column 1. floor matters
  // left of the grid: x = -260 gives -1 and is rejected, where a bare cast would give 0.
  const auto row = static_cast<int32_t>(std::floor((h - local.y) / cellSize));
  const auto col = static_cast<int32_t>(std::floor((local.x + h) / cellSize));
  if (row < 0 || row >= length || col < 0 || col >= length) return std::nullopt;
  return HiddenTempleData::Cell{row, col};
}

void HiddenBrickInput::OnPointerClick(engine::PointerEventData& eventData) {
  auto* rect = gameObject()->GetComponent<engine::RectTransform>();
  engine::Vector2 local;
  if (!rect || !engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                   rect, eventData.position, eventData.pressEventCamera(), local))
    return;
  const auto cell = CellAt(local, length, _cellSize);
  if (cell && _onClick) _onClick(*cell);
}

}  // namespace MainGame
