/*
 * Checks the word and grid helpers of GameUtility on small hand-drawn inputs whose answers can be
 * traced by eye. Two kinds of grid appear: BoardData, whose row 0 is the bottom line, and
 * LetterMap, whose row 0 is the first line of the text. The searches are judged by where a word
 * starts and which way it reads, with the preferred match fixed when several exist. Most tests
 * need no engine; only the last one runs on a fixture that provides one.
 */
#include <gtest/gtest.h>

#include "base/Utf16.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "flow/shared/GameUtility.h"
#include "tests/framework/FrameworkFixture.h"

namespace MainGame {
namespace {

using Model::Board::BoardData;
using Model::Board::SelectableWord;
using Point = GameUtility::Point;

// A board drawn as it looks: the first line is the top row; "." is an empty cell.
BoardData Board(std::initializer_list<const char*> topToBottom) {
  // The width is taken from the first line alone, so a drawing needs at least one line and all its
  // lines equally long.
  BoardData board;
  std::vector<std::string> lines(topToBottom.begin(), topToBottom.end());
  board.rows = static_cast<int32_t>(lines.size());
  board.cols = static_cast<int32_t>(std::string(lines.front()).size());
  // Walks the lines from the last to the first, so that index 0 is the bottom row. For "T.X",
  // "ACA", "CAT" the stored row 0 is C, A, T and row 2 is T, empty, X.
  for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
    // An empty cell is stored as a zero unit. Each byte becomes one UTF-16 unit, so drawings have
    // to stay within ASCII.
    std::vector<char16_t> row;
    for (char c : *it)
      row.push_back(c == '.' ? u'\0' : static_cast<char16_t>(c));
    board.board.push_back(row);
  }
  return board;
}

TEST(GameUtilityWordsTest, SelectableWordsPreferTheFirstCellThenRightwards) {
  // Row 0 is the bottom row.
  const BoardData board = Board({
      "T.X",
      "ACA",
      "CAT",
  });
  // "CAT" reads rightwards and upwards from (0, 0): rightwards first.
  EXPECT_EQ(GameUtility::CheckWordSelectable("CAT", board),
            (SelectableWord{"CAT", 0, 0, false, false}));
  // "TAC" reads leftwards from (0, 2) and downwards from (2, 0): row 0 comes first.
  EXPECT_EQ(GameUtility::CheckWordSelectable("TAC", board),
            (SelectableWord{"TAC", 0, 0, false, true}));
  // "ACA" at (1, 0) reads rightwards and leftwards from (1, 2): rightwards first.
  EXPECT_EQ(GameUtility::CheckWordSelectable("ACA", board),
            (SelectableWord{"ACA", 1, 0, false, false}));
  // "TAX" reads upwards from (0, 2); rightwards from (2, 0) it would cross the empty cell.
  EXPECT_EQ(GameUtility::CheckWordSelectable("TAX", board),
            (SelectableWord{"TAX", 0, 2, true, false}));
  // An empty word has no place on the board, rather than matching at the first cell.
  EXPECT_EQ(GameUtility::CheckWordSelectable("", board), std::nullopt);
  // From (2, 0) with step (0, 1) the second cell is the empty one at (2, 1), which ends the
  // reading. In the next check the third cell would be in row 3, while the rows end at 2.
  EXPECT_EQ(GameUtility::GetWordInboard(board, 2, 0, 0, 1, 3), std::nullopt);
  EXPECT_EQ(GameUtility::GetWordInboard(board, 1, 2, 1, 0, 3), std::nullopt);  // leaves the top

  // "DOG" cannot be read on this board, so it is dropped, and the other two keep their order:
  // "TAC" moves up to index 1.
  const std::vector<std::string> words = {"CAT", "DOG", "TAC"};
  EXPECT_EQ(GameUtility::GetSelectableWordsNum(words, board), 2);
  const auto& selectable = GameUtility::GetSelectableWords(words, board);
  ASSERT_EQ(selectable.size(), 2u);
  EXPECT_EQ(selectable[1].word, "TAC");

  // Started at -1 so that a count left unwritten would show. The second call below reuses both
  // variables and must overwrite them: vertical goes from 1 back to 0 instead of adding up.
  int32_t horizon = -1, vertical = -1;
  GameUtility::CalcHorizonVerticalWordCount({{"CAT", 0, 0, false, false}}, board, horizon,
                                            vertical);
  EXPECT_EQ(horizon, 1);   // (0, 0) rightwards
  EXPECT_EQ(vertical, 1);  // (0, 0) upwards
  GameUtility::CalcHorizonVerticalWordCount({{"ACA", 1, 0, false, false}}, board, horizon,
                                            vertical);
  EXPECT_EQ(horizon, 2);  // rightwards from (1, 0) and leftwards from (1, 2)
  EXPECT_EQ(vertical, 0);
}

TEST(GameUtilityWordsTest, TextHelpers) {
  // Case matters here: "A" and "a" are different characters.
  EXPECT_FALSE(GameUtility::HasDuplicateChar("Aa"));
  EXPECT_TRUE(GameUtility::HasDuplicateChar("AA"));
  EXPECT_TRUE(GameUtility::HasDuplicateChar("ÉLÉ"));
  EXPECT_FALSE(GameUtility::HasDuplicateChar("A"));
  // A word equals its own reversal, and spaces are ignored. "ACT" has the same letters as "CAT"
  // but reads as it in neither direction, so it does not match.
  EXPECT_TRUE(GameUtility::EqualsWord("CAT", "TAC"));
  EXPECT_TRUE(GameUtility::EqualsWord("C A T", "CAT"));
  EXPECT_FALSE(GameUtility::EqualsWord("CAT", "ACT"));
  // The reversal works on characters, not on bytes: turning round the two UTF-8 bytes of the first
  // letter would leave invalid text.
  EXPECT_EQ(GameUtility::OverturnString("ÅBC"), "CBÅ");
  EXPECT_EQ(GameUtility::OverturnString(""), "");
  EXPECT_EQ(GameUtility::GetTextStyle("hELLO"), "Hello");
  EXPECT_TRUE(GameUtility::IsEmail("player_1@mail-box.com"));
  EXPECT_FALSE(GameUtility::IsEmail("player@mail.box.com"));  // one domain label only
  EXPECT_FALSE(GameUtility::IsEmail("player@mail.io"));
  // Green is the telling channel: it is 0 in the parsed red but 1 in the white fallback, whereas
  // the red channel would be 1 in both.
  EXPECT_EQ(GameUtility::ParseColor("#FF0000", engine::Color::white()).g, 0);
  EXPECT_EQ(GameUtility::ParseColor("not a colour", engine::Color::white()).g, 1);
}

TEST(GameUtilityWordsTest, WordSearchGrids) {
  // The comma separates rows, the blank after it is dropped and the letters are put in upper case;
  // each cell holds a string.
  const GameUtility::LetterMap map = GameUtility::FormatLevelMap("ab, cd");
  EXPECT_EQ(map, (GameUtility::LetterMap{{"A", "B"}, {"C", "D"}}));

  // The rows are CAT, XOX and DOG from row 0 down. A point is row then column, so "C X D", read
  // without its spaces, runs down column 0 and "COG" down the diagonal through (1, 1).
  const GameUtility::LetterMap grid = GameUtility::FormatLevelMap("cat,xox,dog");
  EXPECT_EQ(GameUtility::GetWordLocation(grid, "CAT"), (std::vector<Point>{{0, 0}, {0, 2}}));
  // Found reversed: the pair is the start and end of the cells as read.
  EXPECT_EQ(GameUtility::GetWordLocation(grid, "GOD"), (std::vector<Point>{{2, 0}, {2, 2}}));
  EXPECT_EQ(GameUtility::GetWordLocation(grid, "C X D"), (std::vector<Point>{{0, 0}, {2, 0}}));
  EXPECT_EQ(GameUtility::GetWordLocation(grid, "COG"), (std::vector<Point>{{0, 0}, {2, 2}}));
  EXPECT_TRUE(GameUtility::GetWordLocation(grid, "CATS").empty());
  // Reading right from (0, 1) meets A first and has only two cells left, so "CAT" cannot be found
  // there although it is in the grid.
  EXPECT_TRUE(GameUtility::CheckWordWithDirection(grid, "CAT", {0, 1}, 0, 1).empty());
  // Cell (1, 0) holds the X that is passed with it; "CAT" does not run through that cell, so its
  // place in row 0 is no answer.
  EXPECT_TRUE(GameUtility::GetWordLocation(grid, "CAT", "X", {1, 0}).empty());

  // From (2, 0) to (0, 2) the row falls while the column rises: D, then O at (1, 1), then T.
  const std::vector<std::string> diagonal =
      GameUtility::GetCharacterWithPoint(grid, Point{2, 0}, Point{0, 2}, 3);
  EXPECT_EQ(diagonal, (std::vector<std::string>{"D", "O", "T"}));
}

TEST(GameUtilityWordsTest, GridCellsSkipBlanks) {
  // The grid functions accept this local type, so they are templates that need nothing but isBlank
  // on the cells pointed to.
  struct Cell {
    bool isBlank;
  };
  Cell blank{true}, a{false}, b{false};
  // Rows of different lengths, so no function may take the width of one row for another.
  std::vector<std::vector<Cell*>> grid(3);
  grid[0] = {&blank, &a, &blank};
  grid[1] = {&blank, &blank};
  grid[2] = {&b};
  EXPECT_EQ(GameUtility::GetFirstCell(grid, 0), &a);
  // A lone filled cell between blanks is both the first and the last of its row.
  EXPECT_EQ(GameUtility::GetLastCell(grid, 0), &a);
  // A row of blanks gives null, and so does an index below the grid; callers have to check for it.
  EXPECT_EQ(GameUtility::GetFirstCell(grid, 1), nullptr);
  EXPECT_EQ(GameUtility::GetFirstCell(grid, -1), nullptr);
  EXPECT_EQ(GameUtility::GetGridLastCell(grid), &b);
}

// Kept apart from the other tests because a GameObject needs the running engine that this fixture
// makes.
class GameUtilitySceneTest : public TesselFramework::testing::FrameworkFixture {};

TEST_F(GameUtilitySceneTest, InitGOResetsThePlacement) {
  engine::GameObject* go = engine::GameObject::Create("go");
  // Position and scale start away from their defaults, so a reset that skipped either would show;
  // the scale goes back to 1, not 0.
  go->transform()->set_localPosition({1, 2, 3});
  go->transform()->set_localScale({2, 2, 2});
  GameUtility::InitGO(*go);
  EXPECT_EQ(go->transform()->localPosition().x, 0);
  EXPECT_EQ(go->transform()->localScale().y, 1);
}

}  // namespace
}  // namespace MainGame
