#pragma once
// MatrixPlacer lays out the gems of a hidden-temple level: rectangles, each in either
// orientation, placed without overlap in a square grid by a randomised depth-first search with
// backtracking. The result is each gem's top-left cell, orientation and covered cells.
//
//   std::map<int, MatrixInfo> gems = {{0, {2, 1}}, {1, {1, 3}}};      // key -> (rows, cols)
//   auto layout = MatrixPlacer::InitLevel(4, gems);                   // the placer's generator
//   auto fixed = MatrixPlacer::InitLevel(4, gems, random);            // a seeded base::Random
//
// The search (gems in key order, the key being the gem's index in its level row):
//  - per gem the two orientations (rows, cols, false) and (cols, rows, true) are shuffled (one
//    draw), then per orientation the candidate starts are generated and shuffled; a square gem is
//    tried in both orientations;
//  - candidate starts are rows 0, then +1 or +2 at random, and within a row columns the same way
//    (GenerateStartPositions; one draw after each start, one after each row), so row 0 and
//    column 0 are always present;
//  - the first start that fits recurses into the next gem; a failed branch takes its gem back.
// The draws come in exactly this order, so a seed fixes a layout.
//
// Bound: without one, the largest level (8 x 8 with a 4 x 4 and two 1 x 5 gems placed last)
// sometimes needs over a million steps on the main thread. A search stops after kStepLimit steps
// (each candidate start it examines is one) and starts again with fresh draws from the same
// generator, at most kAttempts times;
// then the placer gives up and returns none, logging "未能成功放置所有子矩阵。". The built-in
// levels always place within the bound. A search that finds no layout within its candidates (two 2
// x 2 gems in 3 x 3) gives up at once, without retrying: fresh draws could only help when the start
// lists left a cell out, and the first search already proved that no combination fits.
//
// Stateless apart from its generator, which is made once on first use without a fixed seed.
// Main thread only.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "base/Random.h"
#include "playerdata/records/HiddenTempleData.h"

namespace MainGame {

// A gem's size in cells as the placer sees it, unturned.
struct MatrixInfo {
  int32_t rows = 0;
  int32_t cols = 0;
};

class MatrixPlacer {
 public:
  using Cell = HiddenTempleData::Cell;
  using GemRecord = HiddenTempleData::HiddenGemLevelInfo;
  using Grid = std::vector<std::vector<int32_t>>;
  using AnswerMap = std::map<int32_t, std::vector<Cell>>;

  struct Orientation {
    int32_t rows = 0;
    int32_t cols = 0;
    bool rotated = false;
  };
  struct Start {
    int32_t row = 0;
    int32_t col = 0;
    friend bool operator==(const Start&, const Start&) = default;
  };
  struct Placement {
    int32_t key = 0;
    int32_t startRow = 0;
    int32_t startCol = 0;
    bool rotated = false;
  };

  static constexpr int32_t kStepLimit = 20000;  // candidate starts examined per search
  static constexpr int32_t kAttempts = 50;      // searches before giving up

  // The gem records in key order, or none when no layout was found.
  static std::optional<std::vector<GemRecord>> InitLevel(
      int32_t parentRows, const std::map<int32_t, MatrixInfo>& subMatrices);
  static std::optional<std::vector<GemRecord>> InitLevel(
      int32_t parentRows, const std::map<int32_t, MatrixInfo>& subMatrices, base::Random& random);

  static std::vector<Start> GenerateStartPositions(int32_t parentRows, int32_t parentCols,
                                                   int32_t rows, int32_t cols, int32_t minGap,
                                                   int32_t maxGap, base::Random& random);
  static bool CanPlaceSubMatrix(const Grid& grid, int32_t startRow, int32_t startCol, int32_t rows,
                                int32_t cols);
  static void PlaceSubMatrix(int32_t key, AnswerMap& answers, Grid& grid, int32_t startRow,
                             int32_t startCol, int32_t rows, int32_t cols);
  static void RemoveSubMatrix(int32_t key, AnswerMap& answers, Grid& grid, int32_t startRow,
                              int32_t startCol, int32_t rows, int32_t cols);
  static void PrintMatrix(const Grid& grid);
  static std::vector<GemRecord> PrintPlacementInfo(const std::vector<Placement>& placements);

  // The placer's own generator.
  static base::Random& Generator();

 private:
  struct Search;
};

}  // namespace MainGame
