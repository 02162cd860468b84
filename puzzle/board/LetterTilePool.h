#pragma once
// The pool of letter tiles: "letterTilePool", copies of the template "UI/Board/GridLetterTile",
// at most 100 kept and 20 made in advance. The game manager creates it when it holds the level
// resources; until that exists the grid asks for it here before it takes its first tile.
#include <string>

namespace UI::Board {

class GridLetterTile;

class LetterTilePool {
 public:
  static constexpr const char* kTemplate = "UI/Board/GridLetterTile";
  static constexpr int kMaxCount = 100;
  static constexpr int kInitCount = 20;

  // Creates the pool unless it exists; returns the template copy the pool was made from, or
  // null when the pool was made elsewhere or the template does not load (logged).
  static GridLetterTile* Hold();
};

}  // namespace UI::Board
