/*
 * Checks the clock that the rest of the program reads: parsing ISO text, the manual clock, the
 * limits of its range and conversion to local time. The clock and its time zone are shared by the
 * whole process, so the fixture sets Berlin's rules before each test and restores real time and
 * the former zone afterwards. Most checks stop the clock at a known moment with SetManual, move it
 * with Advance and read the local fields again.
 */
#include "platform/Clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

#include "base/DateTime.h"

namespace platform {
namespace {

// Central European rules written out, so the tests do not rely on the zone database.
constexpr const char* kBerlin = "CET-1CEST,M3.5.0,M10.5.0/3";
// In this notation hours west of Greenwich are positive, so EST5 means an offset of -5 hours.
constexpr const char* kNewYork = "EST5EDT,M3.2.0,M11.1.0";
constexpr int64_t kHourMs = 3'600'000;

class ClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Copied into a string at once, because the pointer from getenv may stop being valid when the
    // environment changes.
    if (const char* tz = std::getenv("TZ")) oldTz_ = tz;
    Clock::SetTimeZone(kBerlin);
  }
  void TearDown() override {
    Clock::UseRealTime();
    Clock::SetTimeZone(oldTz_.value_or(""));
  }
  std::optional<std::string> oldTz_;
};

int64_t Utc(const char* iso) {
  // Text without a zone is read in the zone set at that moment: in Berlin, 2024-12-24T23:59:30
  // becomes 22:59:30 UTC. A text that does not parse fails the test and yields 0; EXPECT is needed
  // because ASSERT cannot be used in a function that returns a value.
  std::optional<int64_t> ms = Clock::ParseIso8601(iso);
  EXPECT_TRUE(ms) << iso;
  return ms.value_or(0);
}

TEST_F(ClockTest, ParsesIsoDateTimes) {
  // Fractions are decimal, so .7 is 700 ms, and digits past the third are cut off. An offset is
  // subtracted: 14:34:56+02:00 is 12:34:56 UTC. A date alone means local midnight, so 2024-07-01
  // in Berlin is 22:00 UTC on 30 June.
  struct Case {
    const char* text;
    int64_t unixMs;
  } cases[] = {
      {"1970-01-01T00:00:00Z", 0},
      {"2024-02-29T12:34:56.789Z", 1709210096789},
      {"2024-02-29T12:34:56.7Z", 1709210096700},
      {"2024-02-29T12:34:56,123456789Z", 1709210096123},
      {"2024-02-29T14:34:56+02:00", 1709210096000},
      {"2024-02-29T07:34:56-0500", 1709210096000},
      {"2024-02-29T13:34+01", 1709210040000},
      {"1969-12-31T23:59:59.999Z", -1},
      // Local time (Berlin): winter +1 h, summer +2 h.
      {"2024-02-29T13:34:56", 1709210096000},
      {"2024-07-01 02:00", 1719792000000},
      {"2024-07-01", 1719784800000},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Clock::ParseIso8601(c.text), std::optional<int64_t>(c.unixMs)) << c.text;
  }
}

TEST_F(ClockTest, RejectsMalformedIsoDateTimes) {
  // Among the limits shown: fields have a fixed width, the day must exist in its month and year, a
  // zone needs a time before it, and a fraction has one to nine digits.
  for (const char* text :
       {"", "2024", "2024-2-1", "2024-02-30", "2023-02-29", "2024-13-01", "2024-00-10",
        "2024-01-01T24:00", "2024-01-01T10:60", "2024-01-01T10", "2024-01-01T10:00:61",
        "2024-01-01T10:00Zjunk", "2024-01-01T10:00+5", "2024-01-01T10:00+25:00",
        "2024-01-01T10:00:00.", "tomorrow", "2024-01-01Z", "2024-01-01T10:00:00.1234567891Z"}) {
    EXPECT_FALSE(Clock::ParseIso8601(text)) << text;
  }
}

TEST_F(ClockTest, ManualClockStandsStillUntilMoved) {
  Clock::SetManual(1'000'000);
  EXPECT_TRUE(Clock::IsManual());
  int64_t mono = Clock::MonotonicNs();
  EXPECT_EQ(Clock::NowUnixMs(), 1'000'000);
  Clock::Advance(250);
  EXPECT_EQ(Clock::NowUnixMs(), 1'000'250);
  // The monotonic clock moves along with the manual one: 250 ms are 250,000,000 ns.
  EXPECT_EQ(Clock::MonotonicNs() - mono, 250'000'000);

  // Started at a given time, the clock runs on from there.
  Clock::StartAt(5'000'000);
  EXPECT_FALSE(Clock::IsManual());
  int64_t now = Clock::NowUnixMs();
  EXPECT_GE(now, 5'000'000);
  // The clock is running again, so the check leaves a minute of slack for a slow machine. The
  // Advance below is far larger than that and would show if it took effect.
  EXPECT_LT(now, 5'000'000 + 60'000);
  Clock::Advance(10'000'000);  // only a manual clock moves by hand
  EXPECT_LT(Clock::NowUnixMs(), 5'000'000 + 60'000);
}

TEST_F(ClockTest, TimesOutsideTheRangeAreHeldAtItsEnds) {
  // Each of these overflowed the manual clock's nanosecond count.
  Clock::SetManual(253'402'300'799'000);  // 9999-12-31T23:59:59Z
  EXPECT_EQ(Clock::NowUnixMs(), Clock::kMaxUnixMs);
  // The clock already stands at its upper end, so adding first and limiting afterwards would
  // overflow the 64-bit sum.
  Clock::Advance(std::numeric_limits<int64_t>::max());
  EXPECT_EQ(Clock::NowUnixMs(), Clock::kMaxUnixMs);
  Clock::SetManual(std::numeric_limits<int64_t>::min());
  EXPECT_EQ(Clock::NowUnixMs(), Clock::kMinUnixMs);
  Clock::AdvanceNs(std::numeric_limits<int64_t>::min());
  EXPECT_EQ(Clock::NowUnixMs(), Clock::kMinUnixMs);
  Clock::StartAt(std::numeric_limits<int64_t>::max());
  EXPECT_LE(Clock::NowUnixMs(), Clock::kMaxUnixMs + 60'000);

  // The range covers the UTC years 1900 to 2199, with the first and the last millisecond inside
  // and their outer neighbours outside.
  EXPECT_TRUE(Clock::IsInRange(*Clock::ParseIso8601("1900-01-01T00:00:00Z")));
  EXPECT_TRUE(Clock::IsInRange(*Clock::ParseIso8601("2199-12-31T23:59:59.999Z")));
  EXPECT_FALSE(Clock::IsInRange(*Clock::ParseIso8601("2200-01-01T00:00:00Z")));
  EXPECT_FALSE(Clock::IsInRange(*Clock::ParseIso8601("1899-12-31T23:59:59.999Z")));
}

TEST_F(ClockTest, AdvancingPastMidnightChangesTheLocalDay) {
  Clock::SetManual(Utc("2024-12-24T23:59:30"));
  Clock::Advance(29'000);
  EXPECT_EQ(Clock::ToLocal(Clock::NowUnixMs()).day, 24);
  Clock::Advance(1'000);
  Clock::LocalTime local = Clock::ToLocal(Clock::NowUnixMs());
  EXPECT_EQ(local.day, 25);
  EXPECT_EQ(local.hour, 0);
  EXPECT_EQ(local.weekday, 3);  // a Wednesday

  // The same moment falls on the day before in New York.
  Clock::SetTimeZone(kNewYork);
  // Converted again because a LocalTime keeps the fields of the zone it was made in. Midnight in
  // Berlin is 23:00 UTC and 18:00 in New York.
  local = Clock::ToLocal(Clock::NowUnixMs());
  EXPECT_EQ(local.day, 24);
  EXPECT_EQ(local.hour, 18);
  EXPECT_EQ(local.utcOffsetMs, -5 * kHourMs);
}

TEST_F(ClockTest, DaylightSavingStartMakesA23HourDay) {
  // 31 March 2024: clocks go from 02:00 to 03:00 in Berlin.
  const int64_t dayStart = Clock::FromLocal(2024, 3, 31);
  const int64_t nextDay = Clock::FromLocal(2024, 4, 1);
  EXPECT_EQ(dayStart, Utc("2024-03-30T23:00:00Z"));
  // Adding a fixed 24 hours to this day's start would land at 01:00 on 1 April, so day limits have
  // to come from FromLocal.
  EXPECT_EQ(nextDay - dayStart, 23 * kHourMs);
  EXPECT_EQ(Clock::LocalOffsetMs(dayStart), kHourMs);
  EXPECT_EQ(Clock::LocalOffsetMs(nextDay), 2 * kHourMs);
  EXPECT_FALSE(Clock::ToLocal(dayStart).isDst);
  EXPECT_TRUE(Clock::ToLocal(nextDay).isDst);

  // One second before the change it is 01:59:59 CET, one second later 03:00:00 CEST.
  Clock::SetManual(Utc("2024-03-31T00:59:59Z"));
  EXPECT_EQ(Clock::ToLocal(Clock::NowUnixMs()).hour, 1);
  Clock::Advance(1'000);
  Clock::LocalTime local = Clock::ToLocal(Clock::NowUnixMs());
  EXPECT_EQ(local.hour, 3);
  EXPECT_EQ(local.minute, 0);
  EXPECT_EQ(local.utcOffsetMs, 2 * kHourMs);

  // Skipped and doubled local times read as standard (winter) time.
  EXPECT_EQ(Clock::FromLocal(2024, 3, 31, 2, 30), Utc("2024-03-31T01:30:00Z"));
  EXPECT_EQ(Clock::FromLocal(2024, 10, 27, 2, 30), Utc("2024-10-27T01:30:00Z"));
  EXPECT_EQ(Clock::FromLocal(2024, 10, 28) - Clock::FromLocal(2024, 10, 27), 25 * kHourMs);
}

TEST_F(ClockTest, DateTimeReadsThisClockAndItsZone) {
  Clock::SetManual(Utc("2024-12-24T22:59:30Z"));
  EXPECT_EQ(base::DateTime::UtcNow().ToUnixTimeMilliseconds(), Clock::NowUnixMs());
  EXPECT_EQ(base::DateTime::Now().Day(), 24);
  Clock::Advance(30'000);
  EXPECT_EQ(base::DateTime::Now().Day(), 25);  // midnight in Berlin
  EXPECT_EQ(base::DateTime::Now().Hour(), 0);
  Clock::SetTimeZone(kNewYork);
  // The zone is looked up at each Now, so the change shows without moving the clock.
  EXPECT_EQ(base::DateTime::Now().Day(), 24);
  EXPECT_EQ(base::DateTime::Now().Hour(), 18);
}

TEST_F(ClockTest, LocalFieldsOfMomentsBefore1970) {
  // One millisecond before 1970 has to round down, not towards zero: the millisecond field is 999,
  // not -1. In Berlin it is already 1 January 1970, while in UTC it is still the last day of 1969,
  // number 365 with days counted from 1.
  Clock::LocalTime local = Clock::ToLocal(-1);
  EXPECT_EQ(local.year, 1970);
  EXPECT_EQ(local.hour, 0);  // 00:59:59.999 CET
  EXPECT_EQ(local.minute, 59);
  EXPECT_EQ(local.millisecond, 999);
  Clock::SetTimeZone("UTC0");
  local = Clock::ToLocal(-1);
  EXPECT_EQ(local.year, 1969);
  EXPECT_EQ(local.month, 12);
  EXPECT_EQ(local.day, 31);
  EXPECT_EQ(local.dayOfYear, 365);
}

}  // namespace
}  // namespace platform
