/*
 * Checks the main player record through the registry that loads it: a new record, an old file, the
 * day change and single operations. A test that needs a save file or listeners sets them up first,
 * because StartRegistry loads the record and runs its fix-ups at once. The tests then change the
 * live record by reference and read back its fields, the events sent and what the recording host
 * was asked. Time comes from the manual clock, so day counts are exact.
 */
#include "playerdata/GameData.h"

#include <gtest/gtest.h>

#include "base/DebugLog.h"
#include "framework/extensions/DateHelper.h"
#include "tests/playerdata/PlayerDataFixture.h"

namespace MainGame {
namespace {

constexpr int32_t kTicket = static_cast<int32_t>(PropEnum::Ticket);
constexpr int32_t kDefaultEffect = static_cast<int32_t>(PropEnum::DefaultEffect);

class GameDataTest : public testing::PlayerDataFixture {};

TEST_F(GameDataTest, ANewRecordHasItsDefaultsATicketAndTheDefaultEffect) {
  StartRegistry();
  const GameData& data = gameData();
  ASSERT_EQ(data.propsData.size(), 2u);
  EXPECT_EQ(data.propsData.at(kTicket).count, 1);
  EXPECT_EQ(data.propsData.at(kDefaultEffect).count, 1);
  EXPECT_FALSE(data.propsData.at(kTicket).subProp.has_value());
  EXPECT_EQ(data.curBlockEffectId, 43);
  EXPECT_EQ(data.canShowLocalAdIds, (std::vector<int32_t>{0, 1, 2, 3, 4}));
  EXPECT_EQ(data.wordTestGroup, 1);
  EXPECT_EQ(data.biddingTestGroup8, 1);
  EXPECT_EQ(data.coinValueTestGroup, -1);
  EXPECT_EQ(data.interAdTestLevel, 6);
  EXPECT_TRUE(data.isNotiOpen);
  EXPECT_TRUE(data.vibrationEnable);
  EXPECT_TRUE(data.isFirstSignIn);
  EXPECT_EQ(data.wordPassLevel, 1);
  EXPECT_EQ(data.oldWordPassLevel, 1);
  EXPECT_EQ(data.unlockLevel, 1);
  EXPECT_EQ(data.lastShowId, 1);
  EXPECT_EQ(data.propsBeeProgress, -1);
  EXPECT_EQ(data.installTimeStamp, -1);
  EXPECT_EQ(data.lastOpenTimeStamp, -1);
  EXPECT_EQ(data.firstInstallTime, base::DateTime::MinValue());
  EXPECT_FALSE(data.installTime.has_value());
  EXPECT_TRUE(data.isDirty());
  // Members absent from a file keep the constructor's values, null texts stay null.
  const std::string text = base::ToJson(GameData());
  EXPECT_NE(text.find("\"installTime\":null"), std::string::npos);
  // A bare constructor leaves the inventory empty, so the ticket and the default effect seen above
  // are added when the registry starts a new record.
  EXPECT_NE(text.find("\"propsData\":{}"), std::string::npos);
}

TEST_F(GameDataTest, ALegacyFileMovesItsCountsIntoTheInventory) {
  // The old counts lie in fields of their own; only entry 20, the ticket, is already in the
  // inventory. The file must exist before StartRegistry.
  WriteSaveFile("350535429", R"({"coins":250,"searchPropCount":2,"tipsPropCount":3,
      "propsBeeNums":4,"stickers":0,"curBlockEffectId":44,"wordPassLevel":0,
      "dcGuideShowed":true,"getBadges":["5_3","pumpkinPro_2","oops","x_1","7_y","9_4"],
      "propsData":{"20":{"count":2,"subProp":null,"lastGetTime":"0001-01-01T00:00:00"}}})");
  // The recorder and the log capture start before the registry, since what they check comes from
  // the load itself.
  testing::EventRecorder events;
  events.Listen({EventID::OnCoinRefresh, EventID::OnPropRefresh});
  base::ScopedLogCapture capture;
  TesselFramework::Log::set_CurLogFlag(TesselFramework::Log::ALL);
  StartRegistry();
  const GameData& data = gameData();
  EXPECT_EQ(props().GetPropCount(PropEnum::Coin), 250);
  EXPECT_EQ(props().GetPropCount(PropEnum::Search), 2);
  EXPECT_EQ(props().GetPropCount(PropEnum::Tip), 3);
  EXPECT_EQ(props().GetPropCount(PropEnum::Bee), 4);
  EXPECT_EQ(props().GetPropCount(PropEnum::Ticket), 2);  // a file record gets no new ticket
  EXPECT_EQ(data.coins, 0);
  EXPECT_EQ(data.searchPropCount, 0);
  EXPECT_EQ(data.tipsPropCount, 0);
  EXPECT_EQ(data.propsBeeNums, 0);
  EXPECT_EQ(data.allGetCoins, 250);
  // The other fix-ups ran although some badge texts do not read.
  EXPECT_EQ(data.wordPassLevel, 1);
  EXPECT_TRUE(data.dcUnlockTiped);
  EXPECT_EQ(data.curBlockEffectId, 44);
  // The default effect goes to new records; one read from a file keeps its own effect, here 44.
  EXPECT_FALSE(data.propsData.contains(kDefaultEffect));
  // Entries 5 and 9 come from "5_3" and "9_4", entry 6 from "pumpkinPro_2". The 9 stands after
  // three unreadable texts, so a bad text does not stop the rest. The number after the underscore
  // is not put into subProp.
  for (int32_t badgeProp : {5, 6, 9}) {
    ASSERT_TRUE(data.propsData.contains(badgeProp)) << badgeProp;
    EXPECT_EQ(data.propsData.at(badgeProp).subProp, std::vector<int32_t>());
  }
  // In "7_y" the first half reads and the second does not, and then no entry is made.
  EXPECT_FALSE(data.propsData.contains(7));
  EXPECT_TRUE(capture.Contains("game data load finish error:unreadable badge \"oops\""));
  // SetProp announces the moved counts: coins, search and tips.
  EXPECT_EQ(std::count(events.ids().begin(), events.ids().end(), EventID::OnCoinRefresh), 1);
}

TEST_F(GameDataTest, TheDayRefreshStartsTheDayAgain) {
  StartRegistry();
  GameData& data = gameData();
  data.dailyPlayCount = 5;
  data.dailyLtv = 1.5;
  data.todayPlayedDc = true;
  data.isFirstSignIn = false;
  data.AdRewardInGameCount = 2;
  data.lastNewDailyRewardPeriod = 0;
  // A cycle started 15 days ago is in period 2; an empty collected list keeps the period.
  data.newDailyRewardStartTimeStamp = platform::Clock::NowUnixMs() - 15 * 86'400'000LL;
  data.RefreshDataByDay();
  EXPECT_EQ(data.lastNewDailyRewardPeriod, 0);
  EXPECT_EQ(data.dailyPlayCount, 0);
  EXPECT_EQ(data.dailyLtv, 0);
  EXPECT_FALSE(data.todayPlayedDc);
  EXPECT_TRUE(data.isFirstSignIn);
  EXPECT_EQ(data.AdRewardInGameCount, 0);

  // With days collected, the refresh takes over the new period (15 / 7 = 2) and empties the list,
  // so days 0 and 1 can be collected again.
  data.newDailyRewardCollectedDayIndex = {0, 1};
  data.RefreshDataByDay();
  EXPECT_EQ(data.lastNewDailyRewardPeriod, 2);
  EXPECT_TRUE(data.newDailyRewardCollectedDayIndex.empty());
}

TEST_F(GameDataTest, DailyRewardDaysFollowTheCycleStart) {
  StartRegistry();
  GameData& data = gameData();
  EXPECT_EQ(data.GetNewDailyRewardDayIndex(), 0);
  EXPECT_EQ(data.GetCanCollectDailyRewards(), std::vector<int32_t>{0});
  EXPECT_FALSE(data.IsTodayHasCollectReward());

  // The extra minute puts the time inside day 3 instead of on its edge. Days 0 to 3 without the
  // collected 0 and 2 leave 1 and 3.
  data.newDailyRewardStartTimeStamp = platform::Clock::NowUnixMs() - 3 * 86'400'000LL - 60'000;
  data.newDailyRewardCollectedDayIndex = {0, 2};
  EXPECT_EQ(data.GetNewDailyRewardDayIndex(), 3);
  EXPECT_EQ(data.GetCanCollectDailyRewards(), (std::vector<int32_t>{1, 3}));
  // The cycle has seven days: 9 days are one period and 2 days over. The collected list still
  // holds 2, so today counts as collected.
  data.newDailyRewardStartTimeStamp = platform::Clock::NowUnixMs() - 9 * 86'400'000LL;
  EXPECT_EQ(data.GetNewDailyRewardDayIndex(), 2);
  EXPECT_EQ(data.GetNewDailyRewardPeriod(), 1);
  EXPECT_TRUE(data.IsTodayHasCollectReward());
  // A clock set back before the start.
  data.newDailyRewardStartTimeStamp = platform::Clock::NowUnixMs() + 2 * 86'400'000LL;
  // The index keeps the sign of the elapsed days and is not wrapped into the week, so no day from
  // 0 up to today is left to collect.
  EXPECT_EQ(data.GetNewDailyRewardDayIndex(), -2);
  EXPECT_TRUE(data.GetCanCollectDailyRewards().empty());
}

TEST_F(GameDataTest, PlayCountsMissionsSkinsAndTheWordPass) {
  StartRegistry();
  GameData& data = gameData();
  testing::EventRecorder events;
  events.Listen({EventID::OnLevelPass, EventID::OnVaultStateChange});

  data.AddPlayCount(2);
  EXPECT_EQ(data.playCount, 2);
  EXPECT_EQ(data.dailyPlayCount, 2);
  const auto& days = registry_->GetAnalyseData().userDayDic;
  ASSERT_EQ(days.size(), 1u);
  // The argument 2 goes into both play counts, while the day's analysis entry gains just one
  // passed level for the call.
  EXPECT_EQ(days.begin()->second.passLevels, 1);
  EXPECT_EQ(events.ids(), std::vector<EventID>{EventID::OnLevelPass});

  auto counters = [&] {
    return std::vector<int32_t>{
        data.findHorizontalCount,         data.findContainsACount,    data.findFiveCount,
        data.findVerticalWordCount,       data.findContainCWordCount, data.findStartHWordCount,
        data.findRepeatedLetterWordCount, data.findEndSWordCount,     data.find6LetterWordCount};
  };
  auto fill = [&] {
    data.RefreshFindHorizontalCount(1);
    data.RefreshFindContainsACount(1);
    data.RefreshFindFiveCount(1);
    data.RefreshFindVerticalWordCount(1);
    data.RefreshFindContainCWordCount(1);
    data.RefreshFindStartHWordCount(1);
    data.RefreshFindRepeatedLetterWordCount(1);
    data.RefreshFindEndWithSWordCount(1);
    data.RefreshFind6LetterWordCount(1);
  };
  fill();
  // Loop 4 clears the first three counters. The second fill makes them 1 and the other six 2; loop
  // 5 then clears the middle three, and loop 0 is stored but clears nothing.
  data.SetMissionLoop(4);
  EXPECT_EQ(counters(), (std::vector<int32_t>{0, 0, 0, 1, 1, 1, 1, 1, 1}));
  fill();
  data.SetMissionLoop(5);
  EXPECT_EQ(counters(), (std::vector<int32_t>{1, 1, 1, 0, 0, 0, 2, 2, 2}));
  data.SetMissionLoop(0);
  EXPECT_EQ(data.missionLoop, 0);
  EXPECT_EQ(counters(), (std::vector<int32_t>{1, 1, 1, 0, 0, 0, 2, 2, 2}));

  data.SetBlockSkinId(5);
  data.SetBlockSkinId(13);
  data.SetBlockSkinId(0);
  EXPECT_EQ(host_->reports, (std::vector<std::string>{"equip_Wizard_Hat", "equip_Classic"}));
  EXPECT_EQ(data.blockSkinId, 0);

  host_->reports.clear();
  // With the pass at level 3, a free reward is still open after 1 and 2 are claimed. Claiming 3
  // twice reports it once, and the bonus claim has its own event.
  data.wordPassLevel = 3;
  data.AddFinishWordPassLevel(1);
  data.AddFinishWordPassLevel(2);
  EXPECT_TRUE(data.HasNotFinishFreeReward());
  data.AddFinishWordPassLevel(3);
  data.AddFinishWordPassLevel(3);
  data.AddFinishAdWordPassLevel(2);
  EXPECT_FALSE(data.HasNotFinishFreeReward());
  EXPECT_EQ(host_->reports,
            (std::vector<std::string>{
                "wordpass_free_reward_claim level=1", "wordpass_free_reward_claim level=2",
                "wordpass_free_reward_claim level=3", "wordpass_bonus_reward_claim level=2"}));

  data.vaultCoinCount = 120;
  // The 120 coins move to the life total, and the call counts as one draw.
  data.CleanVault();
  EXPECT_EQ(data.vaultCoinCount, 0);
  EXPECT_EQ(data.vaultLifeCoinCount, 120);
  EXPECT_EQ(data.vaultDrawCount, 1);
  EXPECT_EQ(events.ids().back(), EventID::OnVaultStateChange);
}

// Which operations mark the record dirty when they change nothing.
TEST_F(GameDataTest, OperationsMarkTheRecordDirtyByTheirRule) {
  StartRegistry();
  GameData& data = gameData();
  // The frame writes the new, dirty record, so the cases can start from a clean one.
  Frame();
  ASSERT_FALSE(data.isDirty());
  struct Case {
    const char* name;
    std::function<void()> run;
    bool dirty;
  };
  // The lambdas run in the loop below, after the set-up has brought the record to the state each
  // needs. The operations expected false leave it clean, while the last four mark it even though
  // the value stays the same.
  const Case cases[] = {
      {"HasGetBonusBee", [&] { data.HasGetBonusBee(); }, false},
      {"SetHasNewBadge unchanged", [&] { data.SetHasNewBadge(false); }, false},
      {"AddActivityBlockSkin owned", [&] { data.AddActivityBlockSkin(17); }, false},
      {"ShowLocalAd shown", [&] { data.ShowLocalAd(3); }, false},
      {"AddClaimRewardGame claimed", [&] { data.AddClaimRewardGame(8); }, false},
      {"AddBlockSkin owned", [&] { data.AddBlockSkin(4); }, false},
      {"RemoveProp absent", [&] { data.RemoveProp(77); }, false},
      {"SetNotPurchaseInTogoStore set", [&] { data.SetNotPurchaseInTogoStore(); }, false},
      {"ReportWord known", [&] { data.ReportWord(3, "CAT"); }, true},
      {"SetMissionStage", [&] { data.SetMissionStage(data.missionStage); }, true},
      {"Set_bgmOpenGroup", [&] { data.Set_bgmOpenGroup(data.bgmOpenGroup); }, true},
      {"ResetNewActivityBlockSkin", [&] { data.ResetNewActivityBlockSkin(); }, true},
  };
  // Put each in the state where it changes nothing.
  data.AddActivityBlockSkin(17);
  data.ShowLocalAd(3);
  data.AddClaimRewardGame(8);
  data.AddBlockSkin(4);
  data.SetNotPurchaseInTogoStore();
  data.ReportWord(3, "CAT");
  // The set-up itself dirties the record; without this reset the first case would fail.
  data.ResetDataDirty();
  for (const Case& c : cases) {
    c.run();
    EXPECT_EQ(data.isDirty(), c.dirty) << c.name;
    data.ResetDataDirty();
  }
  EXPECT_TRUE(data.hasGetBonusBee);
  // The repeated report of CAT marked the record but added no second entry.
  EXPECT_EQ(data.levelReportDic.at(3), std::vector<std::string>{"CAT"});
  EXPECT_TRUE(data.IsReportWord(3, "CAT"));
  EXPECT_FALSE(data.IsReportWord(4, "CAT"));
}

TEST_F(GameDataTest, NewBlockSkinsAndTheDailyChallengeTipReachTheirSubsystems) {
  StartRegistry();
  // The second call finds the skin owned and asks nothing of the host, hence a single "achieve 2"
  // and a single "task 9" below.
  gameData().AddBlockSkin(12);
  gameData().AddBlockSkin(12);
  EXPECT_EQ(gameData().gotBlockSkins, std::vector<int32_t>{12});
  gameData().SetDcUnlockTip();
  EXPECT_TRUE(gameData().dcUnlockTiped);
  EXPECT_EQ(host_->calls, (std::vector<std::string>{"achieve 2", "task 9 -1 -1", "dc open"}));
}

TEST_F(GameDataTest, TodaysRevenueStartsAgainAfterAnOpenOnAnotherDay) {
  StartRegistry();
  GameData& data = gameData();
  data.SetLastOpenTime(platform::Clock::NowUnixMs());
  data.AddDailyLtv(0.25);
  data.AddDailyLtv(0.5);
  EXPECT_DOUBLE_EQ(data.dailyLtv, 0.75);
  // With the last open one day back, the old sum is dropped before adding, so the result is 0.1
  // and not 0.85.
  data.SetLastOpenTime(platform::Clock::NowUnixMs() - 86'400'000LL);
  base::ScopedLogCapture capture;
  data.AddDailyLtv(0.1);
  EXPECT_DOUBLE_EQ(data.dailyLtv, 0.1);
  EXPECT_TRUE(capture.Contains("not today clean daily ltv"));

  data.SetBeeDate();
  EXPECT_TRUE(data.HasGetBeeToday());
  // The frame moves the clock on by 86,400 seconds, a whole day, so the stored bee date is no
  // longer today's.
  Frame(86'400.0);
  EXPECT_FALSE(data.HasGetBeeToday());
}

}  // namespace
}  // namespace MainGame
