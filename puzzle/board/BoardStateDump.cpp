/*
 * Builds a JSON snapshot of the active grid from the tiles in the scene, the current selection and
 * the level's stored progress, and changes none of them. Tiles and stored board are written
 * separately, so a reader can compare the two.
 */
#include "puzzle/board/BoardStateDump.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "puzzle/board/BoardHost.h"
#include "puzzle/board/GridHandler.h"
#include "puzzle/board/GridLetterTile.h"

namespace UI::Board {

nlohmann::json DescribeBoard() {
  auto* grid = engine::GameObject::FindObjectOfType<GridHandler>();
  if (!grid) return nullptr;
  BoardHost& host = BoardHost::Current();
  nlohmann::json cells = nlohmann::json::array();
  for (const auto& row : grid->GetGrid()) {
    for (const auto& cell : row) {
      GridLetterTile* tile = cell->letterTile.get();
      // Skipped cells leave no gap in the array: a row with a blank in column 1 gives entries for
      // columns 0 and 2, so a reader must go by "row" and "col", not by index.
      if (cell->isBlank || !tile) continue;
      engine::Rect r = tile->RectT()->worldRect();
      cells.push_back(
          {{"row", cell->row},
           {"col", cell->col},
           {"letter", LetterTile::LetterString(cell->letter)},
           {"rect", {{"x", r.x}, {"y", r.y}, {"width", r.width}, {"height", r.height}}}});
    }
  }
  nlohmann::json selected = nlohmann::json::array();
  for (const auto& pos : GridHandler::GetGridCellPositions(grid->selectedGridCells()))
    selected.push_back({pos[0], pos[1]});
  nlohmann::json out = {{"rows", grid->gridRow()},
                        {"cols", grid->gridCol()},
                        {"ready", grid->ready() && host.ReadyToClick()},
                        {"cells", cells},
                        {"selected", {{"word", grid->selectedWord()}, {"cells", selected}}}};
  // Without a level the keys "words", "findWords" and "model" are absent; with a level but no
  // board, "model" is an empty array.
  if (Model::LevelProgress* progress = host.LevelProgress()) {
    out["words"] = progress->words;
    out["findWords"] = progress->findWords;
    // The level's own board, rows from 0, "." for an empty cell: it must match the tiles.
    nlohmann::json model = nlohmann::json::array();
    if (progress->board) {
      for (const auto& line : progress->board->board) {
        std::string text;
        // Empty cells keep their place as dots, so columns stay aligned.
        for (char16_t ch : line)
          text += ch == 0 ? std::string(".") : LetterTile::LetterString(ch);
        model.push_back(text);
      }
    }
    out["model"] = model;
  }
  return out;
}

}  // namespace UI::Board
