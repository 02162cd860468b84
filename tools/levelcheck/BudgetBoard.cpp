/*
 * Searches for a board on ever larger grids with a counting generator, whose exception ends the
 * search when the draws run out.
 */
#include "tools/levelcheck/BudgetBoard.h"

#include <algorithm>
#include <memory>

#include "base/Random.h"
#include "base/Utf16.h"
#include "puzzle/model/BoardCreator.h"

namespace levelcheck {

namespace {

// Thrown from inside the generator's calls and caught in GenerateWithin; it is no std::exception.
struct OverBudget {};

// Forwards to a seeded generator and stops the search once it has drawn `budget` times.
class CountingRandom final : public base::Random {
 public:
  CountingRandom(uint64_t seed, int64_t budget) : base::Random(seed), budget_(budget) {}
  using base::Random::Range;
  int Range(int minInclusive, int maxExclusive) override {
    // With a budget of 3 the fourth call throws, leaving the count at 4.
    if (++draws_ > budget_) throw OverBudget{};
    return base::Random::Range(minInclusive, maxExclusive);
  }
  int64_t draws() const { return draws_; }

 private:
  int64_t budget_;
  int64_t draws_ = 0;
};

}  // namespace

BudgetResult GenerateWithin(const std::vector<std::string>& words, uint64_t seed, int64_t budget) {
  using Utility::BoardCreator;
  std::vector<std::u16string> letters;
  int32_t cols = 0;
  for (const std::string& word : words) {
    letters.push_back(base::ToUtf16(word));
    cols = std::max(cols, static_cast<int32_t>(letters.back().size()));
  }
  // Longest word 5 and three words start at 5 by 7; each failed try adds one to both.
  const int32_t rows = std::max(cols + 2, static_cast<int32_t>(words.size()));
  base::ScopedGlobalRandom coin(std::make_shared<base::Random>(seed * 7919 + 17));
  CountingRandom random(seed, budget);
  BudgetResult result;
  try {
    for (int32_t i = 0; i < 1000; ++i) {
      Model::Board::Board board = BoardCreator::CreateBoard(cols + i, rows + i);
      // One counter serves all sizes, so the budget covers the whole search.
      board.rand = &random;
      if (BoardCreator::PlaceWords(board, letters, 0)) {
        result.board = BoardCreator::CreateBoardData(board);
        break;
      }
    }
  } catch (const OverBudget&) {
    result.board.reset();
  }
  // A count above the budget tells running out from 1000 sizes without a fit.
  result.draws = random.draws();
  return result;
}

}  // namespace levelcheck
