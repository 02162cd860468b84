/*
 * Keeps the record of a level in play and searches its board for words that still read as one
 * straight run. The search narrows from the whole board (FindOnBoard) to the four directions of
 * one cell (FindAt) to a single run (RunSpells), and a hit becomes a SelectableWord.
 * GetSelectableWords applies it to the unfound words, and the size of its list feeds the degree
 * counters at the start and after a recorded find. Row 0 is the bottom row, so a downward step
 * lowers the row. After ResetData, words and board must be set before CalcStartDegree runs.
 */
#include "puzzle/model/LevelProgress.h"

#include <algorithm>

#include "base/Utf16.h"
#include "framework/logging/Log.h"

namespace Model {
namespace {

using Board::BoardData;
using Board::SelectableWord;

struct Direction {
  int32_t addRow;
  int32_t addCol;
};

// The fixed order in which runs are tried from a cell: right, left, down, up.
constexpr Direction kDirections[4] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};

// Whether the run of `length` cells from (row, col) in steps of `dir` ends on the board.
bool RunOnBoard(const BoardData& board, int32_t row, int32_t col, Direction dir, int32_t length) {
  // Only the far end is tested, so the start cell must already be on the board. From column 2,
  // three cells leftward end at 2 - 2 = 0, which still fits; four would end at -1.
  const int64_t lastRow = row + int64_t{dir.addRow} * (length - 1);
  const int64_t lastCol = col + int64_t{dir.addCol} * (length - 1);
  return lastRow >= 0 && lastRow < board.rows && lastCol >= 0 && lastCol < board.cols;
}

bool RunSpells(const BoardData& board, const std::u16string& word, int32_t row, int32_t col,
               Direction dir) {
  const auto length = static_cast<int32_t>(word.size());
  if (!RunOnBoard(board, row, col, dir, length)) return false;
  for (int32_t i = 0; i < length; ++i) {
    const char16_t letter = board.At(row + dir.addRow * i, col + dir.addCol * i);
    // Letters must match exactly, so the board and the word list need the same case; an empty cell
    // (0) breaks the run.
    if (letter == 0 || letter != word[static_cast<size_t>(i)]) return false;
  }
  return true;
}

// The placement that a match in direction `d` from (row, col) describes.
SelectableWord MakeSelectable(const std::string& word, int32_t length, int32_t row, int32_t col,
                              int d) {
  SelectableWord found;
  found.word = word;
  found.startRow = row;
  found.startCol = col;
  switch (d) {
    case 0:  // rightward
      break;
    case 1:  // leftward
      found.isReversed = true;
      // The match began at the right end: a three-letter word read leftward from column 5 covers
      // 5, 4 and 3, so startCol is 3.
      found.startCol = col - (length - 1);
      break;
    case 2:  // downward
      found.isVertical = true;
      // Reading downward begins at the highest row, so it is the reversed case here, although
      // CalcStartDegree counts it as forward.
      found.isReversed = true;
      found.startRow = row - (length - 1);
      break;
    default:  // upward
      found.isVertical = true;
      break;
  }
  return found;
}

std::optional<SelectableWord> FindAt(const BoardData& board, const std::string& word,
                                     const std::u16string& word16, int32_t row, int32_t col) {
  for (int d = 0; d < 4; ++d) {
    if (RunSpells(board, word16, row, col, kDirections[d])) {
      return MakeSelectable(word, static_cast<int32_t>(word16.size()), row, col, d);
    }
  }
  return std::nullopt;
}

// Scans rows from the bottom, each from the left, for the first cell where `word` starts.
std::optional<SelectableWord> FindOnBoard(const BoardData& board, const std::string& word) {
  const std::u16string word16 = base::ToUtf16(word);
  // An empty word has no first letter to look for, and RunSpells could accept it without comparing
  // anything.
  if (word16.empty()) return std::nullopt;
  const char16_t first = word16.front();
  for (int32_t r = 0; r < board.rows; ++r) {
    for (int32_t c = 0; c < board.cols; ++c) {
      if (board.At(r, c) != first) continue;
      if (auto found = FindAt(board, word, word16, r, c)) return found;
    }
  }
  return std::nullopt;
}

bool Contains(const std::vector<std::string>& list, const std::string& word) {
  return std::find(list.begin(), list.end(), word) != list.end();
}

}  // namespace

void LevelProgress::ResetData() {
  level = 0;
  topic.clear();
  words.clear();
  findWords.clear();
  findExtraWords.clear();
  tileHints.clear();
  tipsWords.clear();
  board.reset();
  lightningTiles.clear();
  startFreeDegree = 0;
  totalFreeDegree = 0;
  shuffleCount = 0;
  searchCount = 0;
  hintCount = 0;
  tipCount = 0;
  startVerticalWords = 0;
  startHorizontalWords = 0;
  startForwardWords = 0;
  startReverseWords = 0;
  comboMax = 1;
  isDc = false;
  dcDate = base::DateTime::Today();
  topicWords.clear();
  titleWord.clear();
  showedFreeSearch = false;
  stampTicket.reset();
  stampTickets.clear();
  beeWords.clear();
  wordLineObjs.clear();
  // This text is derived from dcDate, so keeping it would leave the old month in place after the
  // date changes.
  m_DcYearMonthStr.reset();
  // The selectable list is rebuilt on every read and needs no reset.
}

std::optional<SelectableWord> LevelProgress::CheckWordSelectable(const std::string& word) const {
  if (!board) return std::nullopt;
  return FindOnBoard(*board, word);
}

std::optional<SelectableWord> LevelProgress::CheckFindWord(const BoardData& board,
                                                           const std::string& word, int32_t startX,
                                                           int32_t startY) {
  const std::u16string word16 = base::ToUtf16(word);
  if (word16.empty()) return std::nullopt;
  return FindAt(board, word, word16, startX, startY);
}

std::optional<std::string> LevelProgress::GetWordInboard(const BoardData& board, int32_t startX,
                                                         int32_t startY, int32_t addX, int32_t addY,
                                                         int32_t length) {
  // addX is the row step and addY the column step: from row 4 with -1 and 0, a length of 3 reads
  // rows 4, 3 and 2.
  if (!RunOnBoard(board, startX, startY, {addX, addY}, length)) return std::nullopt;
  std::u16string run;
  for (int32_t i = 0; i < length; ++i) {
    const char16_t letter = board.At(startX + addX * i, startY + addY * i);
    if (letter == 0) return std::nullopt;
    run.push_back(letter);
  }
  return base::ToUtf8(run);
}

const std::vector<SelectableWord>& LevelProgress::GetSelectableWords() {
  m_SelectableWords.clear();
  for (const std::string& word : words) {
    if (Contains(findWords, word)) continue;
    if (auto found = CheckWordSelectable(word)) m_SelectableWords.push_back(std::move(*found));
  }
  return m_SelectableWords;
}

std::vector<std::string> LevelProgress::GetNotFindWords() const {
  std::vector<std::string> notFound;
  for (const std::string& word : words) {
    if (!Contains(findWords, word)) notFound.push_back(word);
  }
  return notFound;
}

// The direction counters and totalFreeDegree are added to and not cleared here, so a second call
// without ResetData in between would count the words twice.
void LevelProgress::CalcStartDegree() {
  // The reference points into the cache that GetSelectableWords refills, so nothing below may call
  // that method while the loop still runs.
  const std::vector<SelectableWord>& selectable = GetSelectableWords();
  startFreeDegree = static_cast<int32_t>(selectable.size());
  TesselFramework::Log::Log_Game("level " + std::to_string(level) +
                                 " calc start degree:" + std::to_string(startFreeDegree));
  CalcTotalDegree(startFreeDegree);
  static const BoardData kNoBoard;
  const BoardData& b = board ? *board : kNoBoard;
  // A word can count more than once: ABA lying in one row matches rightward from its left end and
  // leftward from its right end, giving horizontal +2, forward +1 and reverse +1.
  for (const SelectableWord& s : selectable) {
    const std::u16string word16 = base::ToUtf16(s.word);
    for (int32_t r = 0; r < b.rows; ++r) {
      for (int32_t c = 0; c < b.cols; ++c) {
        if (b.At(r, c) != word16.front()) continue;
        // Every match counts, and a downward run counts as forward, an upward one as reverse.
        if (RunSpells(b, word16, r, c, kDirections[0])) ++startHorizontalWords, ++startForwardWords;
        if (RunSpells(b, word16, r, c, kDirections[1])) ++startHorizontalWords, ++startReverseWords;
        if (RunSpells(b, word16, r, c, kDirections[2])) ++startVerticalWords, ++startForwardWords;
        if (RunSpells(b, word16, r, c, kDirections[3])) ++startVerticalWords, ++startReverseWords;
      }
    }
  }
  TesselFramework::Log::Log_Game(
      "start words count:horizontal:" + std::to_string(startHorizontalWords) + ",vertical:" +
      std::to_string(startVerticalWords) + ",forward:" + std::to_string(startForwardWords) +
      ",reverse:" + std::to_string(startReverseWords));
}

void LevelProgress::RecordFoundWord(const std::string& word) {
  if (std::find(findWords.begin(), findWords.end(), word) == findWords.end())
    findWords.push_back(word);
  std::erase(tipsWords, word);
  // The word is already in findWords at this point, so it is left out of the count, which is taken
  // on the board as it stands at this call.
  CalcTotalDegree(static_cast<int32_t>(GetSelectableWords().size()));
}

bool LevelProgress::RecordExtraWord(const std::string& word) {
  if (std::find(findExtraWords.begin(), findExtraWords.end(), word) != findExtraWords.end())
    return false;
  findExtraWords.push_back(word);
  return true;
}

void LevelProgress::RecordTipWord(const std::string& word) {
  if (std::find(tipsWords.begin(), tipsWords.end(), word) == tipsWords.end())
    tipsWords.push_back(word);
  // Only a word that already has an entry is changed: five letters give 4, the index of the last
  // letter counted from 0.
  if (auto hint = tileHints.find(word); hint != tileHints.end())
    hint->second = static_cast<int32_t>(base::Utf16Length(word)) - 1;
}

void LevelProgress::RemoveTipWord(const std::string& word) {
  std::erase(tipsWords, word);
  tileHints.erase(word);
}

void LevelProgress::RecordHintTile(const std::string& word) {
  // try_emplace leaves an existing entry alone, so three calls for one word give 0, 1 and 2.
  auto [hint, added] = tileHints.try_emplace(word, 0);
  if (!added) ++hint->second;
}

// A level that starts with 4 selectable words and has 3 and then 2 after two finds reaches 4 + 3 +
// 2 = 9.
void LevelProgress::CalcTotalDegree(int32_t delta) {
  totalFreeDegree += delta;
  TesselFramework::Log::Log_Game("level " + std::to_string(level) +
                                 " refresh total degree:" + std::to_string(totalFreeDegree));
}

std::string LevelProgress::GetDcYearMonthStr() {
  if (!m_DcYearMonthStr) m_DcYearMonthStr = dcDate.ToString("yyyyMM");
  return *m_DcYearMonthStr;
}

void LevelProgress::SetComboMax(int32_t value) {
  comboMax = std::max(comboMax, value);
}

void LevelProgress::AddBeeWord(const std::string& word) {
  if (!Contains(beeWords, word)) beeWords.push_back(word);
}

void LevelProgress::RemoveBeeWord(const std::string& word) {
  // Removing the first match is enough as long as words are added through AddBeeWord, which keeps
  // them unique.
  auto it = std::find(beeWords.begin(), beeWords.end(), word);
  if (it != beeWords.end()) beeWords.erase(it);
}

}  // namespace Model
