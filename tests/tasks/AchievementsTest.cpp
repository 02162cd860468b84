// The staged achievements, the achievement rows' jumps, the classic tasks and the task
// conditions.
#include <gtest/gtest.h>

#include "base/Random.h"
#include "playerdata/records/StampSaveData.h"
#include "tasks/TaskConditions.h"
#include "tests/tasks/DailyTaskFixture.h"

namespace MainGame::testing {
namespace {

// The tests send completion events through DailyTaskMgr or call the record directly, then read the
// counters back from the saved data. For an achievement, State 0 means counting, 1 a reward
// waiting and 2 collected; CollectAchieve takes it from 1 to 2, and ChangeToNextStage then returns
// a staged one to 0. Which counters move depends on the unlock and on achieveTestGroup, so both
// have to be set before the event they are meant to affect. The condition test at the end bypasses
// the manager and feeds configs to NewAchieveController.
class AchievementsTest : public DailyTaskFixture {
 protected:
  // The state is dereferenced at once, so the id must be one the record already holds.
  const AchieveState& Achieve(int32_t id) { return *record().GetAchieveState(id); }
};

TEST_F(AchievementsTest, AClearCountsByGroupAndLock) {
  // Locked, outside the achieve-together group: nothing.
  mgr_->CompleteTask(CompleteTaskType::PassLv, 0, -1);
  EXPECT_EQ(Achieve(201).CompleteNum, 0);
  // Locked in group 1: the achievement counts (there is no day list yet).
  gameData().achieveTestGroup = 1;
  mgr_->CompleteTask(CompleteTaskType::PassLv, 0, -1);
  EXPECT_EQ(Achieve(201).CompleteNum, 1);
  // Unlocked in group 1: star task 300 and 201 advance by one each.
  Unlock();
  mgr_->CompleteTask(CompleteTaskType::PassLv, 0, -1);
  EXPECT_EQ(Achieve(201).CompleteNum, 2);
  EXPECT_EQ(Task(300)->CompleteNum, 1);
}

TEST_F(AchievementsTest, TheNewAchievementGroupOnlyCopiesCounts) {
  Unlock();
  gameData().achieveTestGroup = 2;
  mgr_->CompleteTask(CompleteTaskType::PassLv, 0, -1);
  EXPECT_EQ(Achieve(201).CompleteNum, 0);
  // Five entries with 1002 listed twice are four different stamps, so the count copied below is 4,
  // not 5.
  registry_->GetStampSaveData().unlockStamps = {1001, 1002, 1002, 1003, 1004};
  record().CheckAchieve(DailyTaskData::AchieveType::Stamp);
  EXPECT_EQ(Achieve(207).CompleteNum, 4);
  EXPECT_EQ(Achieve(207).State, 0);
}

TEST_F(AchievementsTest, AStageWaitsForItsCollectionThenTheNextStageCounts) {
  Unlock();
  AchieveState& levels = *record().GetAchieveState(201);
  // One short of the first stage's target: the next clear makes it 50 and turns State to 1.
  levels.CompleteNum = 49;
  mgr_->CompleteTask(CompleteTaskType::PassLv, 0, -1);
  EXPECT_EQ(levels.State, 1);
  EXPECT_EQ(mgr_->PendingHints().size(), 1u);
  EXPECT_EQ(mgr_->AchieveCanCollectNum(), 1);
  EXPECT_EQ(record().AchieveCanCollectId(), 201);
  // Not counted while the reward waits.
  mgr_->CompleteTask(CompleteTaskType::PassLv, 0, -1);
  EXPECT_EQ(levels.CompleteNum, 50);

  mgr_->CollectAchieve(201);
  EXPECT_EQ(levels.State, 2);
  record().ChangeToNextStage(201);
  EXPECT_EQ(levels.Stage, 1);
  EXPECT_EQ(levels.State, 0);
  mgr_->CompleteTask(CompleteTaskType::PassLv, 0, -1);
  // The count runs on across stages: it goes from 50 to 51 and does not restart at 0.
  EXPECT_EQ(levels.CompleteNum, 51);

  // A one-stage achievement stays collected.
  gameData().fbUserId = "user";
  record().CheckAchieve(DailyTaskData::AchieveType::SignFB);
  mgr_->CollectAchieve(211);
  record().ChangeToNextStage(211);
  EXPECT_EQ(Achieve(211).State, 2);
}

TEST_F(AchievementsTest, OwnedStampsReachAStageAtTheNextCheck) {
  Unlock();
  record().GetAchieveState(207)->Stage = 1;  // target 10
  std::vector<int32_t>& owned = registry_->GetStampSaveData().unlockStamps;
  // Twelve different ids, 1001 to 1012, pass the target of 10. They are written straight into the
  // stamp record, so it is CheckAchieve that brings them into the achievement.
  for (int32_t i = 1; i <= 12; ++i)
    owned.push_back(1000 + i);
  record().CheckAchieve(DailyTaskData::AchieveType::Stamp);
  EXPECT_EQ(Achieve(207).State, 1);
}

TEST_F(AchievementsTest, TheFinishReportCarriesTheStagePlusOne) {
  Unlock();
  // The booster below takes the count from 9 to 10 and finishes stage 0, which is reported as "1".
  record().GetAchieveState(205)->CompleteNum = 9;
  rawReports.clear();
  mgr_->CompleteTask(CompleteTaskType::UseBooster, -1, -1);
  // Without this flag the loop would pass even if no report carried an "lv" argument.
  bool found = false;
  for (const EventReportMgr::Report& r : rawReports)
    if (r.argName == "lv") {
      EXPECT_EQ(r.argValue, "1") << r.eventName;
      found = true;
    }
  EXPECT_TRUE(found);
}

TEST_F(AchievementsTest, TheDailyChallengeJumpPicksACalendarDayOrPlays) {
  struct Case {
    int32_t unfinished;
    bool todayFinished;
    bool playOldDay;
    int32_t dialogDay;  // 0: the challenge starts
  };
  // With 10 passed as the day, an unfinished today starts the challenge whatever the other values
  // are. Once today is finished the calendar opens: on the unfinished day 4 if playOldDay is set,
  // otherwise on day 10.
  for (const Case& c :
       {Case{-1, true, false, 10}, Case{10, false, false, 0}, Case{4, false, true, 0},
        Case{4, true, false, 10}, Case{4, true, true, 4}}) {
    EXPECT_EQ(DailyTaskMgr::DcJumpFor(c.unfinished, c.todayFinished, 10, c.playOldDay).dialogDay,
              c.dialogDay)
        << c.unfinished << " " << c.todayFinished << " " << c.playOldDay;
  }
  mgr_->GoTo(TaskGotoType::HomeTask);
  EXPECT_EQ(mgr_->DailyCloseGotoType, TaskGotoType::HomeTask);
}

TEST_F(AchievementsTest, TheClassicTasksDrawTheirCardsFromTheirGroups) {
  auto row = [](int32_t id, int32_t type, int32_t target) {
    DailyTaskConfig config;
    config.Id = id;
    config.Type = type;
    config.Target = target;
    return config;
  };
  mgr_->SetDailyTaskConfigs({row(101, 1, 3), row(103, 2, 1), row(104, 2, 1), row(105, 2, 1),
                             row(110, 4, 2), row(112, 6, 1), row(113, 7, 2), row(117, 5, 1)});
  record().RefreshDailyTask(true);
  ASSERT_EQ(record().TaskStates.size(), 3u);
  EXPECT_EQ(record().TaskStates[0].Id, 117);
  EXPECT_EQ(record().TaskStates[0].State, 1);
  EXPECT_EQ(record().TaskStates[1].Id, 101);
  EXPECT_EQ(record().TaskStates[2].Id, 113);

  // Slot 3 on a day the daily challenge is not ready: never the challenge's card.
  for (int i = 0; i < 20; ++i)
    EXPECT_NE(record().getNewTaskState(3, 0).Id, 112);

  // One wrong word with a no-error card: only 105 advances.
  record().TaskStates = {{.Id = 101}, {.Id = 103}, {.Id = 105}, {.Id = 104}};
  record().CompleteTask(1, 1, -1);
  // 103, 104 and 105 have the same type and target in their rows, so it is the id that decides
  // which of them a given number of mistakes advances.
  EXPECT_EQ(record().GetTaskState(105)->CompletedNum, 1);
  EXPECT_EQ(record().GetTaskState(103)->CompletedNum, 0);
  EXPECT_EQ(record().GetTaskState(104)->CompletedNum, 0);
  // 101 is of another type and moves on the same call, so one completion can advance several
  // cards.
  EXPECT_EQ(record().GetTaskState(101)->CompletedNum, 1);
}

TEST_F(AchievementsTest, TheEveningReminderIsSkippedOnceMoreThanTwoClassicTasksAreCollected) {
  record().Unlocked = true;
  record().TaskStates = {{.Id = 101, .State = 1},
                         {.Id = 103, .State = 1},
                         {.Id = 105, .State = 1},
                         {.Id = 104, .State = 1}};
  record().CollectedTask(101);
  record().CollectedTask(103);
  // Two collected cards are not enough; the third, 105, triggers the call that the fixture counts.
  EXPECT_EQ(tasks_->mostCollected, 0);
  record().CollectedTask(105);
  EXPECT_EQ(tasks_->mostCollected, 1);
}

TaskConfig Condition(int32_t conditionId, int32_t target) {
  TaskConfig config;
  config.conditionId = conditionId;
  config.targetValue = target;
  return config;
}

TEST_F(AchievementsTest, ALoginConditionClosesOnTheInstallDay) {
  // Installing at the current time makes this the first login day, which counts as 1 and not 0, so
  // a target of 1 is met at once.
  gameData().installTimeStamp = platform::Clock::NowUnixMs();
  NewAchieveController controller;
  controller.Init(Condition(1, 1));
  ASSERT_NE(controller.condition, nullptr);
  EXPECT_EQ(controller.condition->GetNowValue(), 1);
  EXPECT_TRUE(controller.CheckFinish());

  NewAchieveController levels;
  levels.Init(Condition(2, 1));
  EXPECT_FALSE(levels.CheckFinish());
  // The controller is not initialised again, so CheckFinish has to read the play count afresh when
  // it is called.
  gameData().AddPlayCount(1);
  EXPECT_TRUE(levels.CheckFinish());

  NewAchieveController invalid;
  invalid.Init(Condition(4, 0));
  // Init can leave the pointer null, so code that uses condition has to test it first.
  EXPECT_EQ(invalid.condition, nullptr);
}

}  // namespace
}  // namespace MainGame::testing
