#include "puzzle/model/BoardCreator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/DebugLog.h"
#include "base/Random.h"
#include "base/Utf16.h"
#include "framework/logging/Log.h"
#include "puzzle/model/LevelProgress.h"
#include "services/EventReportMgr.h"
#include "tests/puzzle/model/BoardTestUtil.h"

namespace {

using Model::LevelProgress;
using Model::Board::Board;
using Model::Board::BoardData;
using Model::Board::Placement;
using puzzle_test::Draw;
using puzzle_test::Picture;
using Utility::BoardCreator;
using Type = Placement::Type;

// A generator board drawn like a picture: rows from the top, '.' empty.
Board MakeBoard(std::initializer_list<std::string_view> topDown) {
  const BoardData data = Picture(topDown);
  Board board = BoardCreator::CreateBoard(data.cols, data.rows);
  for (int x = 0; x < data.cols; ++x) {
    for (int y = 0; y < data.rows; ++y)
      board.grid[x][y].letter = data.At(y, x);
  }
  return board;
}

// A copy of a board without undo frames (frames own their records and do not copy).
Board Copy(const Board& board) {
  Board copy;
  copy.xCells = board.xCells;
  copy.yCells = board.yCells;
  copy.grid = board.grid;
  copy.rand = board.rand;
  copy.placedVerticals = board.placedVerticals;
  return copy;
}

std::string DrawBoard(const Board& board) {
  BoardData data;
  data.rows = board.yCells;
  data.cols = board.xCells;
  data.board.assign(board.yCells, std::vector<char16_t>(board.xCells, 0));
  for (int x = 0; x < board.xCells; ++x) {
    for (int y = 0; y < board.yCells; ++y)
      data.board[y][x] = board.grid[x][y].letter;
  }
  return puzzle_test::Draw(data);
}

struct Candidate {
  Type type;
  int x;
  int y;
  friend bool operator==(const Candidate&, const Candidate&) = default;
};

std::ostream& operator<<(std::ostream& os, const Candidate& c) {
  static const char* kNames[] = {"H", "V", "ShiftLeft", "ShiftRight"};
  return os << kNames[static_cast<int>(c.type)] << "(" << c.x << "," << c.y << ")";
}

std::vector<Candidate> Candidates(const Board& board, int len, bool first, int& numHorizontal) {
  std::vector<Candidate> out;
  for (const Placement& p :
       BoardCreator::GetPossibleStartingPlacements(board, len, first, numHorizontal)) {
    out.push_back({p.type, p.cell.x, p.cell.y});
  }
  return out;
}

TEST(BoardCreatorTest, CandidatesOnAnEmptyBoardForTheFirstWord) {
  const Board board = BoardCreator::CreateBoard(3, 5);
  int numHorizontal = -1;
  EXPECT_EQ(Candidates(board, 3, true, numHorizontal),
            (std::vector<Candidate>{{Type::Vertical, 0, 0},
                                    {Type::Vertical, 1, 0},
                                    {Type::Vertical, 2, 0},
                                    {Type::Horizontal, 0, 0}}));
  EXPECT_EQ(numHorizontal, 1);
}

TEST(BoardCreatorTest, CandidatesForASecondWordUnderARowOfLetters) {
  const Board board = MakeBoard({"...", "...", "...", "...", "CAT"});
  int numHorizontal = -1;
  // Slid in under a letter of row 0, or under the whole row; the empty row above offers nothing.
  EXPECT_EQ(Candidates(board, 3, false, numHorizontal),
            (std::vector<Candidate>{{Type::Vertical, 0, 0},
                                    {Type::Vertical, 1, 0},
                                    {Type::Vertical, 2, 0},
                                    {Type::Horizontal, 0, 0}}));
  EXPECT_EQ(numHorizontal, 1);
}

TEST(BoardCreatorTest, CandidatesWithShiftsAndTakenColumns) {
  // Row 0 holds letters in columns 1 to 3, column 2 already took a vertical word.
  Board board = MakeBoard({".....", ".....", ".....", "..O..", ".ABC."});
  board.placedVerticals[2] = true;
  int numHorizontal = -1;
  // Shifts only where the far neighbour is a letter and an empty cell lies beyond the run; a
  // horizontal run must touch a letter of its row and rest on letters (or row 0).
  EXPECT_EQ(Candidates(board, 2, false, numHorizontal),
            (std::vector<Candidate>{{Type::Vertical, 1, 0},
                                    {Type::ShiftLeft, 1, 0},
                                    {Type::ShiftLeft, 2, 0},
                                    {Type::ShiftRight, 2, 0},
                                    {Type::Vertical, 3, 0},
                                    {Type::ShiftRight, 3, 0},
                                    {Type::Horizontal, 2, 1},
                                    {Type::Horizontal, 1, 1},
                                    {Type::Horizontal, 3, 0},
                                    {Type::Horizontal, 2, 0},
                                    {Type::Horizontal, 1, 0},
                                    {Type::Horizontal, 0, 0}}));
  EXPECT_EQ(numHorizontal, 6);
  // Too few rows for the word: no shift at all.
  EXPECT_EQ(Candidates(board, 6, false, numHorizontal).size(), 0u);
}

TEST(BoardCreatorTest, UndoKeysAndExactRollBack) {
  Board board = MakeBoard({"....", "....", "....", ".X..", "AB.."});
  base::Random source(7);
  board.rand = &source;
  const std::string before = DrawBoard(board);

  board.undos.emplace_back();
  BoardCreator::PlaceWordAt(board, u"OK", Placement{board.grid[1][0], Type::ShiftRight});
  const auto& frame = board.undos.back();
  // Column 1 moved to column 2 and emptied, column 2 to 3; flags 2 and 3 copied, 1 set.
  for (const char* key : {"1_0", "1_4", "2_0", "3_4", "1", "2", "3"}) {
    EXPECT_TRUE(frame.count(key)) << key;
  }
  EXPECT_FALSE(frame.count("0_0"));
  EXPECT_FALSE(frame.count("0"));
  ASSERT_TRUE(frame.count("2_1"));
  EXPECT_EQ(frame.at("2_1")->UndoType(), Model::Board::Undo::Type::Cell);
  EXPECT_EQ(frame.at("1")->UndoType(), Model::Board::Undo::Type::PlacedVertical);
  const auto& undo = static_cast<const Model::Board::CellUndo&>(*frame.at("1_0"));
  EXPECT_EQ(undo.letter, u'B') << "the value before the frame's first change";
  EXPECT_TRUE(board.placedVerticals[1]);

  BoardCreator::UndoChanges(board);
  EXPECT_TRUE(board.undos.empty());
  EXPECT_EQ(DrawBoard(board), before);
  EXPECT_EQ(board.placedVerticals, std::vector<bool>(4, false));
}

TEST(BoardCreatorTest, VerticalFlagsMoveWithTheirColumns) {
  // Column 1 holds a vertical word; a new column opens to its left.
  Board board = MakeBoard({"....", ".E..", ".M..", "AU.."});
  board.placedVerticals[1] = true;
  base::Random source(3);
  board.rand = &source;
  board.undos.emplace_back();
  BoardCreator::PlaceWordAt(board, u"HI", Placement{board.grid[1][0], Type::ShiftRight});
  EXPECT_EQ(board.placedVerticals, (std::vector<bool>{false, true, true, false}));
  int numHorizontal = 0;
  for (const Placement& p :
       BoardCreator::GetPossibleStartingPlacements(board, 1, false, numHorizontal)) {
    if (p.type == Type::Vertical) {
      EXPECT_EQ(p.cell.x, 0) << "columns 1 and 2 are taken";
    }
  }
}

TEST(BoardCreatorTest, EveryPlacementRollsBackExactly) {
  // Try every candidate of a few states and check that undoing restores letters and flags.
  std::vector<Board> states;
  states.push_back(MakeBoard({"......", "......", "......", "..T...", ".CAR..", ".BUS.."}));
  states.push_back(MakeBoard({".....", ".....", "E....", "D.Z..", "ABC.."}));
  states.push_back(BoardCreator::CreateBoard(4, 6));
  base::Random source(11);
  for (const Board& start : states) {
    for (bool first : {true, false}) {
      for (int len : {1, 2, 3}) {
        int numHorizontal = 0;
        for (const Placement& p :
             BoardCreator::GetPossibleStartingPlacements(start, len, first, numHorizontal)) {
          Board board = Copy(start);
          board.placedVerticals[0] = true;
          const std::vector<bool> flags = board.placedVerticals;
          board.rand = &source;
          const std::string before = DrawBoard(board);
          board.undos.emplace_back();
          BoardCreator::PlaceWordAt(board, std::u16string(len, u'W'), p);
          EXPECT_NE(DrawBoard(board), before);
          BoardCreator::UndoChanges(board);
          EXPECT_EQ(DrawBoard(board), before) << "type " << static_cast<int>(p.type);
          EXPECT_EQ(board.placedVerticals, flags);
        }
      }
    }
  }
}

TEST(BoardCreatorTest, TrimDropsEmptyColumnsAnywhereAndEmptyTopRowsOnly) {
  struct Case {
    const char* name;
    BoardData in;
    const char* out;
    int rows;
    int cols;
  };
  const Case cases[] = {
      {"columns", Picture({".....", ".A...", "BC.D."}), ".A.\nBCD", 2, 3},
      {"top rows", Picture({"...", "...", "A..", "B..", "CDE"}), "A..\nB..\nCDE", 3, 3},
      {"inner empty row stays", Picture({"A..", "...", "CDE"}), "A..\n...\nCDE", 3, 3},
      {"row 0 empty", Picture({"A..", "..."}), "", 0, 0},
      {"nothing", BoardData{}, "", 0, 0},
  };
  for (const Case& c : cases) {
    BoardData data = c.in;
    BoardCreator::TrimBoardData(data);
    EXPECT_EQ(data.rows, c.rows) << c.name;
    EXPECT_EQ(data.cols, c.cols) << c.name;
    EXPECT_EQ(data.board.size(), static_cast<size_t>(c.rows)) << c.name;
    EXPECT_EQ(Draw(data), c.out) << c.name;
  }
}

TEST(BoardCreatorTest, EmptyWordListGivesAnEmptyBoard) {
  const auto data = BoardCreator::Create(false, {}, 5, 3, 0);
  ASSERT_TRUE(data.has_value());
  EXPECT_EQ(data->rows, 0);
  EXPECT_EQ(data->cols, 0);
  EXPECT_TRUE(data->board.empty());
}

TEST(BoardCreatorTest, OneWordFitsAtTheStartingSize) {
  for (int seed = 1; seed <= 50; ++seed) {
    const auto data = BoardCreator::Create(false, {"PLANET"}, 8, 6, seed);
    ASSERT_TRUE(data.has_value());
    // Either one column of six or one row of six.
    EXPECT_TRUE((data->rows == 6 && data->cols == 1) || (data->rows == 1 && data->cols == 6))
        << Draw(*data);
    LevelProgress progress;
    progress.board = *data;
    EXPECT_TRUE(progress.CheckWordSelectable("PLANET").has_value()) << Draw(*data);
  }
}

// The global generator's draws, scripted: the coin comes up even or odd every time.
class FixedCoin : public base::Random {
 public:
  explicit FixedCoin(bool even) : even_(even) {}
  using base::Random::Range;
  int Range(int minInclusive, int) override { return minInclusive + (even_ ? 0 : 1); }

 private:
  bool even_;
};

TEST(BoardCreatorTest, TheCoinChoosesBetweenHorizontalAndOtherCandidates) {
  for (bool even : {true, false}) {
    base::ScopedGlobalRandom coin(std::make_shared<FixedCoin>(even));
    for (int seed = 1; seed <= 20; ++seed) {
      // Candidates V(0,0), V(1,0), V(2,0), H(0,0): an even coin draws from the last one (the
      // horizontal), an odd coin from the first one.
      const auto data = BoardCreator::Create(false, {"CAT"}, 5, 3, seed);
      ASSERT_TRUE(data.has_value());
      EXPECT_EQ(data->rows, even ? 1 : 3) << seed;
      EXPECT_EQ(data->cols, even ? 3 : 1) << seed;
    }
  }
}

class BoardCreatorLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = TesselFramework::Log::CurLogFlag();
    TesselFramework::Log::set_CurLogFlag(TesselFramework::Log::ALL);
  }
  void TearDown() override { TesselFramework::Log::set_CurLogFlag(saved_); }
  TesselFramework::Log::LogFlag saved_ = TesselFramework::Log::None;
};

size_t CountLines(const std::string& text, const std::string& fragment) {
  size_t count = 0;
  for (size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) {
    ++count;
  }
  return count;
}

// Collects the analytics events reported while it lives, as "name,arg=value,platform".
class ReportCapture {
 public:
  ReportCapture() {
    previous_ =
        MainGame::EventReportMgr::SetReporter([this](const MainGame::EventReportMgr::Report& r) {
          events_.push_back(r.eventName + "," + r.argName + "=" + r.argValue + "," +
                            std::to_string(static_cast<int>(r.plat)) + (r.single ? ",once" : ""));
        });
  }
  ~ReportCapture() { MainGame::EventReportMgr::SetReporter(std::move(previous_)); }
  ReportCapture(const ReportCapture&) = delete;
  ReportCapture& operator=(const ReportCapture&) = delete;
  const std::vector<std::string>& events() const { return events_; }

 private:
  MainGame::EventReportMgr::Reporter previous_;
  std::vector<std::string> events_;
};

TEST_F(BoardCreatorLogTest, GrowsOneRowAndOneColumnPerAttempt) {
  base::ScopedLogCapture capture;
  ReportCapture reports;
  // Four letters fit neither a 3-row column nor a 3-column row.
  const auto data = BoardCreator::Create(false, {"WORD"}, 3, 3, 5);
  ASSERT_TRUE(data.has_value());
  // One retry, one report to the main analytics service only, sent every time.
  EXPECT_EQ(reports.events(), (std::vector<std::string>{"board_size_change,shuffle=False,1"}));
  EXPECT_TRUE(
      capture.Contains("[BoardCreator] Could not create valid board with rows:3 cols:3... "
                       "Trying again with rows:4 cols4\n"))
      << capture.Text();
  EXPECT_EQ(CountLines(capture.Text(), "Could not create"), 1u);
  EXPECT_TRUE(capture.Contains(",rows=4,cols=4\n")) << capture.Text();
  EXPECT_TRUE(capture.Contains("board create finish:")) << capture.Text();
}

TEST_F(BoardCreatorLogTest, GivesUpAfterAThousandSizes) {
  base::ScopedLogCapture capture;
  ReportCapture reports;
  // Sizes of 0 and below hold no cell, so even one letter never fits; every attempt is cheap.
  EXPECT_FALSE(BoardCreator::Create(true, {"A"}, -1000, -1001, 3).has_value());
  EXPECT_EQ(reports.events(), std::vector<std::string>(999, "board_size_change,shuffle=True,1"));
  EXPECT_EQ(CountLines(capture.Text(), "[BoardCreator] Could not create valid board"), 999u);
  EXPECT_TRUE(capture.Contains("rows:-3 cols:-4... Trying again with rows:-2 cols-3\n"));
  EXPECT_TRUE(capture.Contains(
      "[BoardCreator] Failed creating a board with the given input row=-1000 col=-1001\n"));
  EXPECT_FALSE(capture.Contains("board create finish"));
}

TEST_F(BoardCreatorLogTest, EmptyWordsAreDroppedBeforeTheSearch) {
  struct Case {
    std::vector<std::string> words;
    std::vector<std::string> placed;
  };
  const Case cases[] = {
      {{"", "CAT"}, {"CAT"}},
      {{"CAT", "", "DOG"}, {"CAT", "DOG"}},
  };
  for (const Case& c : cases) {
    base::ScopedLogCapture capture;
    ReportCapture reports;
    const auto data = BoardCreator::Create(false, c.words, 5, 3, 9);
    ASSERT_TRUE(data.has_value());
    EXPECT_TRUE(capture.Contains("[BoardCreator] empty words dropped: 1\n")) << capture.Text();
    // The first size fits: an empty word used to make every one of the 1000 sizes fail.
    EXPECT_FALSE(capture.Contains("Could not create")) << capture.Text();
    EXPECT_TRUE(reports.events().empty());
    size_t letters = 0;
    for (const auto& row : data->board)
      letters += static_cast<size_t>(
          std::count_if(row.begin(), row.end(), [](char16_t l) { return l != 0; }));
    EXPECT_EQ(letters, 3 * c.placed.size()) << Draw(*data);
  }
}

TEST_F(BoardCreatorLogTest, WordsListedTwiceAreReportedAndStillPlaced) {
  base::ScopedLogCapture capture;
  const auto data = BoardCreator::Create(false, {"CAT", "dog", "DOG", "CAT"}, 5, 3, 4);
  ASSERT_TRUE(data.has_value());
  EXPECT_TRUE(capture.Contains("[BoardCreator] duplicate words: DOG, CAT\n")) << capture.Text();
  EXPECT_FALSE(capture.Contains("empty words"));
}

// --- The reverse-order property over many generated boards ---

// Whether finding words[k-1], then words[k-2] ... words[0] clears `board`, with each word
// selectable when its turn comes. A word may lie on the board more than once; one of its runs
// must lead on.
bool ClearsInReverse(const BoardData& board, const std::vector<std::string>& words, size_t k,
                     std::string& why) {
  if (k == 0) {
    if (!puzzle_test::IsEmpty(board)) why = "letters left:\n" + Draw(board);
    return why.empty();
  }
  const std::string& word = words[k - 1];
  LevelProgress progress;
  progress.board = board;
  progress.words = words;
  progress.findWords.assign(words.begin() + static_cast<long>(k), words.end());
  bool selectable = false;
  for (const auto& s : progress.GetSelectableWords())
    selectable = selectable || s.word == word;
  if (!selectable) {
    why = word + " not selectable on\n" + Draw(board);
    return false;
  }
  for (const puzzle_test::Run& run : puzzle_test::FindRuns(board, base::ToUtf16(word))) {
    std::string inner;
    if (ClearsInReverse(puzzle_test::RemoveRun(board, run), words, k - 1, inner)) return true;
    why = inner;
  }
  return false;
}

// A level-sized list that is hard at its starting size (10 rows, 8 columns): how many placements
// the search needs there depends on the draws, here on the seed of its source and of the coin
// (found with bench/board_creator.cpp).
const std::vector<std::string> kHardList = {"MUSKRAT",  "REISSUES", "OINKED",
                                            "ANTIGENS", "GAWKILY",  "VERGED",
                                            "LAGOONS",  "TEALIGHT", "STROPHES"};
constexpr int32_t kSeedNeeding740 = 11;  // placements at the first size
constexpr int32_t kSeedNeeding37493 = 4;

std::optional<BoardData> CreateHard(int32_t seed, int64_t budget,
                                    BoardCreator::SearchStats* stats) {
  base::ScopedGlobalRandom coin(std::make_shared<base::Random>(seed));
  return BoardCreator::CreateWithBudget(false, kHardList, 10, 8, seed, budget, stats);
}

TEST_F(BoardCreatorLogTest, ASpentBudgetMovesOnToTheNextSizeAsAFailedSizeDoes) {
  base::ScopedLogCapture capture;
  ReportCapture reports;
  BoardCreator::SearchStats stats;
  const auto data = CreateHard(kSeedNeeding740, 200, &stats);
  ASSERT_TRUE(data.has_value());
  EXPECT_EQ(stats.budgetSpent, 1);
  EXPECT_EQ(stats.attempts, 2);
  EXPECT_EQ(stats.maxPlacements, 200);
  EXPECT_EQ(CountLines(capture.Text(), "[BoardCreator] Could not create valid board"), 1u);
  EXPECT_TRUE(capture.Contains(
      "[BoardCreator] Could not create valid board with rows:10 cols:8... Trying again with "
      "rows:11 cols9\n"))
      << capture.Text();
  EXPECT_TRUE(capture.Contains(",rows=11,cols=9\n"));
  EXPECT_EQ(reports.events(), (std::vector<std::string>{"board_size_change,shuffle=False,1"}));
  std::string why;
  EXPECT_TRUE(ClearsInReverse(*data, kHardList, kHardList.size(), why)) << why;
}

TEST_F(BoardCreatorLogTest, TheBudgetChangesNothingForAListThatFitsWithinIt) {
  BoardCreator::SearchStats free;
  const auto unbounded = CreateHard(kSeedNeeding740, INT64_MAX, &free);
  ASSERT_TRUE(unbounded.has_value());
  EXPECT_EQ(free.maxPlacements, 740);
  BoardCreator::SearchStats bounded;
  const auto data = CreateHard(kSeedNeeding740, BoardCreator::kPlacementBudget, &bounded);
  ASSERT_TRUE(data.has_value());
  EXPECT_EQ(Draw(*data), Draw(*unbounded));
  EXPECT_EQ(bounded.placements, free.placements);
  EXPECT_EQ(bounded.attempts, 1);
  EXPECT_EQ(bounded.budgetSpent, 0);
}

TEST_F(BoardCreatorLogTest, TheDefaultBudgetBoundsASlowSearch) {
  BoardCreator::SearchStats stats;
  const auto data = CreateHard(kSeedNeeding37493, BoardCreator::kPlacementBudget, &stats);
  ASSERT_TRUE(data.has_value());
  EXPECT_EQ(stats.budgetSpent, 1);
  EXPECT_EQ(stats.maxPlacements, BoardCreator::kPlacementBudget);
  EXPECT_LT(stats.placements, BoardCreator::kPlacementBudget + 100);
  std::string why;
  EXPECT_TRUE(ClearsInReverse(*data, kHardList, kHardList.size(), why)) << why;
}

// Words of letters from `alphabet` (each entry one letter, in UTF-8).
std::vector<std::string> RandomWords(std::mt19937& rng, const std::vector<std::string>& alphabet) {
  std::uniform_int_distribution<int> count(1, 9);
  std::uniform_int_distribution<int> length(3, 8);
  std::uniform_int_distribution<size_t> letter(0, alphabet.size() - 1);
  std::set<std::string> seen;
  std::vector<std::string> words;
  const int n = count(rng);
  while (static_cast<int>(words.size()) < n) {
    std::string word;
    for (int i = length(rng); i > 0; --i)
      word += alphabet[letter(rng)];
    if (seen.insert(word).second) words.push_back(word);
  }
  return words;
}

std::vector<std::string> Letters(std::string_view ascii) {
  std::vector<std::string> letters;
  for (char c : ascii)
    letters.emplace_back(1, c);
  return letters;
}

// The seed of the property test below. Every draw of the test comes from it: the word lists, the
// generator's shared source and the program's global generator (the even/odd coin), so a failure
// (which prints the seed) repeats exactly. WORDGAME_TEST_SEED runs it with another seed.
uint32_t PropertySeed() {
  if (const char* text = std::getenv("WORDGAME_TEST_SEED")) {
    return static_cast<uint32_t>(std::strtoul(text, nullptr, 10));
  }
  return 2024;
}

// Replaces the generator's shared source for the lifetime of the object.
class SharedSourceSeed {
 public:
  explicit SharedSourceSeed(uint32_t seed) : saved_(BoardCreator::SharedRandom()) {
    BoardCreator::SharedRandom() = base::Random(seed);
  }
  ~SharedSourceSeed() { BoardCreator::SharedRandom() = saved_; }
  SharedSourceSeed(const SharedSourceSeed&) = delete;
  SharedSourceSeed& operator=(const SharedSourceSeed&) = delete;

 private:
  base::Random saved_;
};

TEST(BoardCreatorTest, EveryGeneratedBoardClearsInReverseOrder) {
  const uint32_t seed = PropertySeed();
  SCOPED_TRACE("seed " + std::to_string(seed) + " (set WORDGAME_TEST_SEED to repeat)");
  std::mt19937 rng(seed);
  SharedSourceSeed shared(seed);
  base::ScopedGlobalRandom coin(std::make_shared<base::Random>(seed));
  const std::vector<std::vector<std::string>> alphabets = {
      Letters("AB"),
      Letters("ABCDE"),
      Letters("ABCDEFGHIJKLMNOPQRSTUVWXYZ"),
      // Turkish dotted and dotless i in both cases: four letters that must never be confused.
      {"I", "\xC4\xB0", "\xC4\xB1", "i", "\xC5\x9E", "\xC4\x9E"},
  };
  // A small alphabet makes words share letters and lie on the board more than once.
  for (const auto& alphabet : alphabets) {
    for (int round = 0; round < 120; ++round) {
      const std::vector<std::string> words = RandomWords(rng, alphabet);
      size_t longest = 0;
      for (const auto& w : words)
        longest = std::max(longest, base::Utf16Length(w));
      const int rows = std::max<int>(static_cast<int>(longest) + 2, static_cast<int>(words.size()));
      const auto data = BoardCreator::Create(false, words, rows, static_cast<int>(longest),
                                             round % 3 ? 0 : round + 1);
      ASSERT_TRUE(data.has_value());
      EXPECT_TRUE(puzzle_test::HasGravity(*data)) << Draw(*data);
      EXPECT_EQ(data->board.size(), static_cast<size_t>(data->rows));
      for (const auto& row : data->board)
        EXPECT_EQ(row.size(), static_cast<size_t>(data->cols));
      if (data->rows > 0) {
        for (int c = 0; c < data->cols; ++c)
          EXPECT_NE(data->At(0, c), 0) << Draw(*data);
      }
      std::string why;
      std::string list;
      for (const auto& w : words)
        list += w + ",";
      EXPECT_TRUE(ClearsInReverse(*data, words, words.size(), why)) << list << "\n" << why;
    }
  }
}

}  // namespace
