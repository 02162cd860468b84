// The load fix-ups and day refreshes of the records that the registry holds for other features.
#include <gtest/gtest.h>

#include "base/DebugLog.h"
#include "tests/playerdata/PlayerDataFixture.h"

namespace MainGame {
namespace {

// Loading and repair happen in StartRegistry, so a test writes its save files before that call. A
// record without a file begins with its first-start values.
class RecordsTest : public testing::PlayerDataFixture {};

// Counters that lived in the stamp, daily task and Halloween records are added to the player's
// inventory. The old fields must end empty or 0, as an amount left there could be added again at
// the next load.
TEST_F(RecordsTest, OlderFilesMoveTheirCountersIntoTheInventory) {
  WriteSaveFile("stamp_sys", R"({"ticketCount":7,"diamondCount":3,"duplicates":0})");
  WriteSaveFile("user_dailytask", R"({"StarNums":12,"unlockBox1":true,"unlockBox":[],
      "AchieveStates":[{"Id":205,"Stage":2,"CompleteNum":31,"State":1}],
      "TaskStarBoxStates":[1,0,0,0,0,0,0,0,1]})");
  WriteSaveFile("halloween_data", R"({"getSkins":[17,18]})");
  StartRegistry();
  const StampSaveData& stamps = registry_->GetStampSaveData();
  EXPECT_EQ(props().GetPropCount(PropEnum::Ticket), 1 + 7);  // the new player's ticket, plus 7
  EXPECT_EQ(props().GetPropCount(PropEnum::Diamond), 3);
  EXPECT_EQ(stamps.ticketCount, 0);
  EXPECT_EQ(stamps.diamondCount, 0);
  EXPECT_EQ(stamps.firstStamp, true);
  EXPECT_EQ(stamps.newThemeUnlock, -1);

  const DailyTaskData& tasks = registry_->GetDailyTaskData();
  EXPECT_EQ(props().GetPropCount(PropEnum::Star), 12);
  EXPECT_EQ(tasks.StarNums, 0);
  // The single old flag unlockBox1 becomes the first of seven boxes, and the empty list is filled
  // up with false.
  EXPECT_EQ(tasks.unlockBox, (std::vector<bool>{true, false, false, false, false, false, false}));
  // Nine stored states are cut to seven, so the 1 in the ninth place is lost and the one in the
  // first place stays.
  EXPECT_EQ(tasks.TaskStarBoxStates, (std::vector<int32_t>{1, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(tasks.adBoxId, -1);
  // The file holds one achievement and the table has twelve rows. Loading adds the eleven missing
  // ones behind it and must not add 205 a second time.
  ASSERT_EQ(tasks.AchieveStates.size(), 12u);
  EXPECT_EQ(tasks.AchieveStates[0].Id, 205);  // kept, with its progress, before the added ones
  EXPECT_EQ(tasks.AchieveStates[0].CompleteNum, 31);
  EXPECT_EQ(tasks.AchieveStates[1].Id, 211);

  EXPECT_TRUE(registry_->GetHalloweenData().getSkins.empty());
  // The skins change owner: the Halloween list ends empty, and the player is told of something new
  // through the flag.
  EXPECT_EQ(gameData().gotActivityBlockSkins, (std::vector<int32_t>{17, 18}));
  EXPECT_TRUE(gameData().hasNewActivityBlockSkin);
}

TEST_F(RecordsTest, ANewDailyTaskRecordHasSevenBoxes) {
  StartRegistry();
  const DailyTaskData& tasks = registry_->GetDailyTaskData();
  // Round brackets make seven zeros; braces would make a list of the two numbers 7 and 0.
  EXPECT_EQ(tasks.TaskStarBoxStates, std::vector<int32_t>(7, 0));
  EXPECT_EQ(tasks.unlockBox, std::vector<bool>(7, false));
  EXPECT_FALSE(tasks.Unlocked);
  EXPECT_TRUE(tasks.TaskStarStates.empty());
  // One achievement per row of the achievement table, in its order.
  std::vector<int32_t> ids;
  for (const AchieveState& state : tasks.AchieveStates) {
    ids.push_back(state.Id);
    EXPECT_EQ(state.Stage + state.CompleteNum + state.State, 0);
  }
  // The table starts with 211, so ids are not in rising order and the list must be compared
  // unsorted.
  EXPECT_EQ(ids,
            (std::vector<int32_t>{211, 200, 201, 202, 203, 204, 205, 206, 207, 208, 209, 210}));
}

TEST_F(RecordsTest, UnlockedDailyTasksGetThePetTasksFromTheTenthRow) {
  std::string list;
  // Builds eleven tasks, 300 to 310, with a comma before each but the first, since JSON allows
  // none at the start of a list.
  for (int id = 300; id <= 310; ++id)
    list += (id == 300 ? "" : ",") + std::string(R"({"id":)") + std::to_string(id) + "}";
  WriteSaveFile("user_dailytask", R"({"Unlocked":true,"TaskStarStates":[)" + list + "]}");
  StartRegistry();
  std::vector<int32_t> ids;
  for (const TaskStarState& task : registry_->GetDailyTaskData().TaskStarStates)
    ids.push_back(task.id);
  // The first nine tasks, 300 to 308, keep their places. 313, 314 and 315 go in at index 9, and
  // the stored 309 and 310 move behind them without being lost.
  EXPECT_EQ(ids, (std::vector<int32_t>{300, 301, 302, 303, 304, 305, 306, 307, 308, 313, 314, 315,
                                       309, 310}));
}

TEST_F(RecordsTest, LevelRecordsRepairThemesAndLevelNumbers) {
  WriteSaveFile("es_level", R"({"currentTheme":{"id":3,"color":0},"levelNum":0,"realLevelNum":0,
      "unlockLevel":12,"saveLevelProgress":{"level":12,"words":["GATO"]}})");
  StartRegistry();
  const SaveProgressData& spanish = registry_->GetLevelDataByLan(AllLanguage::Spanish);
  // A level number of 0 is repaired to 12, which the file gives both as the unlocked level and as
  // the level of the saved progress.
  EXPECT_EQ(spanish.levelNum, 12);
  EXPECT_EQ(spanish.realLevelNum, 12);
  ASSERT_TRUE(spanish.currentTheme.has_value());
  // A stored colour of 0 is raised to 1, while the theme itself is kept.
  EXPECT_EQ(spanish.currentTheme->color, 1);
  EXPECT_EQ(spanish.passLevelTime, std::vector<int32_t>(4, 0));
  // No English file was written, so these are the values of a first start. The repair of the
  // Spanish record must leave them alone.
  const SaveProgressData& english = registry_->GetLevelDataByLan(AllLanguage::English);
  EXPECT_EQ(english.levelNum, 1);
  EXPECT_EQ(english.unlockLevel, 1);
  EXPECT_EQ(english.levelMode1, -1);
  EXPECT_EQ(english.curEnterLevelTimeTag, -1);
}

// 2026-03-10 is the tenth of the month.
TEST_F(RecordsTest, OlderDailyChallengeRecordsAreRepairedOnce) {
  WriteSaveFile("pl_dc", R"({"solved":false,"finishDays":[5,12,3],"rewards":[1,2,4],
      "coinUnlockDcProgress":[{"dcDate":"2026-03-03T00:00:00"},{"dcDate":"2026-02-05T00:00:00"},
      null,{"dcDate":"2026-03-12T00:00:00"}]})");
  WriteSaveFile("fr_dc", R"({"solved":true,"yearMonthDcData":{"202603":{"finishDays":[1,2],
      "rewards":[1]},"202602":{"finishDays":[9]}},"finishDays":[7]})");
  StartRegistry();
  const DCData& polish = registry_->GetDcDataByLan(AllLanguage::Polish);
  // The repair sets solved, which the file had as false.
  EXPECT_TRUE(polish.solved);
  EXPECT_EQ(polish.month, 3);
  EXPECT_EQ(polish.finishDays, std::vector<int32_t>{3});
  EXPECT_EQ(polish.rewards, (std::vector<int32_t>{1, 2}));
  // Of the four entries only 3 March is left. The February one, the null and 12 March, which is
  // later than today, are dropped.
  ASSERT_EQ(polish.coinUnlockDcProgress.size(), 1u);
  EXPECT_EQ(polish.coinUnlockDcProgress[0]->dcDate.Day(), 3);

  // The months used to be kept in one map. The entry for the current month, 202603, replaces the
  // stored finishDays of 7, and the map is then emptied, February included. A solved of true does
  // not hold this back.
  const DCData& french = registry_->GetDcDataByLan(AllLanguage::French);
  EXPECT_EQ(french.finishDays, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(french.rewards, std::vector<int32_t>{1});
  EXPECT_TRUE(french.yearMonthDcData->empty());

  DCData& english = registry_->GetDcDataByLan(AllLanguage::English);
  EXPECT_TRUE(english.solved);
  EXPECT_EQ(english.month, 3);
  english.finishDays = {4};
  english.dcLevelProgress = std::make_shared<Model::LevelProgress>();
  // Within the same month a day refresh drops the level in progress and keeps the finished days.
  english.RefreshDataByDay();
  EXPECT_EQ(english.dcLevelProgress, nullptr);
  EXPECT_EQ(english.finishDays, std::vector<int32_t>{4});
  // Setting the month back to February stands in for a change of month: the next refresh clears
  // the finished days and stores 3 again.
  english.month = 2;
  english.RefreshDataByDay();
  EXPECT_TRUE(english.finishDays.empty());
  EXPECT_EQ(english.month, 3);
}

TEST_F(RecordsTest, TheTournamentTableSharesThePlayersEntry) {
  WriteSaveFile("tournament", R"({"self":{"uuid":40,"badges":3,"name":"Me"}})");
  // The last argument writes the file as plain text, since the robots record is the one that is
  // not enciphered.
  WriteSaveFile("tournament_robots",
                R"({"rankUsers":[{"uuid":1,"refreshCount1":4},{"uuid":40,"badges":3}]})", false);
  StartRegistry();
  TournamentSaveData& tournament = registry_->GetTournamentSaveData();
  TournamentRobotSaveData& robots = registry_->GetTournamentRobotSaveData();
  ASSERT_TRUE(robots.rankUsers.has_value());
  // Both records must hold the same object, not equal copies. Loading matches the entries by uuid
  // 40, and the badges set through one side are then read through the other.
  EXPECT_EQ((*robots.rankUsers)[1], tournament.self);
  tournament.self->badges = 9;
  EXPECT_EQ((*robots.rankUsers)[1]->badges, 9);
  robots.RefreshDataByDay();
  EXPECT_EQ((*robots.rankUsers)[0]->refreshCount1, 0);

  // A new install: no week, no season, a fresh entry whose numbers are all 0.
  EXPECT_EQ(tournament.weekStartTimeStamp, -1);
  const TournamentSaveData fresh;
  EXPECT_EQ(fresh.preSeasonId, -1);
  EXPECT_EQ(fresh.self->crown, 0);
  EXPECT_EQ(fresh.startQuarterTime, base::DateTime(2023, 6, 1));
}

TEST_F(RecordsTest, TheLeaderboardFollowsThePlayersScore) {
  // The player and 49 opponents scoring 990, 980, ... 510.
  std::string users = R"({"userId":0,"score":10})";
  for (int i = 1; i < 50; ++i)
    users +=
        R"(,{"userId":)" + std::to_string(i) + R"(,"score":)" + std::to_string(1000 - 10 * i) + "}";
  WriteSaveFile("350535429", R"({"brillianceScore":100,"curBlockEffectId":43})");
  WriteSaveFile("usr_account", R"({"headImg":"head_sun"})");
  WriteSaveFile("usr_rk", R"({"unlocked":true,"rankUsers":[)" + users + "]}");
  StartRegistry();
  RankData& rank = registry_->GetRankData();
  ASSERT_NE(rank.GetSelfRankUserData(), nullptr);
  // The player's score comes from the game data record, so 100 replaces the 10 in the file. It is
  // below the lowest opponent's 510, hence rank 50.
  EXPECT_EQ(rank.GetSelfRankUserData()->score, 100);
  EXPECT_EQ(rank.GetSelfRankUserData()->headStr, "head_sun");
  EXPECT_EQ(rank.GetSelfRankUserData()->rank, 50);

  // The player at rank 50 freezes the board: nothing grows and the day's gain stays.
  gameData().RefreshBrillianceDelta(500);
  rank.RefreshDataByDay();
  EXPECT_EQ((*rank.rankUsers)[0]->score, 990);
  EXPECT_EQ(gameData().brillianceDeltaOneDay, 500);

  // Near the top, the first five grow by the gain minus 10, and the gain is spent.
  gameData().RefreshBrillianceScore(855);
  EXPECT_EQ(rank.GetSelfRankUserData()->score, 955);
  // Four opponents, with 990, 980, 970 and 960, are still ahead of 955. The gain is now 500 + 855
  // = 1355, so the leader grows by 1345 in the refresh below.
  EXPECT_EQ(rank.GetSelfRankUserData()->rank, 5);
  EXPECT_EQ(gameData().brillianceDeltaOneDay, 1355);
  // A fixed seed keeps the refresh repeatable; it must be in place before the call.
  base::ScopedGlobalRandom fixed(std::make_shared<base::Random>(3));
  rank.RefreshDataByDay();
  EXPECT_EQ(gameData().brillianceDeltaOneDay, 0);
  EXPECT_EQ((*rank.rankUsers)[0]->score, 990 + 1345);
  EXPECT_EQ((*rank.rankUsers)[0]->rank, 1);

  // A place in the top three counts once a day.
  host_->reports.clear();
  rank.todayTopThree = false;
  gameData().RefreshBrillianceScore(100000);
  // The second gain finds the player already in the top three, so neither the counter nor the
  // report may appear twice.
  gameData().RefreshBrillianceScore(1);
  EXPECT_EQ(rank.GetSelfRankUserData()->rank, 1);
  EXPECT_EQ(rank.topThreeCount, 1);
  EXPECT_EQ(host_->reports, std::vector<std::string>{"leaderboard_get_top_three"});
}

TEST_F(RecordsTest, SmallRecordsRepairAndRefresh) {
  WriteSaveFile("MainGame.ThxSaveData", R"({"guideStep":0,"botCount":3,"freeBot":false,
      "levelData":{"answer":[2,5,1],"curLayer":0,"bottomBots":[2],
      "layers":[{"slots":[5,0,0],"presets":[0,0,0]}]}})");
  WriteSaveFile("bid_ad_data", R"({"interRevenuesDic":{"2026-03-06T23:59:00":1.5,
      "2026-03-06T00:00:00":2.0,"2026-03-10T08:00:00":0.5}})");
  WriteSaveFile("2102946013", R"({"adRevenueReported":[true]})");
  StartRegistry();
  ThxSaveData& thx = *SaveDataMgr::Data<ThxSaveData>();
  EXPECT_EQ(thx.botCount, 8);
  // The single stored entry is filled up to three. The file has no fillIndex either, and loading
  // supplies one number per slot.
  EXPECT_EQ(thx.levelData->bottomBots, (std::vector<int32_t>{1, 2, 0}));
  EXPECT_EQ(thx.levelData->layers[0].fillIndex, (std::vector<int32_t>{0, 0, 2}));
  // The refresh gives back the free bot that the file had as used and sets the ad count to 2.
  thx.RefreshDataByDay();
  EXPECT_TRUE(thx.freeBot);
  EXPECT_EQ(thx.adCount, 2);

  const BidAdData& bids = registry_->GetBidAdData();
  // The entry from the start of 6 March is dropped and the one from 23:59 that day is kept, so the
  // age limit falls between them. The map is ordered by time, which makes 1.5 the first value.
  ASSERT_EQ(bids.interRevenuesDic.size(), 2u);
  EXPECT_EQ(bids.interRevenuesDic.begin()->second, 1.5);

  ForAnalyseData& analyse = registry_->GetAnalyseData();
  EXPECT_EQ(analyse.adRevenueReported, (std::vector<bool>{true, false, false}));
  // Twelve days go in and eleven stay: adding the last one pushes out 1 March, the oldest.
  for (int day = 0; day < 12; ++day)
    analyse.AddUserDayData(1, base::DateTime(2026, 3, 1 + day), 1);
  ASSERT_EQ(analyse.userDayDic.size(), 11u);
  EXPECT_EQ(analyse.userDayDic.begin()->first, base::DateTime(2026, 3, 2));
  analyse.AddUserDayCostCoin(25);
  analyse.AddUserDayCostCoin(25);
  // Costs of one day add up, 25 + 25 = 50, in the entry for today, which is among the days just
  // added.
  EXPECT_EQ(analyse.userDayDic.at(base::DateTime::Today()).userCostCoinCount, 50);

  AdData& ads = registry_->GetAdData();
  ads.dailyInterAdCount = 4;
  ads.interAdCount = 9;
  ads.RefreshDataByDay();
  // Only the daily counter starts again; interAdCount runs on across days.
  EXPECT_EQ(ads.dailyInterAdCount, 0);
  EXPECT_EQ(ads.interAdCount, 9);
}

}  // namespace
}  // namespace MainGame
