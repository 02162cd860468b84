/*
 * Checks how the player's level position and the progress of the level in play move together and
 * reach the saved record. A position has three parts: the newest unlocked level, the level number
 * shown, and the real level number that picks the words. The tests write these to the record, let
 * the manager read them, run one operation, and then look at both the manager and the record. Past
 * levels are the exception, as they must leave the record alone.
 */
#include "flow/levels/GameProgressMgr.h"

#include <gtest/gtest.h>

#include "tests/flow/levels/LevelFixture.h"

namespace MainGame::testing {
namespace {

class GameProgressMgrTest : public LevelFixture {
 protected:
  // Sixty levels leave room for the highest real level number used here, 34, so no test runs off
  // the end of the list.
  void SetUp() override { SetMainList(Levels(60)); }

  // The record is filled first because SetLevelNum takes the manager's current level from it;
  // writing the record alone would leave the manager at its old level.
  void Position(int32_t unlock, int32_t level, int32_t real) {
    Record().unlockLevel = unlock;
    Record().levelNum = level;
    Record().realLevelNum = real;
    Progress().SetLevelNum();
  }
};

TEST_F(GameProgressMgrTest, SetLevelMovesTheWordPositionByTheJumpForwardAndToTheLevelBackward) {
  struct Case {
    int32_t to;
    int32_t real;
  };
  // Both cases start at level 10 with real level 30. Going to 14 is a jump of 4, so the real level
  // becomes 34; going back to 8 sets it to 8, not 28.
  for (const Case& c : {Case{14, 34}, Case{8, 8}}) {
    Position(20, 10, 30);
    Progress().SetLevel(c.to);
    EXPECT_EQ(Record().realLevelNum, c.real) << c.to;
    EXPECT_EQ(Record().levelNum, c.to);
    EXPECT_EQ(Progress().CurrentLevelNum(), c.to);
    ASSERT_TRUE(Progress().LevelProgress());
    // The words follow the real level number, not the level number shown.
    EXPECT_EQ(Progress().LevelProgress()->words, Levels(1, c.real)[0].words);
    EXPECT_TRUE(Progress().LevelProgress()->findWords.empty());
  }
}

TEST_F(GameProgressMgrTest, WinningTheNewestLevelUnlocksTheNextAndAReplayedOneMovesOnOnly) {
  // The level played equals the newest unlocked one, so winning it raises all three numbers from 7
  // to 8.
  Position(7, 7, 7);
  Progress().InitGameLevel();
  Progress().NextLevelData();
  EXPECT_EQ(Record().unlockLevel, 8);
  EXPECT_EQ(Record().levelNum, 8);
  EXPECT_EQ(Record().realLevelNum, 8);
  ASSERT_TRUE(Record().saveLevelProgress);
  EXPECT_EQ(Record().saveLevelProgress->level, 8);
  EXPECT_EQ(Record().saveLevelProgress->words, Levels(1, 8)[0].words);
  // The next level's board is already in the record at this point, before anyone opens that level.
  EXPECT_TRUE(Record().saveLevelProgress->board.has_value());

  // Level 5 lies below the unlocked 7, so the win moves the player to 6 and leaves the unlock at
  // 7.
  Position(7, 5, 5);
  Progress().InitGameLevel();
  Progress().NextLevelData();
  EXPECT_EQ(Record().unlockLevel, 7);
  EXPECT_EQ(Record().levelNum, 6);
}

TEST_F(GameProgressMgrTest, ALoadedRecordWithoutPositionTakesTheSavedLevel) {
  SaveProgressData record;
  record.levelNum = 0;
  record.realLevelNum = 0;
  // An empty list of pass times must come back as four zeros, so later code can index it.
  record.passLevelTime.clear();
  record.saveLevelProgress = std::make_shared<Model::LevelProgress>();
  record.saveLevelProgress->level = 12;
  record.OnDataLoadFinish();
  EXPECT_EQ(record.levelNum, 12);
  EXPECT_EQ(record.realLevelNum, 12);
  EXPECT_EQ(record.passLevelTime, std::vector<int32_t>(4, 0));
}

TEST_F(GameProgressMgrTest, ADamagedSavedBoardIsRebuiltFromTheWordsLeftAndAWonLevelIsKept) {
  Position(3, 3, 3);
  auto saved = std::make_shared<Model::LevelProgress>();
  saved->level = 3;
  saved->words = {"CAT", "DOG"};
  saved->findWords = {"CAT"};
  saved->board = Row(u"CATDOG");
  saved->board->rows = 4;  // claims more rows than it holds
  Record().saveLevelProgress = saved;
  Progress().InitGameLevel();
  ASSERT_TRUE(Progress().LevelProgress());
  const Model::Board::BoardData& board = *Progress().LevelProgress()->board;
  EXPECT_TRUE(GameProgressMgr::CheckBoardDataValid(*Progress().LevelProgress()->board));
  // CAT was already found, so the rebuilt board may hold only DOG; bringing CAT back would offer a
  // finished word again.
  EXPECT_TRUE(GameUtility::CheckWordSelectable("DOG", board));
  EXPECT_FALSE(GameUtility::CheckWordSelectable("CAT", board));
  EXPECT_NE(std::find(host->calls.begin(), host->calls.end(), "board_data_error"),
            host->calls.end());

  // Every word found but the finish never ran (the tiles are gone): the level stays, so the
  // level screen finishes and counts it, instead of moving on to level 4 uncounted.
  saved->findWords = {"CAT", "DOG"};
  saved->board = Row(u"CATDOG");
  for (auto& cell : saved->board->board.front())
    cell = u'\0';
  Record().saveLevelProgress = saved;
  Progress().InitGameLevel();
  EXPECT_EQ(Record().levelNum, 3);
  ASSERT_TRUE(Progress().LevelProgress());
  EXPECT_EQ(Progress().LevelProgress()->level, 3);
  EXPECT_TRUE(Progress().LevelProgress()->GetNotFindWords().empty());
}

TEST_F(GameProgressMgrTest, APastLevelIsGeneratedAndNeverSaved) {
  Position(20, 20, 20);
  Progress().InitGameLevel();
  const auto saved = Record().saveLevelProgress;
  // Past-level play is signalled through the host, so the flag is set before the level is chosen
  // and a word is found.
  host->oldLevelMode = true;
  Progress().SetOldLevel(5);
  ASSERT_TRUE(Progress().LevelProgress());
  EXPECT_NE(Progress().LevelProgress(), saved);
  EXPECT_EQ(Progress().LevelProgress()->words, Levels(1, 5)[0].words);
  EXPECT_TRUE(Progress().LevelProgress()->board.has_value());
  Progress().RefreshProgressFindWords("W5A");
  // Compares pointers: the record must still hold the very object it had before the past level
  // began.
  EXPECT_EQ(Record().saveLevelProgress, saved);
  EXPECT_EQ(Record().realLevelNum, 20);
  EXPECT_EQ(Record().levelNum, 20);
}

TEST_F(GameProgressMgrTest, InLevelChangesReachTheSavedProgress) {
  Position(2, 2, 2);
  Progress().InitGameLevel();
  Progress().RefreshProgressHintTiles("W2A");
  Progress().RefreshProgressHintTiles("W2A");
  // The stored value is the zero-based index of the last letter shown: two hints give 1, and the
  // full three-letter word gives 2.
  EXPECT_EQ(Record().saveLevelProgress->tileHints.at("W2A"), 1);
  Progress().RefreshProgressTipWords("W2A");
  EXPECT_EQ(Record().saveLevelProgress->tileHints.at("W2A"), 2);  // every letter shown
  Progress().RefreshProgressFindWords("W2A");
  Progress().RefreshProgressFindWords("W2A");
  // Finding the same word twice must store it once, or the count of found words would exceed the
  // words of the level.
  EXPECT_EQ(Record().saveLevelProgress->findWords, std::vector<std::string>{"W2A"});
  EXPECT_TRUE(Record().saveLevelProgress->tipsWords.empty());
  Progress().SetBoardCellValue(99, 0, u'X');  // outside the board: nothing
}

TEST_F(GameProgressMgrTest, AStampTicketGoesOnARemainingCandidateOnly) {
  auto progress = std::make_shared<Model::LevelProgress>();
  progress->words = {"ANT", "BEE", "CAT"};
  Progress().SetCurrentLevelProgress(progress);

  // The probes from ANT reach BEE and ANT again, never CAT: the candidate is drawn instead.
  std::vector<std::string> candidates = {"CAT"};
  // Scripted random draws, so the probing takes the same path on each run.
  random->ints = {0, 0};
  std::optional<WordLineObjData> ticket = Progress().GetStampTicketData(candidates);
  ASSERT_TRUE(ticket);
  EXPECT_EQ(ticket->word, "CAT");
  // The list is passed by reference and loses the word that got the ticket, so the next call finds
  // it empty and returns nothing.
  EXPECT_TRUE(candidates.empty());
  EXPECT_FALSE(Progress().GetStampTicketData(candidates));

  progress->words = {"OWL"};
  candidates = {"OWL"};
  ticket = Progress().GetStampTicketData(candidates);
  ASSERT_TRUE(ticket);
  EXPECT_EQ(ticket->word, "OWL");
  // The index is a letter position in the three-letter word, so 0 to 2 are all accepted.
  EXPECT_GE(ticket->index, 0);
  EXPECT_LT(ticket->index, 3);
}

TEST_F(GameProgressMgrTest, EachLanguageKeepsItsOwnLevel) {
  SaveDataMgr::S().GetLevelDataByLan(AllLanguage::English).levelNum = 5;
  SaveDataMgr::S().GetLevelDataByLan(AllLanguage::Polish).levelNum = 9;
  SetLanguage(AllLanguage::Polish);
  // Changing the language does not refresh the manager's number by itself in this test;
  // SetLevelNum reads it again from the record of the new language.
  Progress().SetLevelNum();
  EXPECT_EQ(Progress().CurrentLevelNum(), 9);
  // Thai is given no level here and reads 5, the level set for English.
  SetLanguage(AllLanguage::Thai);
  Progress().SetLevelNum();
  EXPECT_EQ(Progress().CurrentLevelNum(), 5);
}

}  // namespace
}  // namespace MainGame::testing
