#pragma once
// The board search of a new level, run with fixed seeds and a bounded amount of work, so that
// whether a level's board "generates" is the same answer on every machine and every run.
//
// The game's generator draws from its random source once for every placement it tries; the
// count of those draws measures the search's work. A level passes when, for each of a few seeds,
// the search finishes within `budget` draws (about 5 ms of search on a desktop core; the game
// allows 50 ms). The search is the one of `Utility::BoardCreator::Create`, step for step, with
// the same start size as a new level (`GameProgressMgr.CreateBoardData`).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "puzzle/model/BoardData.h"

namespace levelcheck {

struct BudgetResult {
  std::optional<Model::Board::BoardData> board;  // none when the budget ran out
  int64_t draws = 0;                             // random draws the search made
};

// One search with the generator seeded with `seed` (the even/odd coin too).
BudgetResult GenerateWithin(const std::vector<std::string>& words, uint64_t seed, int64_t budget);

// The draws allowed for one level's search.
inline constexpr int64_t kDrawBudget = 60000;
// The seeds every level is tried with.
inline constexpr uint64_t kProbeSeeds[] = {1, 2, 3};

}  // namespace levelcheck
