/*
 * Checks the calendar helpers of GameUtility: week positions, the season week count, days since
 * install and date texts. The pure helpers get explicit dates, while the others read the manual
 * clock, the host's server time or its season. Most cases come in pairs just before and after a
 * boundary.
 */
#include <gtest/gtest.h>

#include "base/DebugLog.h"
#include "flow/shared/GameUtility.h"
#include "tests/flow/shared/FlowFixture.h"

namespace MainGame {
namespace {

using base::DateTime;

class GameUtilityDatesTest : public testing::FlowFixture {};

TEST_F(GameUtilityDatesTest, DaysOfTheWeek) {
  // 2024-03-04 is a Monday.
  const int expectedLeft[] = {6, 5, 4, 3, 2, 1, 0};
  // The weekend begins on Friday: index 4 is 8 March 2024.
  const bool expectedWeekend[] = {false, false, false, false, true, true, true};
  for (int i = 0; i < 7; ++i) {
    const DateTime day(2024, 3, 4 + i, 12, 0, 0);
    EXPECT_EQ(GameUtility::GetLeftDayOfWeek(day), expectedLeft[i]) << i;
    EXPECT_EQ(GameUtility::IsWeekend(day), expectedWeekend[i]) << i;
  }
  EXPECT_TRUE(GameUtility::IsWeekend(DateTime(2024, 3, 8, 0, 0, 0)));      // Friday 00:00
  EXPECT_TRUE(GameUtility::IsWeekend(DateTime(2024, 3, 10, 23, 59, 59)));  // Sunday 23:59
  EXPECT_FALSE(GameUtility::IsWeekend(DateTime(2024, 3, 11, 0, 0, 0)));
}

TEST_F(GameUtilityDatesTest, WeeksAreCountedWithinTheYear) {
  // Tuesday and Wednesday of one Monday-to-Sunday week, but two years.
  EXPECT_FALSE(GameUtility::IsInSameWeek(DateTime(2024, 12, 31), DateTime(2025, 1, 1)));
  EXPECT_TRUE(GameUtility::IsInSameWeek(DateTime(2024, 3, 4), DateTime(2024, 3, 10)));
  EXPECT_FALSE(GameUtility::IsInSameWeek(DateTime(2024, 3, 10), DateTime(2024, 3, 11)));
  // Both Mondays open ISO week 10 of their year, so comparing week numbers alone would wrongly
  // match them.
  EXPECT_FALSE(GameUtility::IsInSameWeek(DateTime(2023, 3, 6), DateTime(2024, 3, 4)));
}

TEST_F(GameUtilityDatesTest, TheSeasonWeekLoop) {
  EXPECT_EQ(GameUtility::GetWeekRankLoop(DateTime(2026, 3, 1)), 1);  // no season
  flow_->seasonId = 4;
  flow_->seasonStart = DateTime(2026, 3, 2);
  // Started weeks are counted, rounded up: the exact start gives 0 and a minute later 1, while
  // exactly seven days still give 1 and another minute gives 2.
  EXPECT_EQ(GameUtility::GetWeekRankLoop(DateTime(2026, 3, 2)), 0);
  EXPECT_EQ(GameUtility::GetWeekRankLoop(DateTime(2026, 3, 2, 0, 1, 0)), 1);
  EXPECT_EQ(GameUtility::GetWeekRankLoop(DateTime(2026, 3, 9)), 1);
  EXPECT_EQ(GameUtility::GetWeekRankLoop(DateTime(2026, 3, 9, 0, 1, 0)), 2);
}

TEST_F(GameUtilityDatesTest, InstallDayAndToday) {
  GameData& d = gameData();
  // Installed at 08:00 with the fixture's clock at 12:00, hence the four hours below.
  d.SetInstallTime(platform::Clock::FromLocal(2026, 3, 10, 8));
  EXPECT_TRUE(GameUtility::IsFirstDay());
  EXPECT_TRUE(GameUtility::IsFirstThreeDay());
  EXPECT_NEAR(GameUtility::GetHoursFromInstall(), 4.0, 1e-9);
  // Only the server time moves here. 12 March 23:00 is the third calendar day and still counts;
  // midnight, one hour later, ends the period although 72 hours have not passed.
  flow_->serverTime = DateTime(2026, 3, 12, 23, 0, 0, base::DateTimeKind::Local);
  EXPECT_FALSE(GameUtility::IsFirstDay());
  EXPECT_TRUE(GameUtility::IsFirstThreeDay());
  EXPECT_TRUE(GameUtility::IsToday(DateTime(2026, 3, 12, 1, 0, 0)));
  flow_->serverTime = DateTime(2026, 3, 13, 0, 0, 0, base::DateTimeKind::Local);
  EXPECT_FALSE(GameUtility::IsFirstThreeDay());
}

TEST_F(GameUtilityDatesTest, UnixSecondsRoundTripToTheMillisecond) {
  // The milliseconds are there to show that the fraction survives the trip through a
  // floating-point number of seconds.
  const DateTime d(2024, 3, 5, 17, 4, 9, 123);
  EXPECT_EQ(GameUtility::GetDateTimeFromUnixTotalSeconds(GameUtility::GetUnixTotalSeconds(d)), d);
  EXPECT_DOUBLE_EQ(GameUtility::GetUnixTotalSeconds(DateTime(1970, 1, 2)), 86400.0);
}

TEST_F(GameUtilityDatesTest, DateTexts) {
  SetNow(2024, 3, 5, 17, 30);
  EXPECT_EQ(GameUtility::GetTodayDate(), "03/05/2024 00:00:00");
  EXPECT_TRUE(GameUtility::IsTodayByDate("03/05/2024 00:00:00"));
  EXPECT_EQ(GameUtility::DcYearMonth(), "202403");
  EXPECT_EQ(GameUtility::GetDateByString("yyyy-MM-dd", "2024-02-29"), DateTime(2024, 2, 29));
  // 2023 has no 29 February. The failure is logged and answered with MinValue, so the capture has
  // to exist before the call.
  base::ScopedLogCapture capture;
  EXPECT_EQ(GameUtility::GetDateByString("yyyy-MM-dd", "2023-02-29"), DateTime::MinValue());
  EXPECT_TRUE(capture.Contains("Failed to convert string to DateTime."));
}

TEST_F(GameUtilityDatesTest, CrownNumbers) {
  EXPECT_EQ(GameUtility::num1_5, (std::vector<int32_t>{1, 2, 3, 4, 5}));
  // Both ends are included: 6 to 15 makes ten numbers, 16 to 35 twenty.
  EXPECT_EQ(GameUtility::num6_15.front(), 6);
  EXPECT_EQ(GameUtility::num6_15.size(), 10u);
  EXPECT_EQ(GameUtility::num16_35.back(), 35);
  EXPECT_EQ(GameUtility::num16_35.size(), 20u);
}

}  // namespace
}  // namespace MainGame
