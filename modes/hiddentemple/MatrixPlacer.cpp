/*
 * Fills a square grid with rectangles by recursive trial and undo, and turns the result into
 * records for the caller. InitLevel builds a fresh Search for each attempt and calls Place, which
 * sets one gem per recursion level and takes it back when the later gems don't fit. The grid and
 * the answer map change together through PlaceSubMatrix and RemoveSubMatrix, so both describe the
 * same partial layout throughout. After success, PrintPlacementInfo makes the records and
 * InitLevel adds their covered cells.
 */
#include "modes/hiddentemple/MatrixPlacer.h"

#include <algorithm>
#include <string>
#include <utility>

#include "framework/logging/Log.h"

namespace MainGame {

using TesselFramework::Log;

// One search over the gems with its grid, answers, placements and step budget.
struct MatrixPlacer::Search {
  // Exhausted means every candidate drawn for this branch failed and the grid is back as the call
  // found it. OutOfSteps abandons the search midway with gems still set, so that grid can't be
  // reused.
  enum class Outcome { Placed, Exhausted, OutOfSteps };

  Grid grid;
  AnswerMap answers;
  std::vector<Placement> placements;
  std::vector<std::pair<int32_t, MatrixInfo>> gems;
  base::Random& random;
  // Counted over the whole recursion, not per gem.
  int32_t steps = 0;

  Outcome Place(size_t currentIndex) {
    if (currentIndex == gems.size()) return Outcome::Placed;
    const auto& [key, info] = gems[currentIndex];
    std::vector<Orientation> orientations = {{info.rows, info.cols, false},
                                             {info.cols, info.rows, true}};
    base::Shuffle(orientations, random);
    const auto side = static_cast<int32_t>(grid.size());
    for (const Orientation& o : orientations) {
      // An orientation larger than the grid yields no starts and drops out here: 1 x 5 in a side
      // of 4 has no column, as 4 - 5 is below 0.
      std::vector<Start> starts = GenerateStartPositions(side, side, o.rows, o.cols, 1, 2, random);
      base::Shuffle(starts, random);
      for (const Start& s : starts) {
        if (++steps > kStepLimit) return Outcome::OutOfSteps;
        if (!CanPlaceSubMatrix(grid, s.row, s.col, o.rows, o.cols)) continue;
        PlaceSubMatrix(key, answers, grid, s.row, s.col, o.rows, o.cols);
        placements.push_back({key, s.row, s.col, o.rotated});
        const Outcome deeper = Place(currentIndex + 1);
        // Placed and OutOfSteps both pass straight up without undoing; only Exhausted lets this
        // gem try its next start.
        if (deeper != Outcome::Exhausted) return deeper;
        RemoveSubMatrix(key, answers, grid, s.row, s.col, o.rows, o.cols);
        placements.pop_back();
      }
    }
    return Outcome::Exhausted;
  }
};

base::Random& MatrixPlacer::Generator() {
  static base::Random random;
  return random;
}

std::optional<std::vector<MatrixPlacer::GemRecord>> MatrixPlacer::InitLevel(
    int32_t parentRows, const std::map<int32_t, MatrixInfo>& subMatrices) {
  return InitLevel(parentRows, subMatrices, Generator());
}

std::optional<std::vector<MatrixPlacer::GemRecord>> MatrixPlacer::InitLevel(
    int32_t parentRows, const std::map<int32_t, MatrixInfo>& subMatrices, base::Random& random) {
  // Copying from the map gives ascending keys. With no gems, Place succeeds at once and the result
  // is an empty list, not none.
  const std::vector<std::pair<int32_t, MatrixInfo>> gems(subMatrices.begin(), subMatrices.end());
  for (int32_t attempt = 0; attempt < kAttempts; ++attempt) {
    // A negative side is raised to 0 before the cast, which would otherwise turn it into a huge
    // size. The generator is held by reference, so each attempt goes on in the draw sequence
    // instead of repeating the last one.
    Search search{.grid = Grid(static_cast<size_t>(std::max(parentRows, 0)),
                               std::vector<int32_t>(static_cast<size_t>(std::max(parentRows, 0)))),
                  .answers = {},
                  .placements = {},
                  .gems = gems,
                  .random = random};
    const Search::Outcome outcome = search.Place(0);
    if (outcome == Search::Outcome::OutOfSteps) continue;
    if (outcome == Search::Outcome::Exhausted) break;
    PrintMatrix(search.grid);
    std::vector<GemRecord> records = PrintPlacementInfo(search.placements);
    for (GemRecord& record : records)
      record.answerPos = search.answers[record.gemIndex];
    return records;
  }
  Log::i("未能成功放置所有子矩阵。");
  return std::nullopt;
}

// The upper bound of Next is exclusive, hence maxGap + 1. For 2 rows in a side of 4 the last start
// row is 2: a first gap of 2 gives rows 0 and 2, gaps of 1 and 1 give 0, 1 and 2. minGap must be
// at least 1 or the loops may not advance.
std::vector<MatrixPlacer::Start> MatrixPlacer::GenerateStartPositions(
    int32_t parentRows, int32_t parentCols, int32_t rows, int32_t cols, int32_t minGap,
    int32_t maxGap, base::Random& random) {
  std::vector<Start> starts;
  int32_t row = 0;
  while (row <= parentRows - rows) {
    int32_t col = 0;
    while (col <= parentCols - cols) {
      starts.push_back({row, col});
      col += random.Next(minGap, maxGap + 1);
    }
    row += random.Next(minGap, maxGap + 1);
  }
  return starts;
}

// Does no bounds check: the start must leave room for the whole rectangle, as
// GenerateStartPositions ensures.
bool MatrixPlacer::CanPlaceSubMatrix(const Grid& grid, int32_t startRow, int32_t startCol,
                                     int32_t rows, int32_t cols) {
  for (int32_t i = 0; i < rows; ++i)
    for (int32_t j = 0; j < cols; ++j)
      if (grid[static_cast<size_t>(startRow + i)][static_cast<size_t>(startCol + j)] != 0)
        return false;
  return true;
}

// The grid marks a cell only as taken; which gem took it is known from the answers alone. Cells
// are listed row by row, so a 1 x 2 gem at (1, 2) gives (1, 2), (1, 3).
void MatrixPlacer::PlaceSubMatrix(int32_t key, AnswerMap& answers, Grid& grid, int32_t startRow,
                                  int32_t startCol, int32_t rows, int32_t cols) {
  std::vector<Cell>& cells = answers[key];
  cells.clear();
  for (int32_t i = 0; i < rows; ++i) {
    for (int32_t j = 0; j < cols; ++j) {
      grid[static_cast<size_t>(startRow + i)][static_cast<size_t>(startCol + j)] = 1;
      cells.push_back({startRow + i, startCol + j});
    }
  }
}

// Needs the same start and size as the matching PlaceSubMatrix. Clearing to 0 can't hurt a
// neighbour, since gems are set only on free cells.
void MatrixPlacer::RemoveSubMatrix(int32_t key, AnswerMap& answers, Grid& grid, int32_t startRow,
                                   int32_t startCol, int32_t rows, int32_t cols) {
  for (int32_t i = 0; i < rows; ++i)
    for (int32_t j = 0; j < cols; ++j)
      grid[static_cast<size_t>(startRow + i)][static_cast<size_t>(startCol + j)] = 0;
  answers.erase(key);
}

void MatrixPlacer::PrintMatrix(const Grid& grid) {
  std::string text;
  for (const auto& row : grid) {
    text += "\n";
    for (int32_t cell : row)
      text += std::to_string(cell) + " ";
  }
  Log::logCyan(text);
}

// Builds the records as well as logging them, but leaves answerPos for InitLevel to fill.
std::vector<MatrixPlacer::GemRecord> MatrixPlacer::PrintPlacementInfo(
    const std::vector<Placement>& placements) {
  std::vector<GemRecord> records;
  for (const Placement& p : placements) {
    Log::logCyan("子矩阵 Key=" + std::to_string(p.key) +
                 " 位置: 起始行=" + std::to_string(p.startRow) +
                 ", 起始列=" + std::to_string(p.startCol) + ", 旋转=" + (p.rotated ? "是" : "否"));
    GemRecord record;
    record.gemIndex = p.key;
    record.posIndex = {p.startRow, p.startCol};
    record.isRotation = p.rotated;
    records.push_back(std::move(record));
  }
  std::stable_sort(records.begin(), records.end(),
                   [](const GemRecord& a, const GemRecord& b) { return a.gemIndex < b.gemIndex; });
  return records;
}

}  // namespace MainGame
