/*
 * These tests drive the feature manager through its unlock checks, its timers, its tester calls
 * and its events, then read the result back from the manager and from the saved feature record.
 * The fixture holds a new manager and a recorder of change events, so a test can count
 * announcements as well as look at states. A typical test sets a level or a test group, runs the
 * checks, moves the clock and asks again. Time comes from the platform clock, which a test shifts
 * by hand, so windows of a week are crossed at once and to the second.
 */
#include "flow/features/FunctionMgr.h"

#include <gtest/gtest.h>

#include <limits>

#include "framework/eventing/EnumEventSystem.h"
#include "framework/eventing/EventPayload.h"
#include "framework/extensions/DateHelper.h"
#include "tests/flow/shared/FlowFixture.h"

namespace MainGame {
namespace {

using F = FunctionMgr::FunctionEnum;
using T = FunctionMgr::FunctionUnlockType;
using base::DateTime;

class FunctionMgrTest : public testing::FlowFixture {
 protected:
  // The manager is a singleton, so it is replaced here; otherwise state it holds could carry over
  // from an earlier test. The recorder listens for one event, which makes the size of its list the
  // number of feature changes.
  FunctionMgrTest() : mgr_(FunctionMgr::ResetInstance()) {
    events_.Listen({EventID::FunctionChange});
  }

  // This writes the level into the record and runs no check, so a test must call a check
  // afterwards before an unlock can be seen.
  void SetLevel(int32_t level) { registry_->GetLevelData().levelNum = level; }
  FunctionData& data() { return registry_->GetFunctionData(); }
  // The checks of a new main level and of the home screen.
  void CheckAll() {
    // WordFind is left out of this list on purpose of the tests: the dictionary test depends on
    // these four kinds not unlocking that feature.
    for (T type : {T::Level, T::LevelLater, T::LimitTime, T::PlayTime})
      mgr_.CheckFunction(type);
  }
  size_t Changes() const { return events_.ids().size(); }

  FunctionMgr& mgr_;
  testing::EventRecorder events_;
};

TEST_F(FunctionMgrTest, FeaturesUnlockAtTheirLevels) {
  GameData& d = gameData();
  // These four groups are set so that a feature missing from the table below is held back by
  // something other than its test group, as word search is.
  d.ou_wordPassTestGroup = 1;
  d.ou_hiddentempleTestGroup = 1;
  d.ou_xmasPetTestGroup = 1;
  d.searchTestGroup = 1;
  struct Step {
    int32_t level;
    std::vector<F> newlyUnlocked;
  };
  // Each row lists what is new at its level. The rows must stay in rising order, because the
  // expected set grows from row to row.
  const Step steps[] = {
      {34, {}},
      {35, {F::Pet}},
      {40, {F::WordSkin, F::GardenMission}},  // no install time recorded: the level is enough
      {41, {F::CoinBank}},
      {60, {F::WordPass}},
      {66, {F::HiddenTemple}},  // hangman's gate is closed; word search never through checks
      {76, {F::XMas}},
  };
  std::set<F> unlocked;
  for (const Step& step : steps) {
    SetLevel(step.level);
    CheckAll();
    for (F feature : step.newlyUnlocked)
      unlocked.insert(feature);
    // All ids from 1 to 18 are compared with the expected set, so a feature that opens too early
    // fails here as surely as one that stays shut. Id 16 has no enum member and must simply read
    // as locked.
    for (int32_t id = 1; id <= 18; ++id) {
      const auto feature = static_cast<F>(id);
      EXPECT_EQ(mgr_.IsFunctionUnlock(feature), unlocked.contains(feature))
          << "feature " << id << " at level " << step.level;
    }
  }
  // The rows add up to 0 + 1 + 2 + 1 + 1 + 1 + 1 = 7. An exact match shows that checking again at
  // a higher level does not announce features that are already open.
  EXPECT_EQ(Changes(), 7u);
  EXPECT_FALSE(mgr_.IsFunctionUnlock(F::SearchGame));
  EXPECT_FALSE(mgr_.IsFunctionUnlock(F::Dictionary));
}

TEST_F(FunctionMgrTest, TheHangmanGroupReplacesTheHiddenTemple) {
  gameData().ou_hiddentempleTestGroup = 1;
  gameData().ou_hangmanTestGroup = 1;
  SetLevel(66);
  CheckAll();
  EXPECT_FALSE(mgr_.IsFunctionUnlock(F::HiddenTemple));
  EXPECT_TRUE(mgr_.IsFunctionActive(F::Hangman));
  // Unlocking also fills in the game's own language, taken from the player's current one; a later
  // test repeats this with Polish.
  EXPECT_EQ(registry_->GetData<HangManData>()->language, AllLanguage::English);
}

TEST_F(FunctionMgrTest, HangmanWaitsWhileTheHiddenTempleIsStillActive) {
  gameData().ou_hiddentempleTestGroup = 1;
  SetLevel(66);
  CheckAll();
  ASSERT_TRUE(mgr_.IsFunctionActive(F::HiddenTemple));
  gameData().ou_hangmanTestGroup = 1;  // drawn later
  CheckAll();
  EXPECT_FALSE(mgr_.IsFunctionUnlock(F::Hangman));
  // 168 hours of 3,600,000 ms make 604,800,000 ms, seven days. The LL suffix forces 64-bit
  // arithmetic, which longer spans need since an int ends near 24.8 days of milliseconds.
  platform::Clock::Advance(168LL * 3'600'000);  // the temple's week is over
  CheckAll();
  EXPECT_TRUE(mgr_.IsFunctionActive(F::Hangman));
}

TEST_F(FunctionMgrTest, WithoutItsGroupHangmanNeverUnlocks) {
  SetLevel(80);
  CheckAll();
  EXPECT_FALSE(mgr_.IsFunctionUnlock(F::Hangman));
  EXPECT_FALSE(mgr_.IsFunctionUnlock(F::HiddenTemple));  // its own gate is closed too
  EXPECT_FALSE(mgr_.IsFunctionUnlock(F::WordPass));
  EXPECT_FALSE(mgr_.IsFunctionUnlock(F::XMas));
}

TEST_F(FunctionMgrTest, TheDictionaryUnlocksAfterTheNextFoundWordFromLevel70) {
  SetLevel(70);
  CheckAll();
  EXPECT_FALSE(mgr_.IsFunctionUnlock(F::Dictionary));
  // Going back to 69 tests the level condition on its own: the right kind of check arrives, but
  // the level is one short.
  SetLevel(69);
  mgr_.CheckFunction(T::WordFind);
  EXPECT_FALSE(mgr_.IsFunctionUnlock(F::Dictionary));
  SetLevel(70);
  mgr_.CheckFunction(T::WordFind);
  EXPECT_TRUE(mgr_.IsFunctionActive(F::Dictionary));
  // A feature without an end answers with the largest values of both types, so callers can compare
  // times without a special case.
  EXPECT_EQ(mgr_.GetLeftTime(F::Dictionary), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(mgr_.GetEndTime(F::Dictionary), DateTime::MaxValue());
}

TEST_F(FunctionMgrTest, TheGardenRaceNeedsAWeekSinceTheInstall) {
  // The install time has to be recorded for the wait to apply; without one, level 40 alone opens
  // the feature.
  gameData().SetFirstInstallTime(DateTime::Now());
  SetLevel(40);
  CheckAll();
  EXPECT_FALSE(mgr_.IsFunctionUnlock(F::GardenMission));
  platform::Clock::Advance(168LL * 3'600'000);  // exactly 168 hours: not more
  CheckAll();
  EXPECT_FALSE(mgr_.IsFunctionUnlock(F::GardenMission));
  // One second past the 168 hours is enough, which fixes the comparison as strictly greater.
  platform::Clock::Advance(1000);
  CheckAll();
  EXPECT_TRUE(mgr_.IsFunctionUnlock(F::GardenMission));
}

TEST_F(FunctionMgrTest, ChristmasNeverUnlocksItsGateIsClosed) {
  // Noon on 20 December lies inside the date window, so the closed gate is the one thing that
  // keeps the feature locked. IsCanUnlockFunction looks at the conditions without that gate.
  SetNow(2023, 12, 20, 12);
  SetLevel(30);
  CheckAll();
  EXPECT_FALSE(mgr_.IsFunctionUnlock(F::Christmas));
  EXPECT_FALSE(mgr_.IsFunctionUnlock(F::ChristmasMap));
  EXPECT_TRUE(mgr_.IsCanUnlockFunction(F::Christmas));  // the conditions themselves hold
  SetNow(2023, 12, 30, 0);
  EXPECT_FALSE(mgr_.IsCanUnlockFunction(F::Christmas));  // the window's end is excluded
}

TEST_F(FunctionMgrTest, TheWordPassIsActiveForAWeekThenOverButStillUnlocked) {
  gameData().ou_wordPassTestGroup = 1;
  SetLevel(60);
  mgr_.CheckFunction(T::LevelLater);
  ASSERT_TRUE(mgr_.IsFunctionActive(F::WordPass));
  // The record is keyed by the numeric id, 13 for this feature. EffectiveDate is in Unix
  // milliseconds while KeepTime is in hours, so the two need converting before they are added.
  EXPECT_EQ(data().unLockDic.at(13).EffectiveDate, platform::Clock::NowUnixMs());
  EXPECT_EQ(data().unLockDic.at(13).KeepTime, 168);
  EXPECT_TRUE(mgr_.IsNewFunction(F::WordPass));
  EXPECT_TRUE(mgr_.IsFunctionJoined(F::WordPass));
  EXPECT_EQ(mgr_.GetEndTime(F::WordPass), DateTime::Now().AddHours(168));
  events_.Clear();

  // One second before the end the left time is 1 and the expiry check must stay silent.
  platform::Clock::Advance(168LL * 3'600'000 - 1000);
  EXPECT_EQ(mgr_.GetLeftTime(F::WordPass), 1);
  mgr_.CheckExpiredFunctions();
  EXPECT_EQ(Changes(), 0u);
  // The clock now stands at 168 h - 1 s + 1 h, or 168 h 59 min 59 s after the unlock. Being over
  // ends the active and new states but leaves the unlocked state, so those queries are not
  // interchangeable.
  platform::Clock::Advance(3'600'000);  // the 169th hour
  EXPECT_FALSE(mgr_.IsFunctionActive(F::WordPass));
  EXPECT_FALSE(mgr_.IsNewFunction(F::WordPass));
  EXPECT_TRUE(mgr_.IsFunctionUnlock(F::WordPass));
  EXPECT_EQ(mgr_.GetLeftTime(F::WordPass), 0);
  // Announced once, not every second.
  for (int second = 0; second < 5; ++second)
    mgr_.CheckExpiredFunctions();
  EXPECT_EQ(Changes(), 1u);
  // An over feature is never offered to the checks again.
  mgr_.CheckFunction(T::LevelLater);
  EXPECT_EQ(Changes(), 1u);
}

TEST_F(FunctionMgrTest, TheRealTimeTimerAnnouncesTheEndOnce) {
  mgr_.Init();
  mgr_.Init();  // a second start changes nothing
  gameData().ou_hiddentempleTestGroup = 1;
  SetLevel(66);
  mgr_.CheckFunction(T::LevelLater);
  events_.Clear();
  // The clock stops 1.5 seconds short of the end, so the timer started by Init has to notice the
  // end while the frames run. A timer started twice by the second Init could show up as a second
  // change.
  platform::Clock::Advance(168LL * 3'600'000 - 1500);
  Frames(10, 0.5);  // five seconds of frames
  EXPECT_EQ(Changes(), 1u);
  EXPECT_FALSE(mgr_.IsFunctionActive(F::HiddenTemple));
}

TEST_F(FunctionMgrTest, AFeatureAlreadyOverAtStartIsNotAnnounced) {
  // With 168 hours to keep and an unlock 200 hours ago, the feature ended 32 hours before Init.
  // Init has to take it as already over, or each app start would announce it anew.
  data().UnlockFunction(13, platform::Clock::NowUnixMs() - 200LL * 3'600'000, 168);
  mgr_.Init();
  Frames(6, 0.5);
  EXPECT_EQ(Changes(), 0u);
}

TEST_F(FunctionMgrTest, AClockSetBackBeforeTheUnlockLeavesNoTime) {
  // The unlock lies an hour ahead of the clock. Plain subtraction would give 169 hours left, so an
  // instant in the future has to be caught and answered with 0.
  data().UnlockFunction(14, platform::Clock::NowUnixMs() + 3'600'000, 168);
  EXPECT_EQ(mgr_.GetLeftTime(F::HiddenTemple), 0);
  EXPECT_FALSE(mgr_.IsFunctionActive(F::HiddenTemple));
  EXPECT_TRUE(mgr_.IsFunctionUnlock(F::HiddenTemple));
  // A damaged instant beyond the calendar counts as over instead of failing.
  data().unLockDic[15] = {std::numeric_limits<int64_t>::max(), 336};
  EXPECT_EQ(mgr_.GetLeftTime(F::Hangman), 0);
  EXPECT_EQ(mgr_.GetActivityEndTime(F::Hangman), DateTime::MaxValue());
}

TEST_F(FunctionMgrTest, ARowEndDateEndsTheFeatureAtMidnightOfThatDate) {
  SetNow(2023, 12, 31, 12);
  mgr_.FunctionUnlock(F::ChristmasMap);  // the tester tool: the gate is not asked
  // From noon on the 31st to midnight is 12 hours, or 43,200 seconds. This limit comes from the
  // feature's end date, while GetActivityEndTime still reports no end, so the two end times can
  // differ.
  EXPECT_EQ(mgr_.GetLeftTime(F::ChristmasMap), 12 * 3600);
  EXPECT_EQ(mgr_.GetEndTime(F::ChristmasMap), DateTime(2024, 1, 1));
  EXPECT_EQ(mgr_.GetActivityEndTime(F::ChristmasMap), DateTime::MaxValue());
  SetNow(2024, 1, 1, 10);
  // On the day after the end the left time goes negative, here to -36,000 seconds, and a day later
  // it is 0. Callers must therefore test for more than 0, not for a value other than 0.
  EXPECT_EQ(mgr_.GetLeftTime(F::ChristmasMap), -10 * 3600);
  EXPECT_FALSE(mgr_.IsFunctionActive(F::ChristmasMap));
  SetNow(2024, 1, 2, 0);
  EXPECT_EQ(mgr_.GetLeftTime(F::ChristmasMap), 0);
}

TEST(FunctionEnumTest, FeaturesAreNamedByTheirMembers) {
  EXPECT_EQ(base::EnumName(F::ChristmasMap), "ChristmasMap");
  EXPECT_EQ(base::EnumFromName<F>("XMas"), F::XMas);
  // A number without a member gives an empty name instead of failing.
  EXPECT_EQ(base::EnumName(static_cast<F>(16)), "");
}

TEST_F(FunctionMgrTest, SpecialStates) {
  // This feature counts as unlocked and active with no entry made, while None stays locked even
  // after an explicit unlock.
  EXPECT_TRUE(mgr_.IsFunctionActive(F::Forever));
  EXPECT_TRUE(mgr_.IsFunctionUnlock(F::Forever));
  mgr_.FunctionUnlock(F::None);
  EXPECT_FALSE(mgr_.IsFunctionActive(F::None));
  EXPECT_FALSE(mgr_.IsFunctionUnlock(F::None));
  // A feature without a row is over at once: its keep time is 0.
  mgr_.FunctionUnlock(F::Beanstalk);
  EXPECT_TRUE(mgr_.IsFunctionUnlock(F::Beanstalk));
  EXPECT_FALSE(mgr_.IsFunctionActive(F::Beanstalk));
  // Id 9 has no row, so the lookups answer with no type and zero hours; nullopt keeps a missing
  // type distinct from a real one.
  EXPECT_EQ(mgr_.GetUnlockType(9), std::nullopt);
  EXPECT_EQ(mgr_.GetKeepTime(9), 0);
  EXPECT_EQ(mgr_.GetUnlockArgs(7), (std::vector<int32_t>{40, 168}));
}

TEST_F(FunctionMgrTest, TheNewMarkIsClearedOnce) {
  mgr_.FunctionUnlock(F::Pet);
  EXPECT_TRUE(mgr_.IsNewFunction(F::Pet));
  data().RemoveFunctionNewState(8);
  EXPECT_FALSE(mgr_.IsNewFunction(F::Pet));
  data().ResetDataDirty();  // as after a save
  data().RemoveFunctionNewState(8);
  // The second removal finds 8 already in the record, so it adds no duplicate and does not mark
  // the data for another save.
  EXPECT_FALSE(data().isDirty());
  EXPECT_EQ(data().unLockRecord, std::vector<int32_t>{8});
}

TEST_F(FunctionMgrTest, ClearingAndRemovingLockTheFeaturesAgain) {
  mgr_.FunctionUnlock(F::Pet);
  mgr_.FunctionUnlock(F::WordSkin);
  data().RemoveFunctionNewState(8);
  events_.Clear();
  mgr_.FunctionRemove(F::WordSkin);
  // Removing a single feature sends two change events, whereas clearing the whole set adds just
  // one. Listeners must cope with being told twice.
  EXPECT_EQ(Changes(), 2u);
  EXPECT_FALSE(mgr_.IsFunctionUnlock(F::WordSkin));
  mgr_.ClearFunction();
  EXPECT_EQ(Changes(), 3u);
  EXPECT_FALSE(mgr_.IsFunctionUnlock(F::Pet));
  // Clearing forgets the unlock but keeps the history, which is why the feature still counts as
  // joined.
  EXPECT_TRUE(mgr_.IsFunctionJoined(F::Pet));
  // Unlocked anew: a fresh instant, and new again.
  platform::Clock::Advance(60'000);
  mgr_.FunctionUnlock(F::Pet);
  EXPECT_TRUE(mgr_.IsNewFunction(F::Pet));
  EXPECT_EQ(data().unLockDic.at(8).EffectiveDate, platform::Clock::NowUnixMs());
  // The history holds each id once, in order of first unlock: 8 was unlocked twice and still
  // appears a single time, ahead of 2.
  EXPECT_EQ(data().unlockHistory, (std::vector<int32_t>{8, 2}));
}

TEST_F(FunctionMgrTest, TheTesterToolMovesTheEndOfTheKeepWindow) {
  mgr_.FunctionUnlock(F::SearchGame);
  const DateTime end = DateTime::Now().AddHours(2);
  mgr_.TEST_SetFunctionEndTime(F::SearchGame, end);
  EXPECT_EQ(mgr_.GetLeftTime(F::SearchGame), 7200);
  // KeepTime stays at 336 hours, so the tool moves the start instead: an end 2 hours from now puts
  // the start 334 hours in the past.
  EXPECT_EQ(data().unLockDic.at(18).KeepTime, 336);
  EXPECT_EQ(flow_->calls, std::vector<std::string>{"search game unlock"});
}

TEST_F(FunctionMgrTest, TheSunlightBoosterComesTheDayAfterThePets) {
  // The return value tells whether the feature was unlocked by this call. An attempt before the
  // pets are there leaves no trace in specialUnlock.
  EXPECT_FALSE(mgr_.TryUnlockFunction(10));  // no pets yet: no special condition
  EXPECT_FALSE(data().specialUnlock.contains(10));
  mgr_.FunctionUnlock(F::Pet);
  EXPECT_EQ(registry_->GetPetData().unlockTime, DateTime::Now());
  EXPECT_EQ(flow_->calls, std::vector<std::string>{"table pet_unlock"});
  EXPECT_FALSE(mgr_.TryUnlockFunction(10));
  // The first attempt after the pets stores the waiting condition under id 10 and still returns
  // false; a later attempt checks against it.
  EXPECT_EQ(data().specialUnlock.at(10), (std::vector<std::vector<int32_t>>{{3}, {3}}));
  SetNow(2026, 3, 11, 0);
  EXPECT_TRUE(mgr_.TryUnlockFunction(10));
  EXPECT_TRUE(mgr_.IsFunctionUnlock(F::SunLightBooster));
  // The stored condition is dropped once it has been met, so it does not stay in the save.
  EXPECT_FALSE(data().specialUnlock.contains(10));
}

TEST_F(FunctionMgrTest, TheWordPassGroupFollowsTheLastWeeksDailyLevels) {
  struct Case {
    std::vector<int32_t> perDay;  // levels on the days before today
    int32_t group;
  };
  // The daily counts fit an average over the recorded days, not a sum: 17 and 17 give group 0
  // although they add up to 34, while a lone 25 gives 1. The averages tried are 17, 18.5, 25 and
  // 26, so one border lies between 17 and 18.5 and the other between 25 and 26.
  for (const Case& c :
       {Case{{}, 0}, Case{{17, 17}, 0}, Case{{18, 19}, 1}, Case{{25}, 1}, Case{{30, 22}, 2}}) {
    // The group is chosen on unlocking, so the feature must be locked again before the next case.
    mgr_.ClearFunction();
    gameData().ou_wordPassTestGroup = 2;
    ForAnalyseData& analyse = registry_->GetAnalyseData();
    analyse.userDayDic.clear();
    for (size_t i = 0; i < c.perDay.size(); ++i) {
      analyse.AddUserDayData(1, DateTime::Today().AddDays(-1 - static_cast<double>(i)),
                             c.perDay[i]);
    }
    // If today's 100 levels were counted, every average here would be pushed well past the upper
    // border and each case would land in group 2.
    analyse.AddUserDayData(1, DateTime::Today(), 100);  // today does not count
    reports.clear();
    mgr_.FunctionUnlock(F::WordPass);
    EXPECT_EQ(gameData().wordPassConfigGroup, c.group);
    EXPECT_EQ(reports,
              std::vector<std::string>{"wordpass_unlock group=" + std::to_string(c.group)});
  }
  gameData().ou_wordPassTestGroup = 1;  // not the configuration group: always 0
  mgr_.ClearFunction();
  mgr_.FunctionUnlock(F::WordPass);
  EXPECT_EQ(gameData().wordPassConfigGroup, 0);
}

TEST_F(FunctionMgrTest, FirstUnlockActionsOfHangmanAndTheChristmasPet) {
  SetLanguage(AllLanguage::Polish);
  mgr_.FunctionUnlock(F::Hangman);
  EXPECT_EQ(registry_->GetData<HangManData>()->language, AllLanguage::Polish);
  gameData().ou_xmasPetTestGroup = 0;
  SetLevel(76);
  EXPECT_FALSE(mgr_.TryUnlockFunction(17));  // group 0: the gate is closed, once reported
  ForAnalyseData& analyse = registry_->GetAnalyseData();
  analyse.AddUserDayData(1, DateTime::Today().AddDays(-2), 90);
  // The direct unlock does not ask the gate, so it works in group 0, and its first-unlock action
  // then moves the player to group 1. The old label was already sent by the refused attempt, which
  // is why both labels appear in the reports.
  mgr_.FunctionUnlock(F::XMas);
  EXPECT_EQ(gameData().ou_xmasPetTestGroup, 1);
  EXPECT_EQ(registry_->GetPetData().configGroup, 1);
  EXPECT_EQ(reports, (std::vector<std::string>{
                         "Hangman_unlock lan=Polish", "TEST_ChristmasPet_ou_UnlockLabel_OLD",
                         "layer_group group=84_175", "TEST_ChristmasPet_ou_UnlockLabel_NEW1"}));
}

TEST_F(FunctionMgrTest, TheUnlockEventRunsAChecksOfItsKind) {
  mgr_.Init();
  SetLevel(40);
  auto& bus = TesselFramework::EnumEventSystem::S();
  bus.Send(EventID::FunctionUnlock);  // no kind: nothing
  // The payload is matched by its type, so text that spells a kind is ignored just like an event
  // without a payload.
  TesselFramework::SendPayload(EventID::FunctionUnlock, std::string("LevelLater"));  // not a kind
  EXPECT_FALSE(mgr_.IsFunctionUnlock(F::WordSkin));
  TesselFramework::SendPayload(EventID::FunctionUnlock, T::LevelLater);
  EXPECT_TRUE(mgr_.IsFunctionUnlock(F::WordSkin));
  SetLevel(70);
  TesselFramework::SendPayload(EventID::FunctionUnlock, T::WordFind);
  EXPECT_TRUE(mgr_.IsFunctionUnlock(F::Dictionary));
}

TEST_F(FunctionMgrTest, TheHandlerFactoryIsAskedForTheLevelModeFeatureOnly) {
  std::vector<F> asked;
  FunctionMgr::SetLevelHandlerFactory([&](F feature) {
    asked.push_back(feature);
    return std::shared_ptr<FunctionLevelHandler>();
  });
  mgr_.Init();
  // The factory is static and outlives the manager, while the lambda refers to the local list.
  // Resetting it here keeps later tests from writing into a vector that no longer exists.
  FunctionMgr::SetLevelHandlerFactory(nullptr);
  EXPECT_EQ(asked, std::vector<F>{F::ChristmasMap});
  // A factory may return null; the lookup then answers null as well.
  EXPECT_EQ(mgr_.GetFunctionLevelHandler(F::ChristmasMap), nullptr);
}

}  // namespace
}  // namespace MainGame
