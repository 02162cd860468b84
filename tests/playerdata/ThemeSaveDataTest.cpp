// The special-topic record's operations: lists without duplicates, a win moving a topic on and
// finishing it at its level file's end, and the worn topic skin.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "playerdata/records/ThemeSaveData.h"
#include "tests/playerdata/PlayerDataFixture.h"

namespace MainGame::testing {
namespace {

// Most tests work on a record of their own, while the last two take theirs from the registry by
// language. Reports land in host_->reports in both cases, so a test can check what was sent as
// well as what was stored.
class ThemeSaveDataTest : public PlayerDataFixture {
 protected:
  // The registry has to be running before a test body uses registry_ or gameData().
  ThemeSaveDataTest() { StartRegistry(); }

  // A topic entry at its next level `level`, with a board in play.
  static std::shared_ptr<ThemeLevelData> TopicEntry(int32_t themeId, int32_t level) {
    // The board is filled in so that a win can be seen to clear it; with a null board that check
    // would pass without proving anything.
    auto entry = std::make_shared<ThemeLevelData>();
    entry->themeId = themeId;
    entry->level = level;
    entry->levelProgress = std::make_shared<Model::LevelProgress>();
    return entry;
  }
};

// The dirty flag is cleared between the two calls, so the second check shows that a repeated id
// changes nothing. Finishing also tells the caller through its result: true the first time, false
// afterwards.
TEST_F(ThemeSaveDataTest, UnlockingOrFinishingTwiceKeepsOneIdAndMarksNothingTheSecondTime) {
  ThemeSaveData record;
  record.AddUnlockedTheme(3);
  EXPECT_TRUE(record.isDirty());
  record.ResetDataDirty();
  record.AddUnlockedTheme(3);
  EXPECT_FALSE(record.isDirty());
  EXPECT_EQ(record.unlockedThemes, std::vector<int32_t>{3});
  EXPECT_TRUE(record.IsThemeUnlocked(3));

  EXPECT_TRUE(record.AddFinishedTheme(3));
  record.ResetDataDirty();
  EXPECT_FALSE(record.AddFinishedTheme(3));
  EXPECT_FALSE(record.isDirty());
  EXPECT_EQ(record.finishedThemes, std::vector<int32_t>{3});
}

// Entries are told apart by topic id. Had the second entry replaced the first, the player would
// fall from level 4 back to level 1. A topic without an entry gives null from both getters, so
// callers must check for it.
TEST_F(ThemeSaveDataTest, ASecondEntryForATopicKeepsTheFirstAndItsLevel) {
  ThemeSaveData record;
  record.AddPlayingLevelData(TopicEntry(2, 4));
  record.ResetDataDirty();
  record.AddPlayingLevelData(TopicEntry(2, 1));
  EXPECT_FALSE(record.isDirty());
  ASSERT_EQ(record.playingLevelDatas.size(), 1u);
  EXPECT_EQ(record.GetThemeLevelData(2)->level, 4);
  EXPECT_EQ(record.GetThemeLevelData(7), nullptr);
  EXPECT_EQ(record.GetThemeLevelProgress(7), nullptr);
}

// The level kept is the next one to play, so a topic is finished once it passes the file's last
// level: with 3 levels, a win at 2 gives 3 and goes on, and a win at 3 gives 4 and finishes.
TEST_F(ThemeSaveDataTest, AWinMovesTheTopicOnAndItsLevelFileEndFinishesIt) {
  // The catalogue may promise 10 levels; the loaded file has 3, and it decides.
  ThemeSaveData record;
  record.AddPlayingLevelData(TopicEntry(5, 2));
  EXPECT_FALSE(record.OnThemeLevelClean(5, 3));
  EXPECT_EQ(record.GetThemeLevelData(5)->level, 3);
  EXPECT_EQ(record.GetThemeLevelProgress(5), nullptr);
  EXPECT_FALSE(record.IsThemeFinished(5));
  EXPECT_TRUE(host_->reports.empty());

  // The first win dropped the board, so level 3 gets a new one, as if it had been started.
  record.GetThemeLevelData(5)->levelProgress = std::make_shared<Model::LevelProgress>();
  EXPECT_TRUE(record.OnThemeLevelClean(5, 3));
  EXPECT_EQ(record.GetThemeLevelData(5)->level, 4);
  EXPECT_TRUE(record.IsThemeFinished(5));
  EXPECT_EQ(host_->reports, std::vector<std::string>{"get_a_block_theme type=5"});

  // A topic without an entry: nothing changes.
  record.ResetDataDirty();
  EXPECT_FALSE(record.OnThemeLevelClean(9, 0));
  EXPECT_FALSE(record.isDirty());
}

// Saving never creates an entry, so the entry has to be added first. Passing null does not clear a
// board either; in these tests a win is what removes it.
TEST_F(ThemeSaveDataTest, SavingABoardNeedsTheTopicsEntry) {
  ThemeSaveData record;
  auto board = std::make_shared<Model::LevelProgress>();
  record.SetSavePlayingLevelData(4, board);  // no entry: only the log line
  EXPECT_FALSE(record.isDirty());
  record.AddPlayingLevelData(TopicEntry(4, 1));
  record.SetSavePlayingLevelData(4, board);
  EXPECT_EQ(record.GetThemeLevelProgress(4), board);
  record.SetSavePlayingLevelData(4, nullptr);  // none: the board stays
  EXPECT_EQ(record.GetThemeLevelProgress(4), board);
}

// One skin is worn at a time: choosing a topic skin sets the bought one to -1 in the game data,
// which is a different record.
TEST_F(ThemeSaveDataTest, WearingATopicSkinTakesTheBoughtSkinOff) {
  // A bought skin must be on first, or the -1 below would show no change.
  gameData().SetBlockSkinId(12);
  ThemeSaveData* record = registry_->GetThemeLevelDataByLan(AllLanguage::English);
  ASSERT_NE(record, nullptr);
  // Emptied so that the search below sees just what the selection itself sends.
  host_->reports.clear();
  record->SetSelectTopicSkin(3);
  EXPECT_EQ(record->selectTopicSkinId, 3);
  EXPECT_EQ(gameData().blockSkinId, -1);
  EXPECT_TRUE(record->isDirty());
  EXPECT_NE(std::find(host_->reports.begin(), host_->reports.end(), "wear_a_block_theme type=3"),
            host_->reports.end());
}

// The lookup gives null for a language without topics, so its result must be checked before use.
TEST_F(ThemeSaveDataTest, OnlyTheTopicLanguagesHaveARecord) {
  for (AllLanguage lan : {AllLanguage::English, AllLanguage::Spanish, AllLanguage::Portuguese})
    EXPECT_NE(registry_->GetThemeLevelDataByLan(lan), nullptr);
  for (AllLanguage lan : {AllLanguage::French, AllLanguage::German, AllLanguage::Russian})
    EXPECT_EQ(registry_->GetThemeLevelDataByLan(lan), nullptr);
}

}  // namespace
}  // namespace MainGame::testing
