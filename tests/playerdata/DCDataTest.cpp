// The daily challenge's record: the days left to play, where a saved level goes, and the month
// turning over (also the same month a year later).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/DateTime.h"
#include "platform/Clock.h"
#include "playerdata/records/DCData.h"
#include "tests/framework/FrameworkFixture.h"

namespace MainGame {
namespace {

class DCDataTest : public TesselFramework::testing::FrameworkFixture {
 protected:
  // The fixture's clock: 2026-03-10 12:00 UTC, the tenth of the month.
  static std::shared_ptr<Model::LevelProgress> ProgressOfDay(int month, int day) {
    auto progress = std::make_shared<Model::LevelProgress>();
    progress->isDc = true;
    progress->dcDate = base::DateTime(2026, month, day);
    return progress;
  }
};

TEST_F(DCDataTest, TheLatestUnfinishedDayCountsDownFromToday) {
  DCData record;
  record.InitWithDefaultData();
  EXPECT_EQ(record.GetUnFinishDay(), 10);
  record.finishDays = {10, 9, 8, 7, 6, 5, 4};
  EXPECT_EQ(record.GetUnFinishDay(), 3);
  record.finishDays = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  EXPECT_EQ(record.GetUnFinishDay(), -1);
  record.AddFinishDay(10);
  EXPECT_EQ(record.finishDays.size(), 10u);
  record.AddRewards(2);
  record.AddRewards(2);
  EXPECT_EQ(record.rewards, std::vector<int32_t>{2});
}

TEST_F(DCDataTest, TodaysLevelAndUnlockedPastDaysAreKeptApart) {
  DCData record;
  record.InitWithDefaultData();
  const auto today = ProgressOfDay(3, 10);
  record.SetSaveDcProgress(today);
  EXPECT_EQ(record.dcLevelProgress, today);
  EXPECT_EQ(record.GetDcLevelProgress(10), today);

  // A past day that was not paid for is stored nowhere.
  record.SetSaveDcProgress(ProgressOfDay(3, 4));
  EXPECT_EQ(record.GetDcLevelProgress(4), nullptr);
  EXPECT_EQ(record.dcLevelProgress, today);

  // Once paid for, its saves replace the entry of that day.
  record.AddCoinUnlockDcProgress(ProgressOfDay(3, 4));
  record.AddCoinUnlockDcProgress(ProgressOfDay(3, 4));
  ASSERT_EQ(record.coinUnlockDcProgress.size(), 1u);
  EXPECT_TRUE(record.HasCoinUnlockDc(4));
  const auto later = ProgressOfDay(3, 4);
  record.SetSaveDcProgress(later);
  EXPECT_EQ(record.GetDcLevelProgress(4), later);
  record.SetSaveDcProgress(nullptr);
  EXPECT_EQ(record.dcLevelProgress, today);
}

TEST_F(DCDataTest, ANewMonthOrTheSameMonthAYearLaterStartsAfresh) {
  struct Case {
    int month;
    std::optional<int32_t> year;
    bool emptied;
  };
  for (const Case& c : {Case{3, std::nullopt, false}, Case{3, 2026, false}, Case{2, 2026, true},
                        Case{3, 2025, true}}) {
    DCData record;
    record.month = c.month;
    record.year = c.year;
    record.finishDays = {1, 2};
    record.rewards = {1};
    record.coinUnlockDcProgress = {ProgressOfDay(3, 1)};
    Model::ThemeConfig won;
    won.id = 202602;
    won.background = "bg_spring";
    record.getThemes = {won};
    record.RefreshDataByDay();
    EXPECT_EQ(record.finishDays.empty(), c.emptied) << c.month;
    EXPECT_EQ(record.rewards.empty(), c.emptied) << c.month;
    EXPECT_EQ(record.coinUnlockDcProgress.empty(), c.emptied) << c.month;
    EXPECT_EQ(record.getThemes.size(), 1u);
    EXPECT_EQ(record.month, 3);
    EXPECT_EQ(record.year, 2026);
  }
}

}  // namespace
}  // namespace MainGame
