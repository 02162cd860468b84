/*
 * Covers how LevelProgress finds words on a board and how its counters, cached values and reset
 * behave. Most tests build a small board with Picture, hand it over together with a word list
 * through WithBoard, and compare the placements found with ones made by At. Row 0 is the bottom
 * row throughout, so the last string of a picture is the row searched first. Two tests change
 * static state, the log flags and the clock, and put it back before they end.
 */
#include "puzzle/model/LevelProgress.h"

#include <gtest/gtest.h>

#include "base/DebugLog.h"
#include "framework/logging/Log.h"
#include "platform/Clock.h"
#include "puzzle/model/GameBoardUtility.h"
#include "tests/puzzle/model/BoardTestUtil.h"

namespace {

using Model::LevelProgress;
using Model::Board::BoardData;
using Model::Board::SelectableWord;
using puzzle_test::Picture;
using Utility::GameBoardUtility;

// The position is the lowest or leftmost cell of the run, not the cell of the first letter. For a
// reversed word the two differ: CAT read leftward from column 2 is given as column 0 with reversed
// set.
SelectableWord At(std::string word, int row, int col, bool vertical, bool reversed) {
  return SelectableWord{std::move(word), row, col, vertical, reversed};
}

// Everything but the board and the words keeps its default, so no word counts as found yet.
LevelProgress WithBoard(BoardData board, std::vector<std::string> words) {
  LevelProgress progress;
  progress.board = std::move(board);
  progress.words = std::move(words);
  return progress;
}

TEST(BoardDataTest, TextFormListsCellsFromTheBottomRow) {
  EXPECT_EQ(Picture({"BC", "A."}).ToString(), "2,2,A:-:B:C");
  // Built by hand because Picture makes one cell from each byte, and a letter outside ASCII takes
  // more than one byte in UTF-8.
  BoardData accented;
  accented.rows = 1;
  accented.cols = 2;
  accented.board = {{u'\u00C9', 0}};
  EXPECT_EQ(accented.ToString(), "1,2,\u00C9:-");
}

TEST(SelectableWordTest, TextForm) {
  EXPECT_EQ(At("SWIPE", 1, 5, true, true).ToString(), "SWIPE row:1 col5 isVert:True isRev:True");
  EXPECT_EQ(At("FINGER", 0, 0, false, false).ToString(),
            "FINGER row:0 col0 isVert:False isRev:False");
}

TEST(LevelProgressTest, FindsTheEnglishStarterWords) {
  LevelProgress progress =
      WithBoard(GameBoardUtility::CreateBoardData(GameBoardUtility::StarterLanguage::English),
                {"FINGER", "SWIPE"});
  const auto& selectable = progress.GetSelectableWords();
  // An assertion and not an expectation, because the lines below index into the list.
  ASSERT_EQ(selectable.size(), 2u);
  EXPECT_EQ(selectable[0], At("FINGER", 0, 0, false, false));
  // S lies in row 5 and the word reads downward to row 1.
  EXPECT_EQ(selectable[1], At("SWIPE", 1, 5, true, true));
}

TEST(LevelProgressTest, PlacementOfOneWord) {
  struct Case {
    const char* name;
    BoardData board;
    std::string word;
    std::optional<SelectableWord> expected;
  };
  // The search looks for the first letter cell by cell from row 0 and tries the directions from
  // there. In the "lowest row first" case C is met at row 0, column 3, before the C at row 1,
  // column 0; reading left gives columns 3 to 1, hence column 1 and reversed. The "empty board"
  // case has a board with no rows, which is not the same as having no board.
  const Case cases[] = {
      {"rightward", Picture({"CAT"}), "CAT", At("CAT", 0, 0, false, false)},
      {"leftward from the right end", Picture({"TAC"}), "CAT", At("CAT", 0, 0, false, true)},
      {"upward", Picture({"T", "A", "C"}), "CAT", At("CAT", 0, 0, true, false)},
      {"downward", Picture({"C.", "A.", "TX"}), "CAT", At("CAT", 0, 0, true, true)},
      {"first letter absent", Picture({"DOG"}), "CAT", std::nullopt},
      {"run crosses an empty cell", Picture({"CA.T"}), "CAT", std::nullopt},
      {"run leaves the board", Picture({"XCA"}), "CAT", std::nullopt},
      // Lowest row wins over a lower column in a higher row.
      {"twice: lowest row first", Picture({"CAT.", ".TAC"}), "CAT", At("CAT", 0, 1, false, true)},
      // In one cell, right comes before up.
      {"twice from one cell", Picture({"T..", "A..", "CAT"}), "CAT", At("CAT", 0, 0, false, false)},
      {"case-sensitive", Picture({"cat"}), "CAT", std::nullopt},
      {"empty word", Picture({"CAT"}), "", std::nullopt},
      {"empty board", BoardData{}, "CAT", std::nullopt},
  };
  for (const Case& c : cases) {
    // A fresh record for each case keeps anything cached for one board from answering for the
    // next.
    LevelProgress progress = WithBoard(c.board, {c.word});
    EXPECT_EQ(progress.CheckWordSelectable(c.word), c.expected) << c.name;
  }
}

TEST(LevelProgressTest, SelectableWordsSkipFoundWordsAndKeepWordOrder) {
  LevelProgress progress =
      WithBoard(Picture({"T...", "A...", "CATS"}), {"SAT", "CATS", "CAT", "ACT"});
  // CATS can still be read along row 0, so only its entry in findWords keeps it out of the result.
  // SAT and ACT drop out because no straight run spells them, yet they remain among the words not
  // found.
  progress.findWords = {"CATS"};
  const auto& selectable = progress.GetSelectableWords();
  ASSERT_EQ(selectable.size(), 1u);
  EXPECT_EQ(selectable[0], At("CAT", 0, 0, false, false));
  EXPECT_EQ(progress.GetNotFindWords(), (std::vector<std::string>{"SAT", "CAT", "ACT"}));

  // A list has already been computed at this point; the next call must not hand it out again once
  // the board is gone.
  progress.board.reset();
  EXPECT_TRUE(progress.GetSelectableWords().empty()) << "no board, nothing selectable";
}

TEST(LevelProgressTest, ReadingARun) {
  const BoardData board = Picture({"T..", "A..", "CAT"});
  // After the board come row, column, row step, column step and length. This call climbs column 0;
  // the next one starts at row 0, column 2 and steps left, giving T, A, C.
  EXPECT_EQ(LevelProgress::GetWordInboard(board, 0, 0, 1, 0, 3), "CAT");
  EXPECT_EQ(LevelProgress::GetWordInboard(board, 0, 2, 0, -1, 3), "TAC");
  EXPECT_EQ(LevelProgress::GetWordInboard(board, 0, 1, 1, 0, 2), std::nullopt) << "empty cell";
  EXPECT_EQ(LevelProgress::GetWordInboard(board, 1, 0, 1, 0, 3), std::nullopt) << "off the top";
  // CheckFindWord takes the cell of the first letter and tries the directions itself. This call
  // and the next start at opposite ends of the board but report the same cell (0,0), where both
  // runs end; only the vertical flag tells them apart.
  EXPECT_EQ(LevelProgress::CheckFindWord(board, "TAC", 0, 2), At("TAC", 0, 0, false, true));
  EXPECT_EQ(LevelProgress::CheckFindWord(board, "TAC", 2, 0), At("TAC", 0, 0, true, true));
  EXPECT_EQ(LevelProgress::CheckFindWord(board, "CAT", 1, 1), std::nullopt);
}

TEST(LevelProgressTest, StartDegreeCountsEveryRunOfEverySelectableWord) {
  // "ABA" reads rightward from (0,0), leftward from (0,2), upward from (0,0) and downward from
  // (2,0); "XY" downward from (2,1). "ZZ" is not on the board.
  LevelProgress progress = WithBoard(Picture({"AX.", "BY.", "ABA"}), {"ABA", "XY", "ZZ"});
  progress.level = 12;
  progress.startForwardWords = 1;  // the counters add up; only a reset clears them
  // The flags are static and outlive this test, so the old value is kept and put back right after
  // the call that logs.
  const auto flags = TesselFramework::Log::CurLogFlag();
  TesselFramework::Log::set_CurLogFlag(TesselFramework::Log::Game);
  base::ScopedLogCapture capture;
  progress.CalcStartDegree();
  TesselFramework::Log::set_CurLogFlag(flags);
  // The text is compared exactly, including the order: start degree, total degree, then the run
  // counts. Forward shows 4 because the counter began at 1.
  EXPECT_EQ(capture.Text(),
            "level 12 calc start degree:2\n"
            "level 12 refresh total degree:2\n"
            "start words count:horizontal:2,vertical:3,forward:4,reverse:2\n");
  // The degree counts words, not runs: ABA and XY make 2, although together they have five runs.
  EXPECT_EQ(progress.startFreeDegree, 2);
  EXPECT_EQ(progress.totalFreeDegree, 2);
  EXPECT_EQ(progress.startHorizontalWords, 2);
  EXPECT_EQ(progress.startVerticalWords, 3);
  // Rightward and downward runs count as forward, leftward and upward ones as reverse.
  EXPECT_EQ(progress.startForwardWords, 1 + 3);
  // These counters do not follow the reversed flag of SelectableWord. An upward run has the flag
  // unset but counts as reverse, and a downward run has it set but counts as forward.
  EXPECT_EQ(progress.startReverseWords, 2);
}

TEST(LevelProgressTest, DcYearMonthIsKeptUntilReset) {
  LevelProgress progress;
  progress.dcDate = base::DateTime(2026, 3, 9);
  EXPECT_EQ(progress.GetDcYearMonthStr(), "202603");
  progress.dcDate = base::DateTime(2027, 11, 1);
  // The first call fixed the text, so a later change of dcDate has no effect on it.
  EXPECT_EQ(progress.GetDcYearMonthStr(), "202603");
  progress.ResetData();
  // The date is assigned again after the reset because ResetData overwrites dcDate with the
  // current day.
  progress.dcDate = base::DateTime(2027, 11, 1);
  EXPECT_EQ(progress.GetDcYearMonthStr(), "202711");
}

TEST(LevelProgressTest, ResetGivesAFreshLevel) {
  // 20:00 UTC is already the next morning nine hours east.
  platform::Clock::SetTimeZone("JST-9");
  // The instant is given in UTC, while ResetData takes the local day: 20:00 plus nine hours is
  // 05:00 on 25 December. A reset that used the UTC day would give the 24th and fail below.
  platform::Clock::SetManual(
      base::DateTime(2026, 12, 24, 20, 0, 0, base::DateTimeKind::Utc).ToUnixTimeMilliseconds());
  LevelProgress progress = WithBoard(Picture({"CAT"}), {"CAT"});
  // Apart from dcDate, the fields checked after the reset get a value other than their default,
  // since otherwise a field that ResetData forgot could still pass.
  progress.level = 4;
  progress.topic = "Animals";
  progress.findWords = {"CAT"};
  progress.tileHints["CAT"] = 1;
  progress.lightningTiles["CAT"] = 2;
  progress.totalFreeDegree = 9;
  progress.startReverseWords = 3;
  progress.comboMax = 4;
  progress.isDc = true;
  progress.titleWord = "PETS";
  progress.stampTicket = MainGame::WordLineObjData{4, "CAT", 1};
  progress.wordLineObjs.push_back({3, "CAT", 0});
  progress.ResetData();
  EXPECT_EQ(progress.level, 0);
  EXPECT_TRUE(progress.topic.empty());
  EXPECT_TRUE(progress.words.empty());
  EXPECT_TRUE(progress.findWords.empty());
  EXPECT_TRUE(progress.tileHints.empty());
  EXPECT_TRUE(progress.lightningTiles.empty());
  EXPECT_FALSE(progress.board.has_value());
  EXPECT_EQ(progress.totalFreeDegree, 0);
  EXPECT_EQ(progress.startReverseWords, 0);
  // Back to the starting value of 1, not to 0.
  EXPECT_EQ(progress.comboMax, 1);
  EXPECT_FALSE(progress.isDc);
  EXPECT_TRUE(progress.titleWord.empty());
  EXPECT_FALSE(progress.stampTicket.has_value());
  EXPECT_TRUE(progress.wordLineObjs.empty());
  EXPECT_EQ(progress.dcDate, base::DateTime(2026, 12, 25));
  // Clock and zone are shared with the other tests. The checks above are expectations, which let
  // the test run on to this point; a failing ASSERT would return early and leave the manual time
  // in place.
  platform::Clock::UseRealTime();
  platform::Clock::SetTimeZone("");
}

TEST(LevelProgressTest, ComboMaxAndBeeWords) {
  LevelProgress progress;
  EXPECT_EQ(progress.comboMax, 1);
  progress.SetComboMax(5);
  // A lower value must not replace the maximum reached before.
  progress.SetComboMax(2);
  EXPECT_EQ(progress.comboMax, 5);

  progress.AddBeeWord("CAT");
  progress.AddBeeWord("CAT");
  progress.AddBeeWord("DOG");
  // Removing a word that was not added leaves the list as it is.
  progress.RemoveBeeWord("EMU");
  // One removal is enough although CAT was added twice; no second copy may stay behind.
  progress.RemoveBeeWord("CAT");
  EXPECT_EQ(progress.beeWords, std::vector<std::string>{"DOG"});
}

}  // namespace
