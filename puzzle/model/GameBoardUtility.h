#pragma once
// The built-in board of the very first level, the tile scale that fits a board into the grid
// area, and the cubic eases of the tile animations.
#include <cstdint>

#include "engine/MathTypes.h"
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

  // The location manager's language flags that choose the starter board. isEn also holds for
  // Vietnamese, Thai and an unknown language.
  struct LanguageFlags {
    bool isEs = false;
    bool isPt = false;
    bool isEn = false;
    bool isIn = false;
    bool isFr = false;
    bool isMs = false;
  };
  // The first flag that holds decides, tested in this order: Spanish, Portuguese, English,
  // Indonesian, French, Malay; none gives None.
  static StarterLanguage StarterLanguageOf(const LanguageFlags& flags);
  // Where the current language's flags come from: the game's location manager, installed by the
  // level manager at its start. Until then no flag holds. Main thread only.
  using LanguageFlagsSource = LanguageFlags (*)();
  static void SetLanguageFlagsSource(LanguageFlagsSource source);
  // A fresh copy of the starter board of the current language.
  static Model::Board::BoardData CreateBoardData();

  static float EaseIn(float t) { return t * t * t; }
  static float EaseOut(float t) { return 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t); }

  // The scale for letter tiles of size `rect` so that `clos` columns and `rows` rows fit into
  // `maxRect`: fitted by height first, by width when that is still too wide, never above 1.
  static float GetActiveTileScale(const engine::Rect& maxRect, const engine::Rect& rect,
                                  int32_t clos, int32_t rows);
};

}  // namespace Utility
