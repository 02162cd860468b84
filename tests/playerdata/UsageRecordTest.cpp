// The queries of the usage statistics that the game flow reads.
#include <gtest/gtest.h>

#include "playerdata/records/ForAnalyseData.h"
#include "tests/framework/FrameworkFixture.h"

namespace MainGame {
namespace {

using base::DateTime;

// It adds nothing to the framework fixture; each test builds its own record and fills it relative
// to today, so the results do not depend on the date of the run.
class UsageRecordTest : public TesselFramework::testing::FrameworkFixture {};

// The window runs from today - 7 to today - 1, both included: 3 + 4 = 7. The large 50 and 100 just
// outside it would show at once if either end moved by a day. The day count is 3 because the day
// at -2 has an entry, though none for counter 1.
TEST_F(UsageRecordTest, TheLastSevenDaysEndYesterday) {
  ForAnalyseData data;
  const DateTime today = DateTime::Today();
  data.AddUserDayData(1, today, 50);               // today: not counted
  data.AddUserDayData(1, today.AddDays(-1), 3);    // yesterday
  data.AddUserDayData(1, today.AddDays(-7), 4);    // seven days before today
  data.AddUserDayData(1, today.AddDays(-8), 100);  // too early
  data.AddUserDayData(8, today.AddDays(-2), 9);    // another counter: a day with 0 levels
  int32_t days = -1;
  EXPECT_EQ(data.Get7DaysPassLevelCount(days), 7);
  EXPECT_EQ(days, 3);
  EXPECT_EQ(data.Get7DaysCount(8, days), 9);
  EXPECT_EQ(data.Get7DaysCount(9, days), 0);  // no such counter
  EXPECT_EQ(days, 0);
}

// The run may sit anywhere in the list and in any order, as 7, 5, 6 shows. A repeated number is no
// step forward, so 2, 2, 3 is not a run of three.
TEST_F(UsageRecordTest, ThreeOfflineStartsInARow) {
  ForAnalyseData data;
  for (const auto& [starts, expected] :
       std::vector<std::pair<std::vector<int32_t>, bool>>{{{}, false},
                                                          {{1, 2}, false},
                                                          {{1, 3, 5}, false},
                                                          {{7, 5, 6}, true},
                                                          {{2, 2, 3}, false},
                                                          {{1, 4, 5, 6, 9}, true}}) {
    data.offlineRecords = starts;
    EXPECT_EQ(data.CheckHasContinueOffline(), expected) << starts.size();
  }
  data.AddOpenDays();
  EXPECT_EQ(data.openDays, 1);
  EXPECT_TRUE(data.isDirty());
}

// Twelve days are added, oldest first, and eleven stay: from today - 10 to today.
TEST_F(UsageRecordTest, TheTwelfthDayDropsTheEarliestAndAStartIsRecordedOfflineOnce) {
  ForAnalyseData data;
  const DateTime today = DateTime::Today();
  for (int day = 11; day >= 0; --day)
    data.AddUserDayData(5, today.AddDays(-day), 1);
  ASSERT_EQ(data.userDayDic.size(), 11u);
  EXPECT_EQ(data.userDayDic.begin()->first, today.AddDays(-10));
  int32_t realDays = -1;
  EXPECT_EQ(data.GetDaysCount(7, 9, realDays), 0);  // no such counter: the days still count
  EXPECT_EQ(realDays, 7);

  // The start number is what gets recorded, so a second call in the same start finds 3 already
  // there and adds nothing.
  data.openCount = 3;
  data.AddOfflineRecord();
  data.AddOfflineRecord();
  EXPECT_EQ(data.offlineRecords, std::vector<int32_t>{3});
  data.offlineRecords = {3, 4, 5};
  data.openCount = 6;
  data.AddOfflineRecord();  // three in a row already: no more records
  EXPECT_EQ(data.offlineRecords.size(), 3u);
  // From two days ago to noon today is 2.5 days, which gives 3.
  EXPECT_EQ(ForAnalyseData::GetLifeCycleDays(today.AddDays(-2), today.AddDays(0.5)), 3);
}

}  // namespace
}  // namespace MainGame
