/*
 * These tests run the version manager's start-up pass against a saved record and check which test
 * groups, install times, reports and native calls come out. Start scripts the random values,
 * empties the recorded output, replaces the manager and runs the pass, so calling it twice acts
 * out two launches of one install. The record left by one start decides the next: an empty one
 * means a new player, a matching version an old player, and a lower version an upgrade. Draws are
 * compared against fixed borders, so a single scripted value is enough to predict each drawn
 * group.
 */
#include "flow/features/GameVersionMgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

#include "base/DebugLog.h"
#include "base/Random.h"
#include "flow/features/FunctionMgr.h"
#include "flow/shared/GameUtility.h"
#include "framework/extensions/DateHelper.h"
#include "framework/net/AndroidNativeHelper.h"
#include "framework/storage/CPlayerPrefs.h"
#include "tests/flow/shared/FlowFixture.h"

namespace MainGame {
namespace {

using base::DateTime;

// Hands out the scripted unit values in order; the last one repeats.
class ScriptedRandom : public base::Random {
 public:
  // At least one value is needed, because Value reads the front of the list without checking that
  // there is one.
  explicit ScriptedRandom(std::deque<float> values) : values_(std::move(values)) {}
  float Value() override {
    const float v = values_.front();
    // The last value stays in the list, so one scripted number serves any number of draws and a
    // test need not know how many there are.
    if (values_.size() > 1) values_.pop_front();
    ++draws;
    return v;
  }
  int draws = 0;

 private:
  std::deque<float> values_;
};

class GameVersionMgrTest : public testing::FlowFixture {
 protected:
  // The upgrade pass depends on whether hangman is unlocked, so the feature manager is renewed
  // too.
  GameVersionMgrTest() { FunctionMgr::ResetInstance(); }

  // One start of the app with these draws.
  GameVersionMgr& Start(std::deque<float> values = {0.5f}) {
    // A new source for each start sets the draw count back to 0, so draws counts that launch
    // alone.
    random_ = std::make_shared<ScriptedRandom>(std::move(values));
    // The scripted source is global for the length of this function and the former one returns at
    // its end. The test still holds random_ and can read its count afterwards.
    base::ScopedGlobalRandom scoped(random_);
    // Output is emptied before the pass, while the saved record is left alone. That is what lets a
    // second call behave as the next launch.
    reports.clear();
    rawReports.clear();
    flow_->calls.clear();
    GameVersionMgr& mgr = GameVersionMgr::ResetInstance();
    mgr.HandlerVersion();
    return mgr;
  }
  int32_t InstalledVersion() {
    return TesselFramework::AndroidNativeHelper::S().GetAppVersionCode();
  }
  bool Reported(const std::string& event) const {
    // The whole text has to match, including any parameters after the event name.
    return std::find(reports.begin(), reports.end(), event) != reports.end();
  }
  size_t CountReports(const std::string& prefix) const {
    // rfind with position 0 can match at the start of the text and nowhere else, so a prefix found
    // later in a report does not count.
    return static_cast<size_t>(std::count_if(reports.begin(), reports.end(),
                                             [&](auto& r) { return r.rfind(prefix, 0) == 0; }));
  }

  std::shared_ptr<ScriptedRandom> random_;
};

TEST_F(GameVersionMgrTest, ANewPlayerGetsTheNewPlayerGroupsAndNoMusic) {
  Start({0.9f});
  const GameData& d = gameData();
  EXPECT_EQ(d.appVersion, InstalledVersion());
  EXPECT_EQ(d.installTimeStamp, platform::Clock::NowUnixMs());
  EXPECT_EQ(d.lastOpenTimeStamp, platform::Clock::NowUnixMs());
  EXPECT_EQ(d.firstInstallTime, DateTime::Now());
  // Exactly two draws show that the groups expected to be 1 below are assigned, not drawn; a new
  // drawn test would change this number.
  EXPECT_EQ(random_->draws, 2);  // the word list and the fixed boards
  struct Expected {
    const char* name;
    int32_t value;
  };
  for (const Expected& e : {Expected{"coinRewardPosGroup2", d.coinRewardPosGroup2},
                            {"bgmOpenGroup", d.bgmOpenGroup},
                            {"inHotInterTestGroup", d.inHotInterTestGroup},
                            {"coinValueTestGroup", d.coinValueTestGroup},
                            {"showDcTimeTestGroup", d.showDcTimeTestGroup},
                            {"testProfileAndLeadBoardGroup", d.testProfileAndLeadBoardGroup},
                            {"testDailyLtvGroup", d.testDailyLtvGroup},
                            {"dcPlayOldDayTestGroup", d.dcPlayOldDayTestGroup},
                            {"homeUIAndAnimTestGroup", d.homeUIAndAnimTestGroup},
                            {"suitForAgeGroup2", d.suitForAgeGroup2},
                            {"boardCreateTestGroup", d.boardCreateTestGroup},
                            {"trLevelTestGroup", d.trLevelTestGroup},
                            {"notiClearTestGroup", d.notiClearTestGroup},
                            {"dictionaryTestGroup", d.dictionaryTestGroup},
                            {"backKeyGroup", d.backKeyGroup}}) {
    EXPECT_EQ(e.value, 1) << e.name;
  }
  EXPECT_EQ(d.coinVaultTestGroup, 0);
  // The range is split into quarters, and 0.9 lies in the last one, from 0.75 up, which is group
  // 4.
  EXPECT_EQ(d.wordTestGroup, 4);
  EXPECT_EQ(d.fixBoardGroup, 4);
  EXPECT_TRUE(d.bgSelectLevelCountShow);
  EXPECT_TRUE(d.activityNewUnlock);
  // -1 stands for a player who is not in the test. These tests depend on country or language, and
  // an English player without a matching country gets none of them.
  for (int32_t group : {d.interRuleTestGroup, d.interRuleTestGroup_us, d.offlineNoPlayTestGroup,
                        d.msWordListTestGroup, d.testBattaDeGroup, d.bgLevelTestGroup,
                        d.esEsLevelTest1Group, d.frLocalWordTestGroup}) {
    EXPECT_EQ(group, -1);
  }
  EXPECT_EQ(reports, (std::vector<std::string>{"first_open_language language=English",
                                               "TEST_FixedBoard_4"}));
  // The order is part of the expectation: the call that sends the notification group comes last,
  // from the pass that runs for all players.
  EXPECT_EQ(flow_->calls, (std::vector<std::string>{"native noti_test_clear=1", "music off",
                                                    "native noti_test_group=1"}));
}

// The large-UI home and its animations are given to every new player, not drawn: even the lowest
// draw, which would pick the first group of any drawn test, leaves the player in them. (The level
// complete screen of this group goes home by itself.)
TEST_F(GameVersionMgrTest, EveryNewPlayerGetsTheLargeUiHomeAndAnimations) {
  Start({0.f});
  EXPECT_EQ(random_->draws, 2);  // the word list and the fixed boards only
  EXPECT_TRUE(GameUtility::IsTestElderlyHome());
  EXPECT_TRUE(GameUtility::IsTestElderlyAnimation());
  EXPECT_TRUE(GameUtility::IsTestNewHomeAnim());
}

TEST_F(GameVersionMgrTest, AQuarterExactlyIsTheSecondWordAndBoardGroup) {
  // A draw equal to a border belongs to the upper group, so 0.25 gives 2 where anything lower
  // gives 1.
  Start({0.25f});
  EXPECT_EQ(gameData().wordTestGroup, 2);
  EXPECT_EQ(gameData().fixBoardGroup, 2);
  EXPECT_TRUE(Reported("TEST_FixedBoard_2"));
}

TEST_F(GameVersionMgrTest, InterstitialRuleGroupsByCountry) {
  struct Case {
    const char* country;
    float v;
    int32_t group, usGroup;
    const char* event;
  };
  // The two country sets have their own fields and borders. In the first, 0.8 is still group 1 and
  // 0.81 is group 2; in the US, 0.65 is group 1 and 0.66 is group 2. DE is in neither set, so both
  // fields stay -1 and no event is sent.
  for (const Case& c :
       {Case{"BR", 0.6f, 0, -1, "TEST_inter_rule_OLD"},
        Case{"MX", 0.8f, 1, -1, "TEST_inter_rule_NEW1"},
        Case{"ID", 0.81f, 2, -1, "TEST_inter_rule_NEW2"},
        Case{"US", 0.3f, -1, 0, "TEST_inter_rule_OLD"},
        Case{"US", 0.65f, -1, 1, "TEST_inter_rule_NEW1"},
        Case{"US", 0.66f, -1, 2, "TEST_inter_rule_NEW2"}, Case{"DE", 0.1f, -1, -1, nullptr}}) {
    StartRegistry();  // nothing was saved: a fresh record, a new player again
    flow_->country = c.country;
    Start({c.v});
    EXPECT_EQ(gameData().interRuleTestGroup, c.group) << c.country << " " << c.v;
    EXPECT_EQ(gameData().interRuleTestGroup_us, c.usGroup) << c.country << " " << c.v;
    // Counting by prefix also catches a second label for the same player, which a search for the
    // expected event would miss.
    EXPECT_EQ(CountReports("TEST_inter_rule_"), c.event ? 1u : 0u) << c.country;
    if (c.event) {
      EXPECT_TRUE(Reported(c.event)) << c.country;
    }
  }
}

TEST_F(GameVersionMgrTest, LanguageGroups) {
  struct Case {
    AllLanguage language;
    const char* country;
    // A pointer to member lets each row name the field it checks, so one loop covers tests that
    // are stored in different fields.
    int32_t GameData::*field;
    int32_t value;
  };
  // The same 0.6 serves every row, so the differences come from language and country. Indonesian
  // appears twice because it is left out of one test with 0 and put into another with 1, and
  // Spanish joins its test in CL but not in MX.
  for (const Case& c : {Case{AllLanguage::Turkish, "", &GameData::showDcTimeTestGroup, -1},
                        Case{AllLanguage::Indonesian, "", &GameData::showDcTimeTestGroup, 0},
                        Case{AllLanguage::Indonesian, "", &GameData::offlineNoPlayTestGroup, 1},
                        Case{AllLanguage::Thai, "", &GameData::showDcTimeTestGroup, 1},
                        Case{AllLanguage::Malaysia, "", &GameData::msWordListTestGroup, 1},
                        Case{AllLanguage::German, "", &GameData::testBattaDeGroup, 1},
                        Case{AllLanguage::Bulgarian, "", &GameData::bgLevelTestGroup, 1},
                        Case{AllLanguage::French, "", &GameData::frLocalWordTestGroup, 0},
                        Case{AllLanguage::Spanish, "CL", &GameData::esEsLevelTest1Group, 1},
                        Case{AllLanguage::Spanish, "MX", &GameData::esEsLevelTest1Group, -1}}) {
    // A new record is needed for each row, as groups are given to new players and the second row
    // would otherwise start as an old one.
    StartRegistry();
    SetLanguage(c.language);
    flow_->country = c.country;
    Start({0.6f});
    EXPECT_EQ(gameData().*c.field, c.value) << static_cast<int>(c.language);
  }
}

TEST_F(GameVersionMgrTest, TheNextStartIsAnOldPlayerWithoutUpgrade) {
  Start({0.4f});
  // One hour later is still the same calendar day, so the start must not count as a new day.
  platform::Clock::Advance(3'600'000);
  GameVersionMgr& mgr = Start({0.4f});
  // An old player on the same version keeps the saved groups. The 0.4 of the first start gave
  // group 2 in both tests, and the reports repeat it under the labels for old users.
  EXPECT_EQ(random_->draws, 0);
  EXPECT_FALSE(mgr.isNewDay);
  EXPECT_EQ(mgr.lastOpenDateTime, DateTime::Now().AddHours(-1));
  EXPECT_EQ(reports, (std::vector<std::string>{"TEST_WordListOu_2", "TEST_FixedBoardOu_2"}));
}

TEST_F(GameVersionMgrTest, AnOldPlayerWithoutAFixedBoardGroupReportsMinusOneEveryStart) {
  // Storing the installed version and a last open time by hand makes an old player who never went
  // through the new-player draws.
  gameData().SetAppVersion(InstalledVersion());
  gameData().SetLastOpenTime(platform::Clock::NowUnixMs());
  // The second round shows that reporting a missing group does not fill it in.
  for (int start = 0; start < 2; ++start) {
    Start();
    EXPECT_TRUE(Reported("TEST_FixedBoardOu_-1"));
    // The word list group has a default of 1, unlike the board group, whose unset value is -1.
    EXPECT_TRUE(Reported("TEST_WordListOu_1"));
  }
}

TEST_F(GameVersionMgrTest, TheFirstStartOfANewDayRefreshesTheRecordsAndLabelsThePlayer) {
  GameData& d = gameData();
  d.SetAppVersion(InstalledVersion());
  // From the morning of 1 March to this start gives lifecycle_days=9, and the last opening on the
  // evening of 9 March makes this the first start of a new day.
  d.SetInstallTime(platform::Clock::FromLocal(2026, 3, 1, 9));
  d.SetLastOpenTime(platform::Clock::FromLocal(2026, 3, 9, 22));
  ForAnalyseData& usage = registry_->GetAnalyseData();
  // Usage is stored by kind and day: kind 1 feeds the level count and kind 8 the coins. Both days
  // fall within the last seven, and kinds without data are still sent as 0.
  usage.AddUserDayData(1, DateTime::Today().AddDays(-1), 12);
  usage.AddUserDayData(8, DateTime::Today().AddDays(-3), 140);
  GameVersionMgr& mgr = Start();
  EXPECT_TRUE(mgr.isNewDay);
  EXPECT_EQ(usage.openDays, 1);
  EXPECT_EQ(flow_->calls,
            (std::vector<std::string>{
                "user_label days7_levels=12 days7_reward_ad_prepare=0 days7_reward_ad_show=0 "
                "days7_search=0 days7_hint=0 days7_shuffle=0 days7_tips=0 days7_coins=140 "
                "lifecycle_days=9 activity_days=1",
                "native noti_test_group=1"}));
}

TEST_F(GameVersionMgrTest, SecondDayEventsAreSentOnceOnTheirDay) {
  // The milestone events of one start, with their services; each is sent once per install.
  auto milestones = [this] {
    std::vector<std::string> seen;
    for (const auto& r : rawReports) {
      if (r.eventName != "day_2_open" && r.eventName != "second_day_retention") continue;
      // The single flag asks for one sending per install, so repeated starts on the same day do
      // not need a check of their own here.
      EXPECT_TRUE(r.single) << r.eventName;
      seen.push_back(r.eventName + " " + std::to_string(static_cast<int>(r.plat)));
    }
    return seen;
  };
  // The early install hour matters: 30 hours later is the next calendar day, and 49 hours later is
  // past the second day by date and by hours.
  SetNow(2026, 3, 9, 6);
  Start();
  EXPECT_TRUE(milestones().empty());
  SetNow(2026, 3, 10, 12);  // the next day, 30 hours after the install
  Start();
  // Each milestone goes to two services, hence the two entries per event.
  EXPECT_EQ(milestones(),
            (std::vector<std::string>{"day_2_open 1", "day_2_open 2", "second_day_retention 1",
                                      "second_day_retention 2"}));
  SetNow(2026, 3, 11, 7);  // 49 hours
  Start();
  EXPECT_TRUE(milestones().empty());
}

TEST_F(GameVersionMgrTest, AnUpgradeMovesOldDataAndDrawsTheOldPlayerGroups) {
  GameData& d = gameData();
  // A stored version below the installed one is what sets off the upgrade.
  d.SetAppVersion(7);
  d.SetLastOpenTime(platform::Clock::NowUnixMs());
  d.installTime = "2020-05-17T08:30:00";
  // Progress is placed in the old location, while the level record's own copy is emptied below.
  // Finding 42 and 9 there afterwards proves that they were moved.
  d.unlockLevel = 42;
  d.saveLevelProgress = std::make_shared<Model::LevelProgress>();
  d.saveLevelProgress->level = 42;
  d.findExtraWordCount = 9;
  d.ouCoinRewardGroup = 0;
  d.coinVaultTestGroup = 1;
  // Both hangman groups start at 1 so that the later 0 can be seen to come from the upgrade.
  d.hangmanTestGroup = 1;
  d.ou_hangmanTestGroup = 1;
  SetLanguage(AllLanguage::French);
  // The old list holds plain ids with a repeat. Four entries end as two full themes in getThemes,
  // and the old list is left empty.
  registry_->GetDcData().rewardThemes = {8, 9, 8, 3};
  registry_->GetLevelData().saveLevelProgress.reset();

  // Every draw of this pass returns 0.7, so each group below shows on which side of its own border
  // that value falls.
  Start({0.7f});
  // The upgrade is announced before any other call of the pass, with both versions in quotes.
  EXPECT_EQ(flow_->calls.front(),
            "old_user_upgrade old=\"7\" new=\"" + std::to_string(InstalledVersion()) + "\"");
  const SaveProgressData& level = registry_->GetLevelData();
  EXPECT_EQ(level.unlockLevel, 42);
  EXPECT_EQ(level.findExtraWordCount, 9);
  ASSERT_TRUE(level.saveLevelProgress);
  EXPECT_EQ(level.saveLevelProgress->level, 42);
  EXPECT_EQ(d.GetInstallTime(), DateTime(2020, 5, 17, 8, 30, 0));
  const DCData& challenge = registry_->GetDcData();
  EXPECT_TRUE(challenge.rewardThemes.empty());
  // The size is asserted, not just expected, because the next lines index into the list.
  ASSERT_EQ(challenge.getThemes.size(), 2u);
  EXPECT_EQ(challenge.getThemes[0].background, "bg_aurora");
  EXPECT_EQ(challenge.getThemes[1].id, 202209);

  EXPECT_EQ(d.ou_coinRewardPosGroup2, 1);
  EXPECT_EQ(d.ou_rewShowTestGroup, 0);     // 0.7 is still the control group
  EXPECT_EQ(d.coinValueTestGroup, -1);     // French: not moved to coin group 2
  EXPECT_EQ(d.testFrOldLevelGroup, 0);     // 0.7 < 0.8
  EXPECT_EQ(d.oldUserSuitForAgeGroup, 1);  // 0.7 is not below 0.7
  EXPECT_EQ(d.ouCoinRewardNewGroup, 1);    // 0.5 <= 0.7 < 0.75
  EXPECT_EQ(d.hangmanTestGroup, 0);        // hangman is not unlocked
  EXPECT_EQ(d.ou_hangmanTestGroup, 0);
  for (const char* event : {"TEST_RewShowou_OLD", "TEST_WordListOldUser_Fr_Old",
                            "TEST_olduser_suit_for_aging_NEW", "TEST_OU_coin_reward1_NEW1"}) {
    EXPECT_TRUE(Reported(event)) << event;
  }
  EXPECT_NE(std::find(flow_->calls.begin(), flow_->calls.end(), "up new tour"), flow_->calls.end());
  EXPECT_NE(std::find(flow_->calls.begin(), flow_->calls.end(), "clear only_12_and_20"),
            flow_->calls.end());
}

TEST_F(GameVersionMgrTest, TheInstallTimeComesFromTheFirstSourcePresent) {
  struct Case {
    const char* firstOpen;  // preference text
    int64_t prefInstall;    // enciphered preference
    const char* legacy;     // the record's old text; null for none
    DateTime expected;
  };
  // The results are compared to the millisecond, so this relies on the clock standing still while
  // the loop runs.
  const DateTime now = DateTime::Now();
  // Each source is tried once the ones before it are empty: the preference text, then the
  // preference number, then the record's old text, then the current time. The first row fills all
  // three and the text wins. A missing, empty or unreadable old text all lead to the current time.
  for (const Case& c :
       {Case{"2021-01-02T03:04:05", 0, "2020-01-01", DateTime(2021, 1, 2, 3, 4, 5)},
        Case{"", 1'600'000'000'000, "2020-01-01",
             DateTime::FromUnixTimeMilliseconds(1'600'000'000'000).ToLocalTime()},
        Case{"", 0, nullptr, now}, Case{"", 0, "", now}, Case{"", 0, "not a date", now},
        Case{"", 0, "3/4/2022 10:00:00", DateTime(2022, 3, 4, 10, 0, 0)}}) {
    prefs().SetString("first_open_time", c.firstOpen);
    Utility::CPlayerPrefs::SetLong("game_install_time", c.prefInstall);
    GameData& d = gameData();
    // Version 1 makes every round an upgrade, and the install time of -1 below wipes what the
    // round before has stored.
    d.SetAppVersion(1);
    d.SetLastOpenTime(platform::Clock::NowUnixMs());
    d.SetInstallTime(-1);
    // The old text is optional, so no text and empty text are separate cases and both are tried.
    d.installTime = c.legacy ? std::optional<std::string>(c.legacy) : std::nullopt;
    Start();
    EXPECT_EQ(d.installTimeStamp, TesselFramework::DateHelper::GetTimeStampMil(c.expected))
        << (c.legacy ? c.legacy : "none");
  }
}

TEST_F(GameVersionMgrTest, AnErrorEndsItsPassOnly) {
  class Failing : public base::Random {
   public:
    float Value() override { throw std::runtime_error("no draws"); }
  };
  base::ScopedLogCapture capture;
  {
    // The failing source is set up without Start, since that would replace it with scripted
    // values. It throws on the first draw, which is the word list.
    base::ScopedGlobalRandom scoped(std::make_shared<Failing>());
    GameVersionMgr::ResetInstance().HandlerVersion();  // a new player: the first draw fails
  }
  EXPECT_TRUE(capture.Contains("handle new user error:no draws"));
  EXPECT_EQ(gameData().wordTestGroup, 1);                      // not drawn
  // An error is caught inside its pass, so the pass for all players still runs, and its call comes
  // last.
  EXPECT_EQ(flow_->calls.back(), "native noti_test_group=1");  // the all-player pass ran
  // The version is stored in spite of the error, so the next start does not take the player for a
  // new one.
  EXPECT_EQ(gameData().appVersion, InstalledVersion());
}

TEST_F(GameVersionMgrTest, TheWordGroupIsReportedOncePerInstall) {
  struct Case {
    int32_t group;
    const char* event;
  };
  // Group 0 has a name of its own, 3 is put into the usual name, and 7 lies outside the known
  // groups and sends nothing.
  for (const Case& c :
       {Case{0, "word_list_divide_0"}, Case{3, "TEST_WordList_3"}, Case{7, nullptr}}) {
    rawReports.clear();
    gameData().wordTestGroup = c.group;
    GameVersionMgr::S().ReportWordGroup();
    if (!c.event) {
      EXPECT_TRUE(rawReports.empty());
      // A group without an event ends its round here, as there is no report to index.
      continue;
    }
    ASSERT_EQ(rawReports.size(), 1u);
    EXPECT_EQ(rawReports[0].eventName, c.event);
    EXPECT_TRUE(rawReports[0].single);
  }
}

}  // namespace
}  // namespace MainGame
