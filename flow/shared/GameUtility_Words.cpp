// GameUtility, section 5: selectable words on a board, word-search grids, text helpers.
#include <algorithm>
#include <set>

#include "base/CaseMap.h"
#include "base/Regex.h"
#include "base/Text.h"
#include "base/Utf16.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "flow/shared/GameUtility.h"
#include "framework/extensions/CustomExtensions_Values.h"
#include "framework/extensions/Utilities.h"
#include "puzzle/model/LevelProgress.h"

namespace MainGame {
namespace {

using Model::LevelProgress;
using Model::Board::BoardData;
using Model::Board::SelectableWord;

// Removes the space character only; tabs and other white space stay in the text.
std::string WithoutSpaces(std::string_view text) {
  return base::Replace(text, " ", "");
}

// The four straight readings the board counts, in their order: right, left, down, up.
struct Direction {
  int32_t dRow;
  int32_t dCol;
  bool horizontal;
};
// Rows grow upwards on the board, which is why a row step of -1 reads down. The flag in each entry
// tells CalcHorizonVerticalWordCount which of its two totals a match belongs to.
constexpr Direction kBoardDirections[] = {
    {0, 1, true}, {0, -1, true}, {-1, 0, false}, {1, 0, false}};

}  // namespace

std::vector<SelectableWord> GameUtility::m_SelectableTemp;

std::optional<std::string> GameUtility::GetWordInboard(const BoardData& board, int32_t row,
                                                       int32_t col, int32_t dRow, int32_t dCol,
                                                       int32_t length) {
  return LevelProgress::GetWordInboard(board, row, col, dRow, dCol, length);
}

std::optional<SelectableWord> GameUtility::CheckFindWord(const BoardData& board,
                                                         const std::string& word, int32_t row,
                                                         int32_t col) {
  return LevelProgress::CheckFindWord(board, word, row, col);
}

// Scans the board row by row from row 0 and returns the first hit, so a word that lies on the
// board twice yields the place with the lower row, then the lower column. An empty word is never
// selectable.
std::optional<SelectableWord> GameUtility::CheckWordSelectable(const std::string& word,
                                                               const BoardData& board) {
  const std::u16string word16 = base::ToUtf16(word);
  if (word16.empty()) return std::nullopt;
  for (int32_t row = 0; row < board.rows; ++row) {
    for (int32_t col = 0; col < board.cols; ++col) {
      // A cheap filter on the first UTF-16 unit, so CheckFindWord runs only where the word can
      // begin. The comparison is exact, so upper and lower case differ.
      if (board.At(row, col) != word16.front()) continue;
      if (auto found = CheckFindWord(board, word, row, col)) return found;
    }
  }
  return std::nullopt;
}

// Counts list entries, not distinct words: a word listed twice counts twice.
int32_t GameUtility::GetSelectableWordsNum(const std::vector<std::string>& words,
                                           const BoardData& board) {
  return static_cast<int32_t>(std::count_if(words.begin(), words.end(), [&](const auto& word) {
    return CheckWordSelectable(word, board).has_value();
  }));
}

// Returns a reference to the shared static list, which the next call clears and refills. Copy the
// result to keep it. Words that are not on the board are left out, so positions in the result need
// not match positions in `words`.
const std::vector<SelectableWord>& GameUtility::GetSelectableWords(
    const std::vector<std::string>& words, const BoardData& board) {
  m_SelectableTemp.clear();
  for (const std::string& word : words) {
    if (auto found = CheckWordSelectable(word, board)) m_SelectableTemp.push_back(*found);
  }
  return m_SelectableTemp;
}

// Counts readings on the board rather than words. A word lying in two places adds two, and a
// palindrome such as LEVEL in a row adds two to `horizon`, once from its left end and once from
// its right end.
void GameUtility::CalcHorizonVerticalWordCount(const std::vector<SelectableWord>& words,
                                               const BoardData& board, int32_t& horizon,
                                               int32_t& vertical) {
  horizon = 0;
  vertical = 0;
  for (const SelectableWord& selectable : words) {
    const std::u16string word16 = base::ToUtf16(selectable.word);
    if (word16.empty()) continue;
    // Measured in UTF-16 units, the same unit as the board's cells compared below, not in UTF-8
    // bytes.
    const auto length = static_cast<int32_t>(word16.size());
    for (int32_t row = 0; row < board.rows; ++row) {
      for (int32_t col = 0; col < board.cols; ++col) {
        if (board.At(row, col) != word16.front()) continue;
        for (const Direction& d : kBoardDirections) {
          // GetWordInboard may return no value; an empty optional never equals the word, so that
          // direction is skipped without a separate test.
          if (GetWordInboard(board, row, col, d.dRow, d.dCol, length) != selectable.word) continue;
          ++(d.horizontal ? horizon : vertical);
        }
      }
    }
  }
}

// Compares whole code points, so an accented letter stored in several bytes is one character. Case
// matters: "Aa" has no duplicate. Stops at the first repeat.
bool GameUtility::HasDuplicateChar(const std::string& text) {
  std::set<char32_t> seen;
  for (char32_t c : base::ToUtf32(text)) {
    if (!seen.insert(c).second) return true;
  }
  return false;
}

// Turns comma-separated rows into a grid of one-character UTF-8 strings, addressed as
// map[row][column]. For example "ab, cd" becomes {A, B} and {C, D}. Rows keep their own lengths,
// so the grid may be ragged.
GameUtility::LetterMap GameUtility::FormatLevelMap(const std::string& answers) {
  LetterMap map;
  for (const std::string& row : base::Split(WithoutSpaces(answers), ',')) {
    std::vector<std::string> cells;
    for (char32_t c : base::ToUtf32(base::ToUpperInvariant(row)))
      cells.push_back(base::ToUtf8(c));
    map.push_back(std::move(cells));
  }
  return map;
}

// True when the texts match forwards or backwards once spaces are gone: "CAT" equals both "C AT"
// and "TAC". Case still matters.
bool GameUtility::EqualsWord(const std::string& word, const std::string& target) {
  const std::string a = WithoutSpaces(word);
  const std::string b = WithoutSpaces(target);
  return a == b || OverturnString(a) == b;
}

// Reverses code points instead of bytes, because reversing the bytes of a multi-byte character
// would give invalid UTF-8.
std::string GameUtility::OverturnString(const std::string& word) {
  std::u32string codePoints = base::ToUtf32(word);
  std::reverse(codePoints.begin(), codePoints.end());
  return base::ToUtf8(codePoints);
}

// Here x is the row and y the column, so dx steps through rows. Reads as many cells as the word
// has characters and returns the first and last cell, or an empty list. As EqualsWord also accepts
// the reversed text, the first cell may hold the word's last letter.
std::vector<GameUtility::Point> GameUtility::CheckWordWithDirection(const LetterMap& map,
                                                                    const std::string& word,
                                                                    Point p, int32_t dx,
                                                                    int32_t dy) {
  // The number of steps, one less than the number of characters: a four-letter word from (2,1) in
  // direction (0,1) ends at (2,4). Spaces would count as characters here, so the word should
  // arrive without them.
  const auto n = static_cast<int32_t>(base::ToUtf32(word).size()) - 1;
  if (n < 0 || map.empty()) return {};
  const Point end{p.x + dx * n, p.y + dy * n};
  const auto rows = static_cast<int32_t>(map.size());
  // The first row's width stands for the whole map in the range check; shorter rows are caught
  // cell by cell in the loop.
  const auto cols = static_cast<int32_t>(map.front().size());
  if (p.x < 0 || p.y < 0 || end.x < 0 || end.x >= rows || end.y < 0 || end.y >= cols) return {};
  std::string read;
  for (int32_t i = 0; i <= n; ++i) {
    const auto& row = map[static_cast<size_t>(p.x + dx * i)];
    const auto y = static_cast<size_t>(p.y + dy * i);
    if (y >= row.size()) return {};  // a ragged row
    read += row[y];
  }
  if (!EqualsWord(word, read)) return {};
  return {p, end};
}

// Tries the eight directions from one cell whose letter is `c`. The word may be read from either
// end, so the cell qualifies when its letter starts or ends the word.
std::vector<GameUtility::Point> GameUtility::GetWordLocation(const LetterMap& map,
                                                             const std::string& word,
                                                             const std::string& c, Point p) {
  if (!base::StartsWith(word, c) && !base::EndsWith(word, c)) return {};
  // The order decides which match wins when several leave the same cell: rows and columns come
  // before diagonals.
  static constexpr int32_t kDirections[8][2] = {{0, 1}, {0, -1},  {1, 0},  {-1, 0},
                                                {1, 1}, {-1, -1}, {-1, 1}, {1, -1}};
  for (const auto& [dx, dy] : kDirections) {
    std::vector<Point> found = CheckWordWithDirection(map, word, p, dx, dy);
    if (!found.empty()) return found;
  }
  return {};
}

// Searches from the first cell on and returns the first match. With CAT stored backwards as T, A,
// C in row 0, the T at (0,0) already qualifies as the word's end, and the result is (0,0) and
// (0,2). Maps from FormatLevelMap are in upper case, so the word must be too.
std::vector<GameUtility::Point> GameUtility::GetWordLocation(const LetterMap& map,
                                                             const std::string& word) {
  const std::string w = WithoutSpaces(word);
  for (size_t x = 0; x < map.size(); ++x) {
    for (size_t y = 0; y < map[x].size(); ++y) {
      std::vector<Point> found = GetWordLocation(
          map, w, map[x][y], Point{static_cast<int32_t>(x), static_cast<int32_t>(y)});
      if (!found.empty()) return found;
    }
  }
  return {};
}

engine::Color GameUtility::ParseColor(const std::string& text, const engine::Color& fallback) {
  return Utility::Utilities::ParseStringToColor(text, fallback);
}

std::string GameUtility::GetTextStyle(const std::string& content) {
  return TesselFramework::CustomExtensions::OnlyFirstToUpper(content);
}

// A narrow check: one name, one domain label and one of the listed endings. A dot within the name
// or a second dot in the domain fails.
bool GameUtility::IsEmail(const std::string& email) {
  static const base::Regex kPattern(R"(^[\w-]+@[\w-]+\.(com|net|org|edu|mil|tv|biz|info)$)");
  return kPattern.IsMatch(email);
}

// Position and scale are reset relative to the parent, but the rotation is set in world space, so
// the object stands upright even under a rotated parent.
void GameUtility::InitGO(engine::GameObject& go) {
  engine::Transform* transform = go.transform();
  transform->set_localPosition(engine::Vector3::zero());
  transform->set_localScale(engine::Vector3::one());
  transform->set_rotation(engine::Quaternion::identity());
}

}  // namespace MainGame
