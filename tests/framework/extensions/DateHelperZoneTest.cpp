// Date helpers under several local zones, set through TZ (the platform clock hands the zone to
// the date-time conversions).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "base/DateTime.h"
#include "base/DebugLog.h"
#include "base/FormatError.h"
#include "framework/extensions/CustomExtensions_Values.h"
#include "framework/extensions/DateHelper.h"
#include "platform/Clock.h"

namespace TesselFramework {
namespace {

using base::DateTime;
using base::DateTimeKind;
constexpr int64_t kHourMs = 3'600'000;

struct Zone {
  const char* name;
  const char* tz;
  int64_t offsetIn1970Ms;  // local minus UTC on 1 January 1970
  int64_t summerShiftMs;   // extra offset in July 2024 beyond that
};

// Runs every test body once per Zone row, with TZ switched for the length of the test and put back
// afterwards.
class DateHelperZoneTest : public ::testing::TestWithParam<Zone> {
 protected:
  void SetUp() override {
    // Copied into a string before the zone changes, because the pointer from getenv may go stale
    // once the environment is modified.
    if (const char* tz = std::getenv("TZ")) oldTz_ = tz;
    platform::Clock::SetTimeZone(GetParam().tz);
  }
  void TearDown() override {
    // A test may have frozen the clock with SetManual; that must not leak into the next one.
    platform::Clock::UseRealTime();
    platform::Clock::SetTimeZone(oldTz_.value_or(""));
  }
  // Stays empty when TZ was not set before the test.
  std::optional<std::string> oldTz_;
};

TEST_P(DateHelperZoneTest, LocalDatesKeepTheOffsetOf1970) {
  const Zone zone = GetParam();
  const DateTime epochLocal = DateHelper::GetLocalZoneDateTimeFromStampMil(0);
  EXPECT_EQ(epochLocal.Kind(), DateTimeKind::Local);
  // Stamp 0 is 1969-12-31 19:00 in the NewYork row and 1970-01-01 05:30 in the India row.
  EXPECT_EQ(epochLocal, DateTime(1970, 1, 1).AddMilliseconds(zone.offsetIn1970Ms));

  // 2024-07-01 12:00 UTC: the result lags the wall clock by any summer shift.
  const int64_t summer = DateTime(2024, 7, 1, 12, 0, 0, DateTimeKind::Utc).ToUnixTimeMilliseconds();
  const DateTime local = DateHelper::GetLocalZoneDateTimeFromStampMil(summer);
  const DateTime wall = DateTime(2024, 7, 1, 12, 0, 0, DateTimeKind::Utc).ToLocalTime();
  // CentralEurope as an example: the wall clock reads 14:00 (UTC+2), the helper gives 13:00
  // (UTC+1), so the difference is the one-hour summerShiftMs.
  EXPECT_EQ(wall - local,
            base::TimeSpan::FromMilliseconds(static_cast<double>(zone.summerShiftMs)));
  EXPECT_EQ(local, DateTime(2024, 7, 1, 12, 0, 0).AddMilliseconds(zone.offsetIn1970Ms));
}

TEST_P(DateHelperZoneTest, StampsOfDatesByKind) {
  const Zone zone = GetParam();
  EXPECT_EQ(DateHelper::GetTimeStampMil(DateTime(1970, 1, 1, DateTimeKind::Utc)), 0);
  // Local midnight in CentralEurope is 23:00 UTC the day before, hence -3,600,000; in NewYork it
  // is 05:00 UTC, hence +18,000,000.
  EXPECT_EQ(DateHelper::GetTimeStampMil(DateTime(1970, 1, 1, DateTimeKind::Local)),
            -zone.offsetIn1970Ms);
  // An unspecified value counts as local time.
  EXPECT_EQ(DateHelper::GetTimeStampMil(DateTime(1970, 1, 1)), -zone.offsetIn1970Ms);
  // Before the epoch the division truncates toward zero.
  EXPECT_EQ(DateHelper::GetTimeStampMil(DateTime(DateTime::UnixEpochTicks - 5, DateTimeKind::Utc)),
            0);

  // Freezes the clock, since two reads of a running one could fall in different milliseconds.
  platform::Clock::SetManual(1'720'000'000'123);
  EXPECT_EQ(DateHelper::GetNowTimeStampMil(), 1'720'000'000'123);
  // The frozen instant lies in July 2024, so in zones with summer time this holds only if the
  // stamp is computed with the offset of the date itself, unlike the 1970 offset used in the
  // opposite direction.
  EXPECT_EQ(DateHelper::GetTimeStampMil(DateTime::Now()), DateHelper::GetNowTimeStampMil());
}

TEST_P(DateHelperZoneTest, UtcTextStampsIgnoreTheZone) {
  EXPECT_EQ(DateHelper::GetUTCDateTimeFromStampMil("86400000"), DateTime(1970, 1, 2));
  EXPECT_EQ(DateHelper::GetUTCDateTimeFromStampMil("-1000"), DateTime(1969, 12, 31, 23, 59, 59));
  // With no kind attached, passing this result to GetTimeStampMil would count it as local time and
  // shift it by the zone's offset.
  EXPECT_EQ(DateHelper::GetUTCDateTimeFromStampMil("0").Kind(), DateTimeKind::Unspecified);
  EXPECT_THROW(DateHelper::GetUTCDateTimeFromStampMil("12ab"), base::FormatError);
  // Too large for 64 bits, yet reported as a format error just like stray letters.
  EXPECT_THROW(DateHelper::GetUTCDateTimeFromStampMil("99999999999999999999"), base::FormatError);
  // This number fits in 64 bits but lies millions of years past the last date DateTime can hold,
  // so the failure is a range error instead.
  EXPECT_THROW(DateHelper::GetLocalZoneDateTimeFromStampMil(INT64_MAX / 2), std::out_of_range);
}

TEST_P(DateHelperZoneTest, ParsingAndFormattingDates) {
  EXPECT_EQ(DateHelper::GetTimeFromStr("2024-02-29", "yyyy-MM-dd"), DateTime(2024, 2, 29));
  {
    base::ScopedLogCapture capture;
    // 30 February does not exist: the failure is logged and MinValue returned, with no exception,
    // so callers have to compare against MinValue.
    EXPECT_EQ(DateHelper::GetTimeFromStr("2024-02-30", "yyyy-MM-dd"), DateTime::MinValue());
    EXPECT_EQ(capture.Text(), "日期字符串格式错误:2024-02-30\n");
    // The pattern must match the whole text; even a leading space fails.
    EXPECT_EQ(DateHelper::GetTimeFromStr(" 2024-02-01", "yyyy-MM-dd"), DateTime::MinValue());
  }
  // 23:30 UTC is already 6 March in CentralEurope and India, so this shows that the stored date is
  // printed without conversion to local time.
  EXPECT_EQ(DateHelper::FormatDate(DateTime(2024, 3, 5, 23, 30, 0, DateTimeKind::Utc)),
            "2024-03-05");
}

TEST_P(DateHelperZoneTest, WeeksAndWeekdaysFollowTheCalendarDate) {
  namespace CE = CustomExtensions;
  struct Case {
    DateTime date;
    int week;
  };
  // Week 1 is the one holding 1 January, however short, and weeks start on Monday. 1 January 2022
  // is a Saturday, so week 1 has two days and Monday the 3rd opens week 2; 30 December 2024 is a
  // Monday and opens week 53.
  for (const Case& c : {Case{DateTime(2024, 12, 29), 52}, Case{DateTime(2024, 12, 30), 53},
                        Case{DateTime(2024, 12, 31), 53}, Case{DateTime(2025, 1, 1), 1},
                        Case{DateTime(2025, 1, 5), 1}, Case{DateTime(2025, 1, 6), 2},
                        Case{DateTime(2022, 1, 1), 1}, Case{DateTime(2022, 1, 3), 2}}) {
    EXPECT_EQ(CE::GetWeekOfYear(c.date), c.week) << c.date.ToString();
    // Naming en-US does not move the week start to Sunday: Sunday 29 December 2024 still closes
    // week 52.
    EXPECT_EQ(CE::GetWeekOfYear(c.date, "en-US"), c.week) << c.date.ToString();
  }
  const DateTime sunday(2024, 6, 2);
  // The result counts days since the given first day, from 0 to 6, so Sunday is 6 after Monday.
  EXPECT_EQ(CE::GetDayOfWeek(sunday, base::DayOfWeek::Monday), 6);
  EXPECT_EQ(CE::GetDayOfWeek(sunday.AddDays(1), base::DayOfWeek::Monday), 0);
  EXPECT_EQ(CE::GetDayOfWeek(sunday, base::DayOfWeek::Sunday), 0);
}

// gtest appends this text to the test name, so Zone names must be unique and made of letters,
// digits and underscores.
std::string ZoneName(const ::testing::TestParamInfo<Zone>& param) {
  return param.param.name;
}

// POSIX zone strings count hours west of Greenwich as positive, so EST5 means UTC-5 and -5:30
// means UTC+5:30. They carry their own summer rules and need no zone database.
INSTANTIATE_TEST_SUITE_P(
    Zones, DateHelperZoneTest,
    ::testing::Values(Zone{"Utc", "UTC0", 0, 0},
                      Zone{"CentralEurope", "CET-1CEST,M3.5.0,M10.5.0/3", kHourMs, kHourMs},
                      Zone{"NewYork", "EST5EDT,M3.2.0,M11.1.0", -5 * kHourMs, kHourMs},
                      Zone{"India", "<+0530>-5:30", 5 * kHourMs + 30 * 60000, 0}),
    ZoneName);

// The zone database's history: Britain kept summer time all year round from 1968 to 1971, so
// every stamp takes an offset of one hour, also in winter.
TEST(DateHelperHistory, LondonStampsKeepTheStandardTimeOf1970) {
  // A named zone needs the installed database; without it the expected history cannot be looked
  // up.
  if (!std::filesystem::exists("/usr/share/zoneinfo/Europe/London")) GTEST_SKIP();
  std::optional<std::string> oldTz;
  if (const char* tz = std::getenv("TZ")) oldTz = tz;
  platform::Clock::SetTimeZone("Europe/London");
  const int64_t winter =
      DateTime(2024, 1, 15, 12, 0, 0, DateTimeKind::Utc).ToUnixTimeMilliseconds();
  EXPECT_EQ(DateHelper::GetLocalZoneDateTimeFromStampMil(winter), DateTime(2024, 1, 15, 13, 0, 0));
  // Restored by hand because no fixture does it here; the check above is an EXPECT, so this line
  // runs even after a mismatch.
  platform::Clock::SetTimeZone(oldTz.value_or(""));
}

}  // namespace
}  // namespace TesselFramework
