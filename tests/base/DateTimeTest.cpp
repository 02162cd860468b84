/*
 * Pins down the behaviour of TimeSpan and DateTime: tick arithmetic, calendar rules, zone
 * conversion, formatting and parsing. Results that depend on the local zone are made repeatable by
 * ZoneScope, which installs a zone as process-wide state for the length of a test, and the clock
 * is replaced through a provider function. Comparisons between DateTime values ignore the kind, so
 * tests that care about it check Kind separately. Out-of-range arithmetic throws, zone conversion
 * clamps, and the parsers return an empty optional for text they refuse.
 */
#include "base/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "base/FormatError.h"
#include "base/TimeZone.h"

namespace {

using base::DateTime;
using base::DateTimeKind;
using base::TimeSpan;

// Installs a zone for one test and puts the previous one back.
class ZoneScope {
 public:
  // SetLocal returns the zone it replaces, which is kept in previous_.
  explicit ZoneScope(std::shared_ptr<const base::TimeZone> zone)
      : previous_(base::TimeZone::SetLocal(std::move(zone))) {}
  // A zone from a TZ value.
  explicit ZoneScope(const char* tz) {
    // The old value is copied into a string before setenv runs, because the pointer from getenv
    // may not survive a change to the environment.
    const char* old = std::getenv("TZ");
    if (old != nullptr) oldTz_ = old;
    // Kept apart from the text so that an unset variable is not confused with one set to an empty
    // value.
    hadTz_ = old != nullptr;
    setenv("TZ", tz, 1);
    // TZ has to be set before this line, since the zone is built from the environment.
    previous_ = base::TimeZone::SetLocal(base::TimeZone::FromEnvironment());
  }
  ~ZoneScope() {
    if (hadTz_) {
      setenv("TZ", oldTz_.c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    base::TimeZone::SetLocal(previous_);
  }

 private:
  std::shared_ptr<const base::TimeZone> previous_;
  std::string oldTz_;
  bool hadTz_ = false;
};

TEST(TimeSpan, PartsTruncateTowardZeroAndTotalsAreFractional) {
  // The arguments are days, hours, minutes, seconds and milliseconds.
  TimeSpan span(1, 2, 3, 4, 500);
  EXPECT_EQ(span.Days(), 1);
  EXPECT_EQ(span.Hours(), 2);
  EXPECT_EQ(span.Minutes(), 3);
  EXPECT_EQ(span.Seconds(), 4);
  EXPECT_EQ(span.Milliseconds(), 500);
  EXPECT_DOUBLE_EQ(TimeSpan::FromHours(36).TotalDays(), 1.5);
  EXPECT_DOUBLE_EQ(TimeSpan::FromSeconds(90).TotalMinutes(), 1.5);
  // Minus 90.5 minutes is -1 hour, -30 minutes and -30 seconds: each part carries the sign, and
  // the day part truncates to 0 rather than dropping to -1.
  TimeSpan negative = -TimeSpan::FromMinutes(90.5);
  EXPECT_EQ(negative.Hours(), -1);
  EXPECT_EQ(negative.Minutes(), -30);
  EXPECT_EQ(negative.Seconds(), -30);
  EXPECT_EQ(negative.Days(), 0);
  EXPECT_EQ(TimeSpan::FromMilliseconds(1.5).Ticks(), 20000);  // nearest millisecond
  // Halves round away from zero: -1.5 ms becomes -2 ms, and a millisecond is 10000 ticks.
  EXPECT_EQ(TimeSpan::FromMilliseconds(-1.5).Ticks(), -20000);
  // Values that do not fit, and NaN, throw instead of wrapping round or turning into some
  // arbitrary span.
  EXPECT_THROW(TimeSpan::FromDays(1e300), std::out_of_range);
  EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), std::out_of_range);
  EXPECT_THROW(TimeSpan::MaxValue() + TimeSpan(1), std::out_of_range);
}

TEST(TimeSpan, Text) {
  EXPECT_EQ(TimeSpan().ToString(), "00:00:00");
  // Days stand before a dot and the fraction has seven digits, one per decimal place of a tick; a
  // zero day count or fraction is left out, as in the case above.
  EXPECT_EQ(TimeSpan(1, 2, 3, 4, 500).ToString(), "1.02:03:04.5000000");
  EXPECT_EQ((-TimeSpan(0, 0, 1)).ToString(), "-00:00:01");
  // The smallest value has no positive counterpart in 64 bits, so the text cannot be made by
  // simply negating the ticks first.
  EXPECT_EQ(TimeSpan::MinValue().ToString(), "-10675199.02:48:05.4775808");
}

TEST(DateTime, CalendarFields) {
  DateTime d(2024, 2, 29, 13, 45, 30, 250);
  EXPECT_EQ(d.Year(), 2024);
  EXPECT_EQ(d.Month(), 2);
  EXPECT_EQ(d.Day(), 29);
  EXPECT_EQ(d.Hour(), 13);
  EXPECT_EQ(d.Minute(), 45);
  EXPECT_EQ(d.Second(), 30);
  EXPECT_EQ(d.Millisecond(), 250);
  EXPECT_EQ(d.DayOfWeek(), base::DayOfWeek::Thursday);
  // 31 days of January plus 29 of February.
  EXPECT_EQ(d.DayOfYear(), 60);
  EXPECT_EQ(d.Date(), DateTime(2024, 2, 29));
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
  EXPECT_EQ(DateTime::MaxValue().ToString("o"), "9999-12-31T23:59:59.9999999");
  // 2000 divides by 400 and is a leap year; 1900 on the next line divides only by 100 and is not.
  // The February lengths below rest on the same rule.
  EXPECT_EQ(DateTime(2000, 12, 31).DayOfYear(), 366);
  EXPECT_EQ(DateTime(1900, 12, 31).DayOfYear(), 365);
  EXPECT_EQ(DateTime(1, 1, 1).DayOfWeek(), base::DayOfWeek::Monday);
  // The constructor throws for a day that does not exist, while TryCreate reports a bad date by
  // returning nothing.
  EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
  EXPECT_FALSE(DateTime::TryCreate(2024, 13, 1));
  EXPECT_EQ(DateTime::DaysInMonth(2100, 2), 28);
  EXPECT_EQ(DateTime::DaysInMonth(2000, 2), 29);
}

TEST(DateTime, ArithmeticKeepsTheKind) {
  DateTime d(2024, 1, 31, 10, 0, 0, DateTimeKind::Utc);
  // The day is clamped to the length of the target month: 31 January plus one month is 29 February
  // in a leap year.
  EXPECT_EQ(d.AddMonths(1), DateTime(2024, 2, 29, 10, 0, 0));
  EXPECT_EQ(d.AddMonths(-2), DateTime(2023, 11, 30, 10, 0, 0));
  // Thirteen months back crosses two year boundaries and lands in December, which has 31 days, so
  // nothing is clamped.
  EXPECT_EQ(d.AddMonths(-13), DateTime(2022, 12, 31, 10, 0, 0));
  EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
  EXPECT_EQ(d.AddMonths(1).Kind(), DateTimeKind::Utc);
  // Half a day is 12 hours: 31 January 10:00 plus 36 hours is 1 February 22:00.
  EXPECT_EQ(d.AddDays(1.5), DateTime(2024, 2, 1, 22, 0, 0));
  EXPECT_EQ(d.AddSeconds(0.0004), d);  // rounds to the millisecond
  // Half a millisecond rounds up to a whole one, which is 10000 ticks.
  EXPECT_EQ(d.AddSeconds(0.0005).Ticks() - d.Ticks(), 10000);
  EXPECT_EQ((DateTime(2024, 3, 1) - DateTime(2024, 2, 1)).TotalDays(), 29.0);
  EXPECT_THROW(DateTime::MaxValue().AddTicks(1), std::out_of_range);
  // A default DateTime is the earliest value, so any step back leaves the range.
  EXPECT_THROW(DateTime().AddDays(-1), std::out_of_range);
  EXPECT_THROW(d.AddDays(std::nan("")), std::out_of_range);
  // The kind plays no part in comparisons.
  EXPECT_EQ(DateTime(2024, 1, 1, DateTimeKind::Utc), DateTime(2024, 1, 1, DateTimeKind::Local));
  EXPECT_LT(DateTime(2024, 1, 1), DateTime(2024, 1, 2, DateTimeKind::Utc));
}

// Week 1 is the one holding 1 January, however short, and each Monday starts the next. 1 January
// 2023 was a Sunday, so week 1 had one day and 2 January is already in week 2. In 2012 the same
// start and 366 days push 31 December, a Monday, into week 54.
TEST(DateTime, WeekOfYearWithMondayAndTheFirstDayRule) {
  struct Case {
    int year, month, day, week;
  };
  const Case cases[] = {
      {2024, 12, 31, 53}, {2025, 1, 1, 1}, {2025, 1, 5, 1},    {2025, 1, 6, 2},
      {2023, 1, 1, 1},    {2023, 1, 2, 2}, {2022, 12, 31, 53}, {2017, 12, 31, 53},
      {2012, 12, 31, 54},  // a leap year that starts on a Sunday
  };
  for (const Case& c : cases) {
    EXPECT_EQ(base::GetWeekOfYear(DateTime(c.year, c.month, c.day), base::DayOfWeek::Monday),
              c.week)
        << c.year << "-" << c.month << "-" << c.day;
  }
}

TEST(DateTime, UnixTimeAndUtcConversionThroughTheZone) {
  ZoneScope zone(base::TimeZone::Fixed(TimeSpan(2, 0, 0)));
  // A Utc value is converted without regard to the installed zone.
  EXPECT_EQ(DateTime(1970, 1, 1, DateTimeKind::Utc).ToUnixTimeMilliseconds(), 0);
  // The same wall time, local, in a zone two hours ahead: two hours earlier.
  EXPECT_EQ(DateTime(1970, 1, 1, DateTimeKind::Local).ToUnixTimeMilliseconds(), -7200000);
  EXPECT_EQ(DateTime(1970, 1, 1).ToUnixTimeMilliseconds(), -7200000);  // unspecified is local
  DateTime utc = DateTime::FromUnixTimeMilliseconds(1700000000123);
  EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
  EXPECT_EQ(utc.ToString("o"), "2023-11-14T22:13:20.1230000Z");
  DateTime local = utc.ToLocalTime();
  EXPECT_EQ(local.Kind(), DateTimeKind::Local);
  // 22:13 UTC plus two hours is 00:13 on the next day.
  EXPECT_EQ(local.Hour(), 0);
  EXPECT_EQ(local.ToUniversalTime(), utc);
  EXPECT_EQ(DateTime::FromUnixTimeSeconds(-1).ToUnixTimeMilliseconds(), -1000);
  // One millisecond before the epoch is -1 ms, and whole seconds truncate toward zero, giving 0
  // and not -1.
  EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 999, DateTimeKind::Utc).ToUnixTimeSeconds(), 0);
  // Conversions clamp at the ends instead of failing.
  EXPECT_EQ(DateTime::MinValue().ToUniversalTime().Ticks(), 0);
}

// Berlin is one hour ahead of UTC in winter and two in summer, so the offset must come from the
// converted date and not from today's. For the repeated 02:30, standard time gives 01:30 UTC,
// where summer time would give 00:30.
TEST(DateTime, SummerTimeFollowsTheZoneRulesOfEachDate) {
  ZoneScope zone("Europe/Berlin");
  DateTime winter = DateTime(2024, 1, 15, 12, 0, 0, DateTimeKind::Utc).ToLocalTime();
  DateTime summer = DateTime(2024, 7, 15, 12, 0, 0, DateTimeKind::Utc).ToLocalTime();
  EXPECT_EQ(winter.Hour(), 13);
  EXPECT_EQ(summer.Hour(), 14);
  EXPECT_EQ(DateTime(2024, 7, 15, 14, 0, 0, DateTimeKind::Local).ToUniversalTime().Hour(), 12);
  // 02:30 on 27 October 2024 happens twice: standard time (UTC+1) is taken.
  EXPECT_EQ(DateTime(2024, 10, 27, 2, 30, 0, DateTimeKind::Local).ToUniversalTime().Hour(), 1);
  // 02:30 on 31 March 2024 never happens: it is read with the offset before the change.
  EXPECT_EQ(DateTime(2024, 3, 31, 2, 30, 0, DateTimeKind::Local).ToUniversalTime().Hour(), 1);
  // The epoch in local time carries the zone's offset of 1970.
  EXPECT_EQ(DateTime(1970, 1, 1, DateTimeKind::Utc).ToLocalTime().Hour(), 1);
}

TEST(DateTime, NowComesFromTheInstalledProvider) {
  ZoneScope zone(base::TimeZone::Fixed(TimeSpan(-5, 0, 0)));
  // The provider returns Unix milliseconds in UTC, and the local readings are derived from it
  // through the zone.
  DateTime::SetNowProvider([] { return int64_t{1704067200000}; });  // 2024-01-01 00:00 UTC
  EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 1, 1));
  EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
  EXPECT_EQ(DateTime::Now(), DateTime(2023, 12, 31, 19, 0, 0));
  // Today is the date in local time, which at this instant is a day behind the UTC date.
  EXPECT_EQ(DateTime::Today(), DateTime(2023, 12, 31));
  EXPECT_EQ(DateTime::Now().ToUnixTimeMilliseconds(), 1704067200000);
  // The provider is shared by the whole process, so it is taken out again before the test ends.
  // Without one the clock reads as the Unix epoch.
  DateTime::SetNowProvider(nullptr);
  EXPECT_EQ(DateTime::UtcNow().ToUnixTimeMilliseconds(), 0);
}

TEST(DateTime, Formats) {
  // The half-hour offset shows that the minutes of an offset are written too.
  ZoneScope zone(base::TimeZone::Fixed(TimeSpan(5, 30, 0)));
  DateTime d(2024, 3, 5, 7, 8, 9, 120);
  struct Case {
    const char* format;
    const char* expected;
  };
  // A lone letter is a standard format, so "d" gives the short date, while "%d" forces the custom
  // reading and gives the day number. The f digits keep trailing zeros and the F digits drop them:
  // 120 ms is "120" or "12".
  const Case cases[] = {
      {"MM/dd/yyyy HH:mm:ss", "03/05/2024 07:08:09"},
      {"yyyy-MM-dd", "2024-03-05"},
      {"yyyyMMdd", "20240305"},
      {"yyyyMM", "202403"},
      {"d/M", "5/3"},
      {"HH:mm:ss", "07:08:09"},
      {"h:mm tt", "7:08 AM"},
      {"ddd, dd MMM yy", "Tue, 05 Mar 24"},
      {"dddd MMMM", "Tuesday March"},
      {"ss.fff", "09.120"},
      {"ss.FFF", "09.12"},
      {"'T'HH\\h", "T07h"},
      {"%d", "5"},
      {"G", "03/05/2024 07:08:09"},
      {"d", "03/05/2024"},
      {"s", "2024-03-05T07:08:09"},
      {"o", "2024-03-05T07:08:09.1200000"},
      {"zzz", "+05:30"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(d.ToString(c.format), c.expected) << c.format;
  EXPECT_EQ(d.ToString(), "03/05/2024 07:08:09");
  EXPECT_EQ(DateTime(2024, 3, 5, 19, 0, 0).ToString("hh tt"), "07 PM");
  // With no fraction left to write, the F form drops the dot before it as well.
  EXPECT_EQ(DateTime(2024, 3, 5, 0, 0, 0).ToString("ss.FFF"), "00");
  // The "o" form ends in the offset for a Local value and, as the table shows, in nothing for one
  // without a kind.
  EXPECT_EQ(d.SpecifyKind(DateTimeKind::Local).ToString("o"), "2024-03-05T07:08:09.1200000+05:30");
  EXPECT_EQ(d.SpecifyKind(DateTimeKind::Utc).ToString("%K"), "Z");
  EXPECT_EQ(d.SpecifyKind(DateTimeKind::Utc).ToIso8601(), "2024-03-05T07:08:09.12Z");
  EXPECT_EQ(DateTime(2024, 3, 5).ToIso8601(), "2024-03-05T00:00:00");
  EXPECT_EQ(DateTime().ToIso8601(), "0001-01-01T00:00:00");
  // An unknown single letter, an unclosed quote, more than seven fraction digits, a lone percent
  // sign and a backslash with nothing after it are errors, not literal text.
  for (const char* bad : {"x", "'open", "ffffffff", "%", "\\"}) {
    EXPECT_THROW(d.ToString(bad), base::FormatError) << bad;
  }
}

TEST(DateTime, ParseExact) {
  struct Case {
    const char* text;
    const char* format;
    std::optional<DateTime> expected;
  };
  // Month names match in either case, 12:30 AM is half past midnight, and ".5" means 500 ms. A
  // weekday in the text is checked against the date, and text left over on either side of the
  // match makes the parse fail.
  const Case cases[] = {
      {"2024-03-05", "yyyy-MM-dd", DateTime(2024, 3, 5)},
      {"20240305", "yyyyMMdd", DateTime(2024, 3, 5)},
      {"2024-03-05 23:59:58", "yyyy-MM-dd HH:mm:ss", DateTime(2024, 3, 5, 23, 59, 58)},
      {"3/5/2024 7:08:09", "M/d/yyyy H:mm:ss", DateTime(2024, 3, 5, 7, 8, 9)},
      {"05 Mar 2024", "dd MMM yyyy", DateTime(2024, 3, 5)},
      {"march 5, 2024", "MMMM d, yyyy", DateTime(2024, 3, 5)},
      {"12:30 AM 2024-01-01", "hh:mm tt yyyy-MM-dd", DateTime(2024, 1, 1, 0, 30, 0)},
      {"2024-01-01 01.5", "yyyy-MM-dd ss.f", DateTime(2024, 1, 1, 0, 0, 1, 500)},
      {"Tue 2024-03-05", "ddd yyyy-MM-dd", DateTime(2024, 3, 5)},
      {"2024-02-30", "yyyy-MM-dd", std::nullopt},   // no such day
      {"2024-3-05", "yyyy-MM-dd", std::nullopt},    // MM needs two digits
      {" 2024-03-05", "yyyy-MM-dd", std::nullopt},  // no white space around
      {"2024-03-05 ", "yyyy-MM-dd", std::nullopt},
      {"2024-03-05", "yyyy-MM-dd HH", std::nullopt},
      {"Mon 2024-03-05", "ddd yyyy-MM-dd", std::nullopt},  // it was a Tuesday
      {"24:00", "yyyy HH:mm", std::nullopt},
      {"", "yyyy", std::nullopt},
      {"2024", "", std::nullopt},
  };
  for (const Case& c : cases) {
    std::optional<DateTime> value = DateTime::ParseExact(c.text, c.format);
    // Presence is compared first, so a wrong refusal or acceptance is reported without reading an
    // empty optional.
    EXPECT_EQ(value.has_value(), c.expected.has_value()) << c.text << " / " << c.format;
    if (value && c.expected) {
      EXPECT_EQ(*value, *c.expected) << c.text;
      // None of these formats carries an offset, so the result has no kind.
      EXPECT_EQ(value->Kind(), DateTimeKind::Unspecified);
    }
  }
}

TEST(DateTime, ParsedOffsetsGiveLocalTime) {
  ZoneScope zone(base::TimeZone::Fixed(TimeSpan(1, 0, 0)));
  std::optional<DateTime> value =
      DateTime::ParseExact("2024-03-05 10:00 +03:00", "yyyy-MM-dd HH:mm zzz");
  ASSERT_TRUE(value);
  EXPECT_EQ(value->Kind(), DateTimeKind::Local);
  // 10:00 at +03:00 is 07:00 UTC, which is 08:00 in the installed zone.
  EXPECT_EQ(*value, DateTime(2024, 3, 5, 8, 0, 0));
}

TEST(DateTime, Iso8601KeepsTheKindAndRoundTrips) {
  ZoneScope zone(base::TimeZone::Fixed(TimeSpan(2, 0, 0)));
  struct Case {
    const char* text;
    std::optional<DateTime> expected;
    // Read only when a value is expected; the refused rows leave it at its default.
    DateTimeKind kind;
  };
  // Text with an offset becomes local time in the +2 zone: 07:08 at +05:00 is 02:08 UTC and so
  // 04:08. Fraction digits beyond the seventh are cut off, not rounded, and the offset may be
  // written with a colon, without one, or as hours alone.
  const Case cases[] = {
      {"2024-03-05", DateTime(2024, 3, 5), DateTimeKind::Unspecified},
      {"2024-03-05T07:08", DateTime(2024, 3, 5, 7, 8, 0), DateTimeKind::Unspecified},
      {"2024-03-05T07:08:09.1234567", DateTime(2024, 3, 5, 7, 8, 9).AddTicks(1234567),
       DateTimeKind::Unspecified},
      {"2024-03-05T07:08:09.123456789", DateTime(2024, 3, 5, 7, 8, 9).AddTicks(1234567),
       DateTimeKind::Unspecified},
      {"2024-03-05T07:08:09Z", DateTime(2024, 3, 5, 7, 8, 9), DateTimeKind::Utc},
      {"2024-03-05T07:08:09+05:00", DateTime(2024, 3, 5, 4, 8, 9), DateTimeKind::Local},
      {"2024-03-05T07:08:09-0100", DateTime(2024, 3, 5, 10, 8, 9), DateTimeKind::Local},
      {"2024-03-05T07:08:09+01", DateTime(2024, 3, 5, 8, 8, 9), DateTimeKind::Local},
      {"2024-03-05T", std::nullopt, {}},
      {"2024-03-05T07:08:09.", std::nullopt, {}},
      {"2024-03-05T07:08:09+5", std::nullopt, {}},
      {"2024-03-05T07:08:09+15:00", std::nullopt, {}},
      {"2024-03-05T07:08:09Zjunk", std::nullopt, {}},
      {"0001-01-01T00:00:00+01:00", std::nullopt, {}},  // before MinValue in UTC
      {"2024-13-05", std::nullopt, {}},
  };
  for (const Case& c : cases) {
    std::optional<DateTime> value = DateTime::ParseIso8601(c.text);
    EXPECT_EQ(value.has_value(), c.expected.has_value()) << c.text;
    if (value && c.expected) {
      EXPECT_EQ(*value, *c.expected) << c.text;
      EXPECT_EQ(value->Kind(), c.kind) << c.text;
    }
  }
  // One value of each kind, one with a fraction whose trailing zeros are trimmed in the text, and
  // the earliest value.
  for (DateTime d : {DateTime(2024, 3, 5, 7, 8, 9).AddTicks(1200000),
                     DateTime(2024, 3, 5, 7, 8, 9, DateTimeKind::Utc),
                     DateTime(2024, 3, 5, 7, 8, 9, DateTimeKind::Local), DateTime()}) {
    std::optional<DateTime> back = DateTime::ParseIso8601(d.ToIso8601());
    ASSERT_TRUE(back) << d.ToIso8601();
    EXPECT_EQ(*back, d);
    // Needed beside the comparison above, which would pass even if the kind were lost.
    EXPECT_EQ(back->Kind(), d.Kind());
  }
  // Slash dates are read month first, here 5 March, and the seconds may be left out.
  EXPECT_EQ(DateTime::Parse("3/5/2024 7:08"), DateTime(2024, 3, 5, 7, 8, 0));
  EXPECT_EQ(DateTime::Parse("03/05/2024 07:08:09"), DateTime(2024, 3, 5, 7, 8, 9));
  EXPECT_FALSE(DateTime::Parse("yesterday"));
}

}  // namespace
