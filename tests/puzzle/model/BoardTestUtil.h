#pragma once
// Boards drawn as pictures for tests; the run helpers of puzzle/model/BoardRuns.h under the
// names the tests use.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/model/BoardData.h"
#include "puzzle/model/BoardRuns.h"

namespace puzzle_test {

// Rows from the top row down to row 0; '.' is an empty cell. ASCII letters only.
Model::Board::BoardData Picture(std::initializer_list<std::string_view> topDown);
// The inverse of Picture: rows from the top, joined by '\n' (letters in UTF-8).
std::string Draw(const Model::Board::BoardData& board);

using Run = Utility::BoardRun;
using Utility::FindRuns;
using Utility::HasGravity;
using Utility::IsEmpty;
using Utility::RemoveRun;

}  // namespace puzzle_test
