/*
 * Checks which analytics reports a level win and the side features ask for, and in which order.
 * The fixture gives EventReportMgr a small event table and a reporter that turns each report into
 * one line of text. Calls to GameReportEvents pass through EventReportMgr into that reporter, and
 * the tests compare the collected lines. The list grows across calls, so a test that runs several
 * cases clears it before each one.
 */
#include "services/GameReportEvents.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/DebugLog.h"
#include "platform/Settings.h"
#include "services/EventReportMgr.h"
#include "tests/services/AnalyticsTestFixture.h"

namespace MainGame {
namespace {

// What the game asked for: "name@service" (1 analytics, 2 social, 3 attribution), "!" once-only.
class GameReportEventsTest : public testing::AnalyticsTest {
 protected:
  // Table, token overrides and reporter are all in place before a test body runs, since the routes
  // and tokens decide which lines a milestone produces.
  GameReportEventsTest() {
    // The table rows these milestones name (each with a token and the services [1, 2]).
    static const std::set<std::string> kRows = {"Level_3Day_15",
                                                "Level_7Day_20",
                                                "User_pass_level_1300",
                                                "D0_pass_level_40",
                                                "Combine_3day15_3dayTop30",
                                                "Combine_3day25_3dayTop30",
                                                "Combine_3day25_3dayTop40"};
    // The row set is static, so this callback needs no capture and stays valid after the
    // constructor returns. The token is "t_" plus four letters of the name: "Level_3Day_15" and
    // "Level_7Day_20" both give "t_Leve", and the @1 and @2 lines that follow tell them apart.
    EventReportMgr::S().SetEventTable(
        [](std::string_view name) -> std::optional<EventReportMgr::EventRoute> {
          if (!kRows.contains(std::string(name))) return std::nullopt;
          return EventReportMgr::EventRoute{"t_" + std::string(name).substr(0, 4), {1, 2}};
        });
    // These names have no table row; their tokens come from settings, so "k_" marks a token found
    // there and "t_" one found in the table.
    for (const char* milestone :
         {"game_succeed_level_10", "pass_ten_levels_with_two_inters", "adjust_D3_pass_level_15"})
      platform::Settings::SetOverride(std::string("attribution.tokens.") + milestone,
                                      std::string("k_") + milestone);
    // SetReporter hands back the reporter it replaces, which is kept for the destructor to
    // restore.
    previous_ = EventReportMgr::SetReporter([this](const EventReportMgr::Report& r) {
      std::string line = r.eventName + "@" + std::to_string(static_cast<int>(r.plat));
      for (const auto& [k, v] : r.params)
        line += " " + k + "=" + v;
      // The once-only mark goes after the parameters, at the very end of the line.
      asked.push_back(line + (r.single ? "!" : ""));
    });
  }
  // The installed lambda captures this and the reporter slot is static, so it must be swapped out
  // before the fixture is gone.
  ~GameReportEventsTest() override { EventReportMgr::SetReporter(std::move(previous_)); }

  // Hours and day index are passed separately, so a case can sit on the edge of one limit without
  // touching the other.
  static GameReportEvents::WinFacts Win(int32_t level, double hours, int32_t day, int32_t count) {
    GameReportEvents::WinFacts facts;
    facts.level = level;
    facts.hoursSinceInstall = hours;
    facts.dayIndex = day;
    facts.playCount = count;
    return facts;
  }
  // The whole level win, as the level-clean step reports it.
  static void Won(const GameReportEvents::WinFacts& facts) {
    GameReportEvents::TryTrackLevelSucceedEvent(facts);
    GameReportEvents::TryTrack3DayLevelSucceedEvent(facts);
  }

  std::vector<std::string> asked;
  EventReportMgr::Reporter previous_;
};

TEST_F(GameReportEventsTest, TheDayZeroMilestonesOfLevelTen) {
  // Ten levels on day 0, three hours after the install. Each milestone gives three lines: its
  // token to 3, then its name to 1 and to 2.
  GameReportEvents::WinFacts facts = Win(10, 3, 0, 10);
  // Two ads bring in the second milestone. The same win without this count reports just the
  // level-ten lines, as the level win test further down shows.
  facts.interAdCount = 2;
  Won(facts);
  EXPECT_EQ(asked, (std::vector<std::string>{
                       "k_game_succeed_level_10@3", "game_succeed_level_10@1",
                       "game_succeed_level_10@2", "k_pass_ten_levels_with_two_inters@3",
                       "pass_ten_levels_with_two_inters@1", "pass_ten_levels_with_two_inters@2"}));
}

TEST_F(GameReportEventsTest, WinsByLevelDayAndPlayCount) {
  struct Case {
    GameReportEvents::WinFacts facts;
    std::vector<std::string> asked;
  };
  // The day-0 event follows the level: level 40 with play count 41 reports 40, and hour 24 still
  // counts though the day index is 1. The 3Day and 7Day events follow the play count: level 16
  // with count 15 reports 15. Days 0 to 2 fit the three-day window and day 6 the seven-day one;
  // days 3 and 7 fall outside. D3_pass_level_15 has no table row, so its @3 line comes last, under
  // the token of the separate adjust_ name.
  const Case cases[] = {
      {Win(5, 25, 1, 5), {}},  // past the first day: no day-0 event
      {Win(5, -1, 0, 5), {}},  // a clock set back before the install
      {Win(40, 24, 1, 41), {"t_D0_p@3", "D0_pass_level_40@1", "D0_pass_level_40@2"}},
      {Win(16, 30, 2, 15),
       {"t_Leve@3", "Level_3Day_15@1", "Level_3Day_15@2", "D3_pass_level_15@1!",
        "D3_pass_level_15@2!", "k_adjust_D3_pass_level_15@3!"}},
      {Win(16, 80, 3, 15), {}},
      {Win(30, 200, 6, 20), {"t_Leve@3", "Level_7Day_20@1", "Level_7Day_20@2"}},
      {Win(30, 200, 7, 20), {}},
      {Win(1300, 900, 40, 1300), {"t_User@3", "User_pass_level_1300@1", "User_pass_level_1300@2"}},
      {Win(650, 900, 40, 650), {}},
  };
  for (const Case& c : cases) {
    asked.clear();
    // A new capture for each case keeps the log of an earlier win out of the check below.
    base::ScopedLogCapture capture;
    Won(c.facts);
    EXPECT_EQ(asked, c.asked) << c.facts.level << " day " << c.facts.dayIndex;
    // Day 3 is the first day past the three-day window; the later days are not checked for this
    // message.
    if (c.facts.dayIndex == 3) {
      EXPECT_TRUE(capture.Contains("[EventLog]: 超过三天"));
    }
  }
}

// A lifetime value of 5.0 passes the thresholds of tiers 30, 40 and 50. For 25 levels the table
// has rows for 30 and 40 but none for 50, so the report falls back to 40. For 15 levels there is
// just the row for 30.
TEST_F(GameReportEventsTest, TheRevenueCombinationReportsTheGreatestTierThatHasAnEvent) {
  struct Case {
    int32_t passLevel;
    double lifeTimeValue;
    std::vector<std::string> asked;
  };
  // Thresholds 30: 1.0, 40: 2.0, 50: 3.0.
  const Case cases[] = {
      {25, 5.0, {"t_Comb@3!", "Combine_3day25_3dayTop40@1!", "Combine_3day25_3dayTop40@2!"}},
      {15, 5.0, {"t_Comb@3!", "Combine_3day15_3dayTop30@1!", "Combine_3day15_3dayTop30@2!"}},
      {25, 1.0, {}},  // not strictly above the lowest threshold
      {22, 5.0, {}},  // no row of these
  };
  for (const Case& c : cases) {
    GameReportEvents::WinFacts facts = Win(1, 1, 0, c.passLevel);
    facts.lifeTimeValue = c.lifeTimeValue;
    // For example, tier 40 gives (40 - 20) / 10 = 2.0. The value 1.0 equals the threshold of tier
    // 30 and does not exceed it, so that case reports nothing.
    facts.threshold03 = [](int32_t tier) { return (tier - 20) / 10.0; };
    asked.clear();
    GameReportEvents::TryCheckReportDaily03Revenue(c.passLevel, facts);
    EXPECT_EQ(asked, c.asked) << c.passLevel << " " << c.lifeTimeValue;
  }
  GameReportEvents::WinFacts unset = Win(1, 1, 0, 25);
  unset.lifeTimeValue = 5;
  // A negative threshold means none is set. A bare comparison would let 5 pass -1, so this checks
  // that such tiers are skipped.
  unset.threshold03 = [](int32_t) { return -1.0; };
  asked.clear();
  GameReportEvents::TryCheckReportDaily03Revenue(25, unset);
  EXPECT_TRUE(asked.empty());
}

TEST_F(GameReportEventsTest, TheLevelWinEventComesBeforeItsMilestones) {
  // The inter ad count is left alone, so one milestone follows: one win event plus three lines
  // makes four.
  GameReportEvents::WinFacts facts = Win(10, 3, 0, 10);
  facts.uniqueId = 77;
  facts.errorCount = 2;
  facts.timeMs = 41250;
  facts.coins = 350;
  facts.totalFreeDegree = 31;
  facts.shuffleUse = 1;
  facts.languageCode = "es";
  facts.shuffle = 3;
  facts.search = 2;
  facts.tips = 1;
  // The parameters are joined in the order they were sent, so the comparison fixes their order as
  // well as their values.
  const std::string succeed =
      "game_succeed@1 level=10 uniqueId=77 error_count=2 coins=350 time=41250 totalfreedegree=31 "
      "shuffleuse=1 gamelan=es alllevel=10 shuffle=3 search=2 tips=1";
  GameReportEvents::LogWinGameEvent(facts);
  ASSERT_EQ(asked.size(), 4u);
  EXPECT_EQ(asked[0], succeed);
  EXPECT_EQ(asked[1], "k_game_succeed_level_10@3");

  // A single level adds its own event, with the level's booster counts.
  asked.clear();
  // No hint count is given here, yet use_hint=0 is still expected in the event.
  facts.singleLevel = GameReportEvents::SingleLevelFacts{
      .languageCode = "es", .group = 3, .key = "a7", .useSearch = 1, .useTip = 2, .useShuffle = 1};
  // The single-level event goes between the win event and the milestones: 1 + 1 + 3 = 5. The
  // level-ten milestone is reported again for the same facts, as it is not a once-only event.
  GameReportEvents::LogWinGameEvent(facts);
  ASSERT_EQ(asked.size(), 5u);
  EXPECT_EQ(asked[0], succeed);
  EXPECT_EQ(asked[1],
            "game_success1@1 language=es level=10 group=3 key=a7 time=41250 use_search=1 "
            "use_hint=0 use_tip=2 use_shuffle=1");
  EXPECT_EQ(asked[2], "k_game_succeed_level_10@3");
}

TEST_F(GameReportEventsTest, TheNetworkStateMilestoneNeedsTheInstallDayLevelEightAndTheNetwork) {
  // With a token set, a passing case sends three lines; the token accounts for the @3 one.
  platform::Settings::SetOverride("attribution.tokens.game_pass_level_eight_with_net",
                                  std::string("k_net"));
  struct Case {
    bool installDay;
    int32_t level;
    bool offlineIn8Min;
    size_t sent;
  };
  // Each refused case changes one fact of the passing case, so every condition is shown to be
  // needed by itself.
  for (const Case& c : {Case{true, 8, true, 3}, Case{false, 8, true, 0}, Case{true, 9, true, 0},
                        Case{true, 8, false, 0}}) {
    asked.clear();
    GameReportEvents::ReportUserNetState(c.installDay, c.level, c.offlineIn8Min);
    EXPECT_EQ(asked.size(), c.sent) << c.installDay << " " << c.level << " " << c.offlineIn8Min;
  }
  // The list is not cleared here: the last case of the loop cleared it and sent nothing, so it is
  // empty. Keep a refused case last if cases are added.
  GameReportEvents::ReportUserNetState(true, 8, true);
  EXPECT_EQ(asked, (std::vector<std::string>{"k_net@3", "game_pass_level_eight_with_net@1",
                                             "game_pass_level_eight_with_net@2"}));
}

TEST_F(GameReportEventsTest, TheChallengeWinAndTheBeeBuilder) {
  // LogWinDCGameEvent takes no date, so the expected month and day are built from today's.
  const base::DateTime today = base::DateTime::Today();
  GameReportEvents::LogWinDCGameEvent(3, 90000);
  // GetPropBeeLogParam just builds the parameters; the report is made by handing them to
  // ReportEvent.
  EventReportMgr::S().ReportEvent("prop_bee_get", GameReportEvents::GetPropBeeLogParam(2, 14));
  EXPECT_EQ(asked, (std::vector<std::string>{
                       "DC_game_succeed@1 month=" + std::to_string(today.Month()) +
                           " day=" + std::to_string(today.Day()) + " error_count=3 time=90000",
                       "prop_bee_get@1 num=2 level=14"}));
}

TEST_F(GameReportEventsTest, TheSideFeaturesAndAchievementsEvents) {
  // The second argument counts from zero and the reported level from one: 0 becomes lv=1, and 2
  // becomes lv=3 in the next call.
  GameReportEvents::ReportAchieveFinish(211, 0);
  GameReportEvents::ReportAchieveCollect(200, 2);
  GameReportEvents::ReportAchieveFinish(212, 0);  // no such achievement
  // The 2 given here does not appear in the event, whereas the reward ad's number is sent as
  // ad_prepare. The stage below is sent unchanged, with no one added.
  GameReportEvents::ReportEventInterAd("search", 2);
  GameReportEvents::ReportEventRewardAd("search", 0);
  GameReportEvents::ReportEventStageFinish("ChristmasPet", 3);
  EXPECT_EQ(asked,
            (std::vector<std::string>{"finish_fb_sign@1 lv=1", "collect_play_days@1 lv=3",
                                      "event_ad@1 event_name=search ad_type=inter",
                                      "event_ad@1 event_name=search ad_type=reward ad_prepare=0",
                                      "event_stage_finish@1 event_name=ChristmasPet stage=3"}));
}

}  // namespace
}  // namespace MainGame
