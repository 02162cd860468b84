/*
 * Feeds one table of second counts to four DateHelper countdown formatters and checks month names
 * at and just past both ends of the year. Every row holds the expected text for all five calls, so
 * the formats can be compared for the same input.
 */
#include "framework/extensions/DateHelper.h"

#include <gtest/gtest.h>

namespace TesselFramework {
namespace {

constexpr int32_t kDay = 86400;

TEST(DateHelper, CountdownTextsAtTheirBoundaries) {
  struct Case {
    int32_t seconds;
    const char *autoFormat, *two, *longForm, *noHour, *withHour;
  };
  for (const Case& c : {
           Case{0, "00:00", "0m 0s", "0min 0s", "00:00", "00:00:00"},
           Case{59, "00:59", "0m 59s", "0min 59s", "00:59", "00:00:59"},
           Case{61, "01:01", "1m 1s", "1min 1s", "01:01", "00:01:01"},
           Case{3599, "59:59", "59m 59s", "59min 59s", "59:59", "00:59:59"},
           Case{3600, "01:00:00", "1h 0m", "1hr 0min 0s", "00:00", "01:00:00"},
           Case{3661, "01:01:01", "1h 1m", "1hr 1min 1s", "01:01", "01:01:01"},
           Case{kDay - 1, "23:59:59", "23h 59m", "23hr 59min 59s", "59:59", "23:59:59"},
           Case{kDay, "24:00:00", "1d 0h", "1d 0hr 0min 0s", "00:00", "24:00:00"},
           Case{kDay + 3661, "25:01:01", "1d 1h", "1d 1hr 1min 1s", "01:01", "25:01:01"},
           Case{-5, "00:-05", "0m -5s", "0min -5s", "00:-05", "00:00:-05"},
       }) {
    // Hours appear from 3600 on and absorb whole days: 86400 + 3661 s reads 25:01:01. A negative
    // count keeps its sign in the seconds field, so -5 gives 00:-05.
    EXPECT_EQ(DateHelper::AutoFormatTime(c.seconds), c.autoFormat) << c.seconds;
    EXPECT_EQ(DateHelper::FormatLeftTimeTwo(c.seconds), c.two) << c.seconds;
    EXPECT_EQ(DateHelper::FormatLeftTimeLong(c.seconds), c.longForm) << c.seconds;
    // Without the hour field, whole hours are dropped, not folded into the minutes: 3661 s reads
    // 01:01.
    EXPECT_EQ(DateHelper::FormatLeftTime(c.seconds, false), c.noHour) << c.seconds;
    EXPECT_EQ(DateHelper::FormatLeftTime(c.seconds, true), c.withHour) << c.seconds;
  }
}

TEST(DateHelper, MonthNames) {
  EXPECT_EQ(DateHelper::GetMonthString(1), "January");
  EXPECT_EQ(DateHelper::GetMonthString(12), "December");
  EXPECT_EQ(DateHelper::GetMonthString(0), "not a month");
  EXPECT_EQ(DateHelper::GetMonthString(13), "not a month");
}

}  // namespace
}  // namespace TesselFramework
