// The manager's start-up, the day clock, play time and the completion hints.
#include <gtest/gtest.h>

#include "tests/tasks/DailyTaskFixture.h"

namespace MainGame::testing {
namespace {

class DailyTaskMgrTest : public DailyTaskFixture {
 protected:
  // A record unlocked yesterday: its renewal was due at today's midnight.
  void UnlockedYesterday() {
    SetNow(2026, 3, 9, 20, 0);
    Unlock();
    mgr_->CompleteStarTaskById(300);
    SetNow(2026, 3, 10, 0, 5);
  }
};

TEST_F(DailyTaskMgrTest, AStartAfterMidnightRenewsBeforeTheLoginCounts) {
  UnlockedYesterday();
  ASSERT_GT(stars(), 0);
  record().AchieveStates.clear();  // the login's achievement shows below
  record().OnDataLoadFinish();
  mgr_->Init();
  EXPECT_EQ(stars(), 0);
  EXPECT_EQ(Task(300)->CompleteNum, 0);
  EXPECT_EQ(record().NextRefreshTime,
            GameUtility::GetUnixTotalSeconds(base::DateTime(2026, 3, 11)));
  // A new day for the play days: counted once.
  EXPECT_EQ(record().GetAchieveState(200)->CompleteNum, 1);
  mgr_->Init();
  EXPECT_EQ(record().GetAchieveState(200)->CompleteNum, 1);
}

TEST_F(DailyTaskMgrTest, TheDayRenewsAtMidnightAndWhenTheDateGoesBack) {
  SetNow(2026, 3, 10, 23, 59);
  Unlock();
  mgr_->Init();
  mgr_->CompleteStarTaskById(300);
  const int32_t paid = stars();
  ASSERT_GT(paid, 0);
  Seconds(90);  // the first 30 s check after midnight, at 00:00:30 on the 11th
  EXPECT_EQ(stars(), 0);
  EXPECT_EQ(Task(300)->CompleteNum, 0);

  // The same day at another time changes nothing; a date before the renewal's day renews.
  mgr_->CompleteStarTaskById(300);
  SetNow(2026, 3, 11, 9, 0);
  mgr_->checkRefresh(1);
  EXPECT_EQ(Task(300)->CompleteNum, 1);
  SetNow(2026, 3, 8, 9, 0);
  mgr_->checkRefresh(2);
  EXPECT_EQ(Task(300)->CompleteNum, 0);
  EXPECT_EQ(record().NextRefreshTime, GameUtility::GetUnixTotalSeconds(base::DateTime(2026, 3, 9)));
}

TEST_F(DailyTaskMgrTest, PlayTimeCompletesTaskThreeOhNineEveryTenMinutes) {
  Unlock();
  mgr_->Init();
  Seconds(1200);
  EXPECT_EQ(Task(309)->CompleteNum, 2);
  EXPECT_GE(record().LoginTotalSeconds, 1190);
}

TEST_F(DailyTaskMgrTest, SavedPlayTimeCarriesTheNextCompletionOver) {
  Unlock();
  record().LoginTotalSeconds = 1250;
  mgr_->Init();
  Seconds(549);
  EXPECT_EQ(Task(309)->CompleteNum, 0);
  Seconds(1);
  EXPECT_EQ(Task(309)->CompleteNum, 1);
}

TEST_F(DailyTaskMgrTest, ARenewalRestartsTheDaysPlayTime) {
  SetNow(2026, 3, 10, 23, 55);
  Unlock();
  mgr_->Init();
  Seconds(330);  // past midnight, renewed at the 30 s check after it
  EXPECT_LT(mgr_->LoginTotalSeconds(), 60);
  Seconds(20);
  // The record follows the restarted count, not yesterday's seconds.
  EXPECT_LT(record().LoginTotalSeconds, 100);
}

TEST_F(DailyTaskMgrTest, ThreeHintsShowOneSecondLaterThenSixSecondsApart) {
  Unlock();
  mgr_->Init();
  for (int32_t id : {201, 205, 206})
    mgr_->AddShowHintId(id);
  EXPECT_EQ(Count("finish_an_achievement type=empty"), 3);
  Seconds(1);
  EXPECT_EQ(mgr_->PendingHints().size(), 2u);
  Seconds(5);
  EXPECT_EQ(mgr_->PendingHints().size(), 2u);
  Seconds(1);
  EXPECT_EQ(mgr_->PendingHints().size(), 1u);
  Seconds(6);
  EXPECT_TRUE(mgr_->PendingHints().empty());
}

}  // namespace
}  // namespace MainGame::testing
