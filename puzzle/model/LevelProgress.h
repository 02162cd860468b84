#pragma once
// The state of one level being played, and the search for the level words that can still be
// spelled on its board.
//
// Sections: the saved fields; operations on the record; the board search; private caches.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Json.h"
#include "puzzle/model/BoardData.h"
#include "puzzle/model/SelectableWord.h"
#include "puzzle/model/WordLineObjData.h"

namespace Model {

class LevelProgress {
 public:
  // --- Saved fields, in their stored order ---
  int32_t level = 0;
  std::string topic;                         // the level's title
  std::vector<std::string> words;            // in word-list order
  std::vector<std::string> findWords;        // in finding order
  std::vector<std::string> findExtraWords;   // bonus words collected in this level
  std::map<std::string, int32_t> tileHints;  // search booster: last revealed letter index
  std::vector<std::string> tipsWords;        // tip booster: words whose path is shown
  std::optional<Board::BoardData> board;     // the current board; none until the level is set up
  std::map<std::string, int32_t> lightningTiles;  // lightning booster: last lit letter index
  int32_t startFreeDegree = 0;                    // selectable words when the level started
  int32_t totalFreeDegree = 0;                    // running sum of selectable-word counts
  int32_t shuffleCount = 0;  // shuffles asked for by the player (not the automatic ones)
  int32_t searchCount = 0;
  int32_t hintCount = 0;  // searches granted by the rewarded-ad hint
  int32_t tipCount = 0;
  int32_t startVerticalWords = 0;
  int32_t startHorizontalWords = 0;
  int32_t startForwardWords = 0;
  int32_t startReverseWords = 0;
  int32_t comboMax = 1;                 // highest run of consecutive finds
  bool isDc = false;                    // a daily-challenge level
  base::DateTime dcDate;                // the daily challenge's date; the zero date until set
  std::vector<std::string> topicWords;  // daily challenge: the topic's words
  std::string titleWord;                // daily challenge: the topic word
  bool showedFreeSearch = false;
  std::optional<MainGame::WordLineObjData> stampTicket;  // older single form
  std::vector<MainGame::WordLineObjData> stampTickets;
  std::vector<std::string> beeWords;  // words carrying a bee coin
  std::vector<MainGame::WordLineObjData> wordLineObjs;

  // Stored inside the save records: the fields above in this order; the caches are not.
  static void DescribeJson(base::JsonFields<LevelProgress>& f) {
    f.Field("level", &LevelProgress::level);
    f.Field("topic", &LevelProgress::topic);
    f.Field("words", &LevelProgress::words);
    f.Field("findWords", &LevelProgress::findWords);
    f.Field("findExtraWords", &LevelProgress::findExtraWords);
    f.Field("tileHints", &LevelProgress::tileHints);
    f.Field("tipsWords", &LevelProgress::tipsWords);
    f.Field("board", &LevelProgress::board);
    f.Field("lightningTiles", &LevelProgress::lightningTiles);
    f.Field("startFreeDegree", &LevelProgress::startFreeDegree);
    f.Field("totalFreeDegree", &LevelProgress::totalFreeDegree);
    f.Field("shuffleCount", &LevelProgress::shuffleCount);
    f.Field("searchCount", &LevelProgress::searchCount);
    f.Field("hintCount", &LevelProgress::hintCount);
    f.Field("tipCount", &LevelProgress::tipCount);
    f.Field("startVerticalWords", &LevelProgress::startVerticalWords);
    f.Field("startHorizontalWords", &LevelProgress::startHorizontalWords);
    f.Field("startForwardWords", &LevelProgress::startForwardWords);
    f.Field("startReverseWords", &LevelProgress::startReverseWords);
    f.Field("comboMax", &LevelProgress::comboMax);
    f.Field("isDc", &LevelProgress::isDc);
    f.Field("dcDate", &LevelProgress::dcDate);
    f.Field("topicWords", &LevelProgress::topicWords);
    f.Field("titleWord", &LevelProgress::titleWord);
    f.Field("showedFreeSearch", &LevelProgress::showedFreeSearch);
    f.Field("stampTicket", &LevelProgress::stampTicket);
    f.Field("stampTickets", &LevelProgress::stampTickets);
    f.Field("beeWords", &LevelProgress::beeWords);
    f.Field("wordLineObjs", &LevelProgress::wordLineObjs);
  }

  // --- Operations ---
  // Back to a fresh level: everything empty, none or 0, `comboMax` 1 and `dcDate` today.
  void ResetData();
  // The first placement of `word` on the current board, or none.
  std::optional<Board::SelectableWord> CheckWordSelectable(const std::string& word) const;
  // The level words not found yet that can be spelled now, in word-list order. The list is this
  // record's own cache, refilled by every call: use it before calling again.
  const std::vector<Board::SelectableWord>& GetSelectableWords();
  // A new list of the level words not yet in `findWords`, in word-list order.
  std::vector<std::string> GetNotFindWords() const;
  // Counts the words selectable on a fresh board (once, when the level's board is ready).
  void CalcStartDegree();
  void CalcTotalDegree(int32_t delta);
  // `dcDate` as "yyyyMM"; worked out once and kept until ResetData.
  std::string GetDcYearMonthStr();
  void SetComboMax(int32_t value);
  void AddBeeWord(const std::string& word);
  void RemoveBeeWord(const std::string& word);

  // --- What play records (the caller saves the record after each) ---
  // A level word found: into `findWords` once, out of `tipsWords`, and the words selectable now
  // added to `totalFreeDegree`.
  void RecordFoundWord(const std::string& word);
  // A bonus word found: into `findExtraWords` once; false when it was there already.
  bool RecordExtraWord(const std::string& word);
  // The tip booster showed the word's path: into `tipsWords` once; a word the search booster
  // had started on counts as revealed up to its last letter but one.
  void RecordTipWord(const std::string& word);
  // The word's path is no longer shown: out of `tipsWords` and `tileHints`.
  void RemoveTipWord(const std::string& word);
  // The search booster revealed one more letter: a new `tileHints` entry starts at 0, an
  // existing one rises by 1.
  void RecordHintTile(const std::string& word);

  // --- The board search ---
  // `word` read in the four directions from row `startX`, column `startY`, in the order right,
  // left, down, up; the first run that spells it, or none.
  static std::optional<Board::SelectableWord> CheckFindWord(const Board::BoardData& board,
                                                            const std::string& word, int32_t startX,
                                                            int32_t startY);
  // `length` cells from row `startX`, column `startY`, stepping `addX` rows and `addY` columns;
  // none when the run leaves the board or crosses an empty cell.
  static std::optional<std::string> GetWordInboard(const Board::BoardData& board, int32_t startX,
                                                   int32_t startY, int32_t addX, int32_t addY,
                                                   int32_t length);

 private:
  std::optional<std::string> m_DcYearMonthStr;
  std::vector<Board::SelectableWord> m_SelectableWords;
};

}  // namespace Model
