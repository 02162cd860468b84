// The program itself, headless, on a data folder of a returning player: the home screen guides
// to the daily tasks when the player reaches their level, and the pet eats when the player taps
// its start button. Read off the state dump the way a player reads the screen.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/PetTables.h"
#include "framework/storage/SerializeHelper.h"
#include "playerdata/GameData.h"
#include "playerdata/SaveRecordCatalogue.h"
#include "playerdata/records/PetData.h"
#include "playerdata/records/PetRules.h"
#include "playerdata/records/SaveProgressData.h"
#include "tests/app/DumpedRun.h"
#include "tests/app/RunPastStartup.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempDir.h"

namespace apptest {
namespace {

using nlohmann::json;

// Tests the home screen of a returning player by preparing save records on disk, starting the
// program on them and checking the states it dumps. The constructor's run creates the records,
// Edit and ReturningPlayerAt change them, and Run then starts the program on the same folder and
// returns one state per DUMP line, in script order. An edit therefore has to come before the Run
// that should see it. The runs of a test share nothing but the data folder, and each test gets a
// fresh one.
class HomeGuideJourneyTest : public ::testing::Test {
 protected:
  // The first run makes the data folder's records.
  HomeGuideJourneyTest() { Run("quit\n"); }

  std::vector<json> Run(const std::string& steps) { return RunDumping(dir_.path(), data_, steps); }

  // A record of the data folder, changed by `edit` and written back.
  template <class T>
  void Edit(const std::string& recordClass, MainGame::AllLanguage language,
            const std::function<void(T&)>& edit) {
    using TesselFramework::SerializeHelper;
    // Class and language together pick the row, so a record must be asked for under the language
    // it is catalogued with. The scan does not stop at a match; the last matching row would win.
    const MainGame::SaveRecordInfo* info = nullptr;
    for (const MainGame::SaveRecordInfo& row : MainGame::SaveRecordCatalogue::Records())
      if (row.recordClass == recordClass && row.language == language) info = &row;
    // ASSERT leaves only this function: the test is marked failed but goes on with the record
    // unchanged.
    ASSERT_NE(info, nullptr) << recordClass;
    const std::filesystem::path file = data_ / "cache" / info->savedName;
    // The row's encry flag is used for reading here and for writing below, so the file keeps the
    // form in which it was read. A null result means no record could be loaded, and the edit then
    // starts from a default one.
    std::shared_ptr<T> record = SerializeHelper::DeserializeJson<T>(file.string(), info->encry);
    if (!record) record = std::make_shared<T>();
    edit(*record);
    // The temporary stream closes at the end of this statement, so the whole record is on disk
    // before a later Run starts. Truncating keeps the tail of a longer old body from surviving.
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        << SerializeHelper::MakeBody(*record, info->encry);
  }
  // A returning player at main level `level`.
  // newUnlock: the new players' unlock levels (star tasks at 25, stamps at 15).
  void ReturningPlayerAt(int32_t level, bool newUnlock = false) {
    // The play count is one behind the level, as the current level is not finished yet: level 15
    // is saved with 14 plays.
    Edit<MainGame::GameData>("GameData", MainGame::AllLanguage::Unknown,
                             [level, newUnlock](MainGame::GameData& game) {
                               game.playCount = level - 1;
                               game.activityNewUnlock = newUnlock;
                             });
    // The progress is edited in its English row, unlike the game data, which is catalogued under
    // Unknown.
    Edit<MainGame::SaveProgressData>("SaveProgressData", MainGame::AllLanguage::English,
                                     [level](MainGame::SaveProgressData& progress) {
                                       progress.levelNum = level;
                                       progress.unlockLevel = level;
                                     });
  }

  testsupport::TempDir dir_;
  // Built from dir_, so it must stay declared after it; members are initialized in declaration
  // order, and both are ready when the constructor body calls Run.
  std::filesystem::path data_ = dir_.path() / "data";
};

// The first dump catches the guide with the button lifted, the second shows it gone after that
// same button is clicked.
TEST_F(HomeGuideJourneyTest, ReachingLevelFifteenGuidesToTheDailyTasksAndATapDismissesIt) {
  ReturningPlayerAt(15);
  const std::vector<json> states =
      Run("wait 2\n"
          "DUMP\n"
          "click UIRoot/PanelRoot/HomePanel/SafeArea/Bottom/BottomMid/dailyTaskBtn\n"
          "wait 1\n"
          "DUMP\n");
  // The count is asserted before indexing, because reading past the end of the vector is
  // undefined. The is_object check does the same job for the fields below home.
  ASSERT_EQ(states.size(), 2u);
  ASSERT_TRUE(states[0]["home"].is_object()) << states[0]["panels"].dump();
  EXPECT_TRUE(states[0]["home"]["guide"]["showing"].get<bool>());
  EXPECT_EQ(states[0]["home"]["guide"]["lifted"], "dailyTaskBtn");
  EXPECT_FALSE(states[1]["home"]["guide"]["showing"].get<bool>());
}

// Same level as the test above; only the unlock flag differs, so the other lifted button is due to
// that flag.
TEST_F(HomeGuideJourneyTest, WithTheNewUnlockLevelsFifteenBringsTheStampsInstead) {
  ReturningPlayerAt(15, true);
  const std::vector<json> states = Run("wait 2\nDUMP\n");
  ASSERT_EQ(states.size(), 1u);
  ASSERT_TRUE(states[0]["home"].is_object());
  EXPECT_EQ(states[0]["home"]["guide"]["lifted"], "stampBtn");
}

TEST_F(HomeGuideJourneyTest, APetThatNeedsFeedingStartsEatingAtATap) {
  ReturningPlayerAt(3);
  Edit<MainGame::PetData>("PetData", MainGame::AllLanguage::Unknown, [](MainGame::PetData& pets) {
    pets.currentPetId = MainGame::PetTypeEnum::Hamster;
    pets.petCount[MainGame::PetTypeEnum::Hamster] = 1;
    pets.startEatGuided = pets.eatingGuided = true;
  });
  const std::vector<json> states =
      Run("wait 2\n"
          "DUMP\n"
          "click UIRoot/PanelRoot/HomePanel/SafeArea/+petGroup/+petStartEat\n"
          "wait 1\n"
          "DUMP\n");
  ASSERT_EQ(states.size(), 2u);
  ASSERT_TRUE(states[0]["home"].is_object());
  EXPECT_EQ(states[0]["home"]["pet"]["state"], "NeedFeed");
  EXPECT_EQ(states[1]["home"]["pet"]["state"], "Feeding");
  EXPECT_GT(states[1]["home"]["pet"]["leftSecs"].get<int>(), 0);
}

TEST_F(HomeGuideJourneyTest, AnEatingThatEndsWhileHomeIsOpenIsCollectedWithItsRewards) {
  ReturningPlayerAt(3);
  // Kept in a named local so that the row pointer taken from it does not refer into a destroyed
  // temporary.
  const MainGame::PetDataConfig::Dictionary table = MainGame::PetDataConfig::GetData();
  const MainGame::PetDataConfigClass* row = table.Find(MainGame::PetTypeEnum::Hamster);
  ASSERT_NE(row, nullptr);
  const int32_t eat = MainGame::PetRules::EatSeconds(1, *row);
  const std::vector<MainGame::PropItem> rewards = MainGame::PetRules::Rewards(1, *row);
  // The reward list may hold other props and more than one coin entry, so only the coins are
  // summed for the balance check at the end.
  int32_t rewardCoins = 0;
  for (const MainGame::PropItem& r : rewards)
    if (r.propEnum == MainGame::PropEnum::Coin) rewardCoins += r.count;
  const int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                          std::chrono::system_clock::now().time_since_epoch())
                          .count();
  // With an eating time of 60 s the start is now - 57000 + 2000, that is 55 s ago, which leaves 5
  // s: two for starting the program and three to be seen as Feeding. The LL keeps the product in
  // 64 bits.
  Edit<MainGame::PetData>("PetData", MainGame::AllLanguage::Unknown, [&](MainGame::PetData& pets) {
    pets.currentPetId = MainGame::PetTypeEnum::Hamster;
    pets.petCount[MainGame::PetTypeEnum::Hamster] = 1;
    pets.startEatGuided = pets.eatingGuided = true;
    pets.freeComplete = false;
    // Three seconds of eating left once the game has started.
    pets.startEatTime = now - (eat - 3) * 1000LL + 2000;
  });
  // The first dump has to come before the eating ends, so no wait precedes it; the 6 s wait then
  // outlasts the 5 s that were left.
  const std::vector<json> states =
      Run("DUMP\n"
          "wait 6\n"
          "DUMP\n"
          "click UIRoot/PanelRoot/HomePanel/SafeArea/+petGroup/+petEattingComplete/+collectBtn\n"
          "wait 1\n"
          "DUMP\n");
  ASSERT_EQ(states.size(), 3u);
  EXPECT_EQ(states[0]["home"]["pet"]["state"], "Feeding");
  EXPECT_EQ(states[1]["home"]["pet"]["state"], "FeedEnd");
  EXPECT_EQ(states[1]["home"]["pet"]["face"], "reward");
  EXPECT_EQ(states[2]["home"]["pet"]["state"], "NeedFeed");
  // Compared with the dump just before the click, so the player's starting coins do not matter.
  EXPECT_EQ(states[2]["props"]["coins"].get<int>(),
            states[1]["props"]["coins"].get<int>() + rewardCoins);
}

}  // namespace
}  // namespace apptest
