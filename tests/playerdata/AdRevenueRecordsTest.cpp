// The ad statistics and the ad revenue history that the ad manager fills.
#include <gtest/gtest.h>

#include <vector>

#include "playerdata/records/AdData.h"
#include "playerdata/records/BidAdData.h"
#include "tests/framework/FrameworkFixture.h"

namespace MainGame {
namespace {

using base::DateTime;

class AdRevenueRecordsTest : public TesselFramework::testing::FrameworkFixture {};

TEST_F(AdRevenueRecordsTest, TheLastTenRevenuesAreKeptAndTheFirstUnderACountStays) {
  AdData data;
  for (int i = 1; i <= 11; ++i)
    data.AddInterRevenue(i);
  // Of the values 1 to 11 the list keeps ten, so 1 has dropped out and 2 is the oldest.
  EXPECT_EQ(data.interValues.front(), 2);
  EXPECT_EQ(data.interValues.size(), 10u);
  // Clears what the loop above stored, so that only the entry for count 7 matters below.
  data.interAdDic->clear();
  for (int i = 0; i < 7; ++i)
    data.AddInterAdCount();
  data.AddInterRevenue(0.5);
  data.AddInterRevenue(0.7);
  // Revenues are stored under the current ad count, here 7. The second one, 0.7, finds that entry
  // taken and leaves 0.5 in place.
  EXPECT_EQ(data.interAdDic->at(7), 0.5);
  data.rewardAdDic.reset();  // a file without it: revenues still reach the list
  data.AddRewardRevenue(0.1);
  EXPECT_EQ(data.rewardValues, std::vector<double>{0.1});
  EXPECT_FALSE(data.rewardAdDic.has_value());
  data.RefreshDataByDay();
  EXPECT_EQ(data.interAdCount, 7);
  // The new day clears only the daily count; the total above stays at 7.
  EXPECT_EQ(data.dailyInterAdCount, 0);
  EXPECT_EQ(data.GetAdInterval(1), 30);
  EXPECT_EQ(data.GetAdInterval(7), 30);
}

TEST_F(AdRevenueRecordsTest, RevenuesOfOneMomentAreOneEntryAndOldDaysGoAtLoad) {
  BidAdData data;
  const DateTime today = DateTime::Today();
  const DateTime moment = today.AddHours(9);
  data.AddBannerRevenue(moment, 0.25);
  data.AddBannerRevenue(moment, 0.5);
  // 23 * 60 + 59 is 1439 minutes, the last minute of that day, while the next entry is its first.
  data.AddBannerRevenue(today.AddDays(-4).AddMinutes(23 * 60 + 59), 1);
  data.AddBannerRevenue(today.AddDays(-4), 2);
  int32_t count = 0;
  EXPECT_EQ(data.GetBannerRevenue(today, today.AddDays(1), count), 0.75);
  // Both amounts share one moment, so 0.25 and 0.5 add up to 0.75 in a single entry.
  EXPECT_EQ(count, 1);
  data.OnDataLoadFinish();
  EXPECT_EQ(data.bannerRevenuesDic.size(), 2u);  // 23:59 four days ago stays, 00:00 goes
  data.ClearDayData(moment);
  EXPECT_EQ(data.bannerRevenuesDic.size(), 1u);
  for (int i = 1; i <= 4; ++i)
    data.AddInterRevenueData(today.AddHours(i), i);
  // Four were added and three are kept; the newest, at hour 4, is among them.
  EXPECT_EQ(data.interRevenueDataList.size(), 3u);
  EXPECT_EQ(data.GetLastInterTime(), today.AddHours(4));
  // With no reward revenue added, the time is a default DateTime.
  EXPECT_EQ(data.GetLastRewardTime(), DateTime());
}

}  // namespace
}  // namespace MainGame
