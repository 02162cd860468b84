#pragma once
// The built-in board of the very first level, the tile scale that fits a board into the grid
// area, and the cubic eases of the tile animations.
#include <algorithm>
#include <cstdint>

#include "puzzle/model/BoardData.h"

namespace Utility {

class GameBoardUtility {
 public:
  // The languages that ship a starter board; every other language gets an empty board.
  enum class StarterLanguage : int32_t {
    None = 0,
    English = 1,
    Spanish = 2,
    Portuguese = 3,
    Indonesian = 4,
    French = 5,
    Malay = 6,
  };

  // A fresh copy of the starter board of `language` (0 x 0 for None); the caller may change it.
  static Model::Board::BoardData CreateBoardData(StarterLanguage language);

  static float EaseIn(float t) { return t * t * t; }
  static float EaseOut(float t) { return 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t); }

  // The scale for letter tiles of size `rect` so that `clos` columns and `rows` rows fit into
  // `maxRect`: fitted by height first, by width when that is still too wide, never above 1.
  // Any rectangle type with width() and height() will do.
  template <class Rect>
  static float GetActiveTileScale(const Rect& maxRect, const Rect& rect, int32_t clos,
                                  int32_t rows) {
    return ActiveTileScale(static_cast<float>(maxRect.width()),
                           static_cast<float>(maxRect.height()), static_cast<float>(rect.width()),
                           static_cast<float>(rect.height()), clos, rows);
  }

  static float ActiveTileScale(float areaWidth, float areaHeight, float tileWidth, float tileHeight,
                               int32_t clos, int32_t rows) {
    const float scale = std::min(tileHeight, areaHeight / static_cast<float>(rows)) / tileHeight;
    if (tileWidth * scale * static_cast<float>(clos) <= areaWidth) return scale;
    return std::min(tileWidth, areaWidth / static_cast<float>(clos)) / tileWidth;
  }
};

}  // namespace Utility
