// The day's star tasks: the day lists, completions paid at once, milestones, boxes.
#include <gtest/gtest.h>

#include "tests/tasks/DailyTaskFixture.h"

namespace MainGame::testing {
namespace {

// The tests unlock the feature, complete star tasks by event or by id, and follow the result
// through the task rows, the star count and the collected reports. Completing a task also collects
// it, so the stars are there when the call returns. The stars in turn decide which milestone is
// reported and which box can be opened. A daily refresh sets them back to 0 and lets the
// milestones be sent again, while the reports gathered by the fixture keep adding up within a
// test.
class DailyStarTasksTest : public DailyTaskFixture {};

TEST_F(DailyStarTasksTest, TheDayListFollowsTheStampPeriodGroupAndTheStampEvent) {
  Unlock();
  EXPECT_EQ(DayIds(), (std::vector<int32_t>{300, 301, 302, 303, 304, 305, 306, 307, 308, 313, 314,
                                            315, 309, 310}));

  gameData().stampPeriodTestGroup = 1;
  mgr_->InitDailyTask();
  record().RefreshDailyStarTask(false);
  // Against the first list, 306 and 307 are gone and the remaining ids stand in rising order.
  EXPECT_EQ(DayIds(),
            (std::vector<int32_t>{300, 301, 302, 303, 304, 305, 308, 309, 310, 313, 314, 315}));

  tasks_->activeStamp = true;
  record().UpdateStampTask();
  EXPECT_EQ(DayIds(), (std::vector<int32_t>{300, 301, 302, 303, 304, 305, 312, 307, 308, 309, 310,
                                            313, 314, 315}));
  tasks_->activeStamp = false;
  // The end of the event takes out 312 alone; 307, which came in with it, stays in the list.
  record().UpdateStampTask();
  EXPECT_EQ(DayIds(), (std::vector<int32_t>{300, 301, 302, 303, 304, 305, 307, 308, 309, 310, 313,
                                            314, 315}));
}

TEST_F(DailyStarTasksTest, NothingCountsUntilTheFeatureUnlocks) {
  mgr_->CompleteTask(CompleteTaskType::PassLv, 0, -1);
  record().CollectTaskStarBox(0);
  EXPECT_TRUE(record().TaskStarStates.empty());
  // There are seven boxes, and the attempt to collect box 0 has left its entry at 0.
  EXPECT_EQ(record().TaskStarBoxStates, std::vector<int32_t>(7, 0));
  EXPECT_EQ(stars(), 0);

  Unlock();
  EXPECT_TRUE(record().Unlocked);
  EXPECT_TRUE(mgr_->firstUnlock);
  EXPECT_NE(std::find(flow_->calls.begin(), flow_->calls.end(), "native daily_task_unlock=1"),
            flow_->calls.end());
  // Tomorrow at 00:00 on the day clock.
  EXPECT_DOUBLE_EQ(record().NextRefreshTime,
                   GameUtility::GetUnixTotalSeconds(base::DateTime(2026, 3, 11)));
}

TEST_F(DailyStarTasksTest, ACompletionPaysAtOnceThroughCollectAll) {
  Unlock();
  mgr_->CompleteTask(CompleteTaskType::UseBooster, -1, -1);
  const TaskStarState* booster = Task(302);
  ASSERT_NE(booster, nullptr);
  EXPECT_EQ(record().TaskStarStates.front().id, 302);  // moved to the top, left there
  EXPECT_EQ(booster->CompleteNum, 1);
  // Equal counts mean the completion has been paid, so the row is back at State 0 instead of
  // waiting at 1.
  EXPECT_EQ(booster->CollectNum, 1);
  EXPECT_EQ(booster->State, 0);
  EXPECT_EQ(stars(), 5);
  EXPECT_EQ(mgr_->GetStarNums, 5);
  EXPECT_EQ(Count("use_one_booster"), 1);
  // Paying at once takes the same path as collecting everything by hand, so that path's report is
  // sent too.
  EXPECT_EQ(Count("click_collect_all"), 1);

  // A past level replayed, and combos other than 4 and 5, count nothing.
  flow_->calls.clear();
  mgr_->CompleteTask(CompleteTaskType::GetGrade, -1, 3);
  EXPECT_EQ(stars(), 5);
  mgr_->CompleteTask(CompleteTaskType::GetGrade, -1, 5);
  EXPECT_EQ(Task(304)->CompleteNum, 1);
}

TEST_F(DailyStarTasksTest, ACappedTaskCountsOnlyUpToItsCap) {
  Unlock();
  mgr_->CompleteStarTaskById(305);  // cap 1
  // Read after the first payment, so the check below holds whatever the task pays.
  const int32_t after = stars();
  mgr_->CompleteStarTaskById(305);
  EXPECT_EQ(Task(305)->CompleteNum, 1);
  // A task that has reached its cap ends in State 2, unlike the booster task, which returns to 0
  // after its payment.
  EXPECT_EQ(Task(305)->State, 2);
  EXPECT_EQ(stars(), after);
  EXPECT_EQ(Count("complete_one_DC"), 1);
}

TEST_F(DailyStarTasksTest, OnlyTheHighestMilestoneIsSentAndOnlyOnceADay) {
  Unlock();
  props().SetProp(PropEnum::Star, 15);
  props().SetProp(PropEnum::Star, 45);
  record().ReportBoxUnlock();
  EXPECT_EQ(Count("collect_40_stars"), 1);
  // Going from 15 to 45 stars passes both 20 and 40, and the lower milestone is dropped, not sent
  // later.
  EXPECT_EQ(Count("collect_20_stars"), 0);

  props().SetProp(PropEnum::Star, 60);
  record().ReportBoxUnlock();
  record().ReportBoxUnlock();
  EXPECT_EQ(Count("collect_60_stars"), 1);

  // The refresh also forgets which milestones were sent. The reports are not cleared, so the
  // second sending of 60 brings the count to 2.
  record().RefreshDailyStarTask(false);
  EXPECT_EQ(stars(), 0);
  props().SetProp(PropEnum::Star, 60);
  record().ReportBoxUnlock();
  EXPECT_EQ(Count("collect_60_stars"), 2);
}

TEST_F(DailyStarTasksTest, ABoxOpensOnceWithItsStars) {
  Unlock();
  props().SetProp(PropEnum::Star, 79);
  EXPECT_FALSE(mgr_->IsCanClaimBox(3));
  props().SetProp(PropEnum::Star, 80);
  EXPECT_TRUE(mgr_->IsCanClaimBox(3));
  mgr_->CollectStarTaskBox(3);
  EXPECT_FALSE(mgr_->IsCanClaimBox(3));
  // Boxes are indexed from 0 but reported from 1, so index 3 is chest 4.
  EXPECT_EQ(Count("collect_4_chest"), 1);

  const std::vector<int32_t> before = record().TaskStarBoxStates;
  mgr_->CollectStarTaskBox(7);  // logged, nothing changes
  EXPECT_EQ(record().TaskStarBoxStates, before);
  EXPECT_EQ(Count("collect_8_chest"), 0);

  // The threshold is 20 * (index + 1): 0 for -1, 80 for 3, 140 for 6. It also answers for 8, so
  // having a threshold does not prove that a box exists; the rewards of index 7 are empty.
  EXPECT_EQ(DailyTaskMgr::GetBoxNeedStar(-1), 0);
  EXPECT_EQ(DailyTaskMgr::GetBoxNeedStar(6), 140);
  EXPECT_EQ(DailyTaskMgr::GetBoxNeedStar(8), 180);
  EXPECT_TRUE(DailyTaskMgr::GetBoxReward(7).empty());
  EXPECT_EQ(DailyTaskMgr::GetBoxRewards(7), nullptr);
}

TEST_F(DailyStarTasksTest, WithPetsUnlockedTheBoxesAddSunLightButBoxFour) {
  auto sunLight = [](const std::vector<PropItem>& items) {
    for (const PropItem& item : items)
      if (item.propEnum == PropEnum::SunLight) return item.count;
    return 0;
  };
  // The fixture resets FunctionMgr, so pets start locked. GetBoxReward follows the unlock state at
  // the time of the call, which is why the same box gives 0 here and 40 below.
  EXPECT_EQ(sunLight(DailyTaskMgr::GetBoxReward(6)), 0);
  FunctionMgr::S().FunctionUnlock(FunctionMgr::FunctionEnum::Pet);
  ASSERT_TRUE(FunctionMgr::S().IsUnlock(FunctionMgr::FunctionEnum::Pet));
  EXPECT_EQ(sunLight(DailyTaskMgr::GetBoxReward(4)), 0);
  EXPECT_EQ(sunLight(DailyTaskMgr::GetBoxReward(6)), 40);
}

TEST_F(DailyStarTasksTest, ACollectedRowReturnsBehindTheRowsOfItsOrdering) {
  Unlock();
  // A task left with stars to collect (as an earlier run may leave it) goes back among the
  // running rows by its Ordering: 309 (2) behind 300 (1), before 301 (4).
  TaskStarState* playTime = Task(309);
  // Set by hand because a normal completion is collected at once and would not leave the row in
  // State 1.
  playTime->CompleteNum = 1;
  playTime->State = 1;
  record().CollectedDailyStarTask(309);
  EXPECT_EQ(DayIds()[0], 300);
  EXPECT_EQ(DayIds()[1], 309);
  EXPECT_EQ(Task(309)->State, 0);
  EXPECT_EQ(stars(), 10);
  EXPECT_EQ(Count("collect_20_stars"), 0);
}

}  // namespace
}  // namespace MainGame::testing
