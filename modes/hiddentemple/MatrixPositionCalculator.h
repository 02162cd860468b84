#pragma once
// MatrixPositionCalculator: where a cell of the temple's square grid lies. The grid of M x M
// cells of side cellSize is centred on its parent's origin, x to the right and y up; a cell is
// (row from the top, column from the left), and its position is its top-left corner, where a
// brick and an unturned gem are anchored. With the page's 584-unit grid cell (0, 0) is at
// (-292, 292).
#include <cstdint>

#include "engine/MathTypes.h"

namespace MainGame {

class MatrixPositionCalculator {
 public:
  void InitCalculator(int32_t matrixSize, float cellSize) {
    _cellSize = cellSize;
    _offset = static_cast<float>(matrixSize) * cellSize * 0.5f;
  }
  engine::Vector2 GetCellPosition(int32_t rows, int32_t cols) const {
    return {_cellSize * static_cast<float>(cols) - _offset,
            _offset - _cellSize * static_cast<float>(rows)};
  }

 private:
  float _offset = 0;
  float _cellSize = 0;
};

}  // namespace MainGame
