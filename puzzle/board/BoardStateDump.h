#pragma once
// The board as the state dump shows it (section "board"), so a script can find a word's tiles
// and drag across them:
//
//   {"rows": 4, "cols": 5, "ready": true,
//    "cells": [{"row": 0, "col": 0, "letter": "C",
//               "rect": {"x", "y", "width", "height"}}, ...],   tiles only, rows from 0
//    "selected": {"word": "CA", "cells": [[0, 0], [0, 1]]},
//    "words": [...], "findWords": [...],                         the level in play
//    "model": ["CAT..", ...]}                                    its board, rows from 0
//
// Rectangles are the tiles' world rectangles (screen pixels, y up, as in the dump's objects).
// "ready" is the grid taking input: ready and the game's readyToClick. Null when no grid is
// active.
#include <nlohmann/json.hpp>

namespace UI::Board {

nlohmann::json DescribeBoard();

}  // namespace UI::Board
