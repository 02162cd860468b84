#pragma once
// A date and time: 100-nanosecond ticks since 0001-01-01 00:00 plus a kind (unspecified, UTC
// or local), from MinValue (0001-01-01 00:00:00) to MaxValue (9999-12-31 23:59:59.9999999).
//
//  - Comparisons and differences look at the ticks only, never at the kind.
//  - Arithmetic keeps the kind. Add* with a double rounds to the nearest millisecond. A result
//    outside MinValue .. MaxValue, or NaN, throws std::out_of_range.
//  - ToUniversalTime treats local and unspecified values as local; ToLocalTime treats UTC and
//    unspecified values as UTC. Both go through TimeZone::Local() and clamp at the ends.
//  - "Now" is not read from the system here: the platform installs a clock with SetNowProvider.
//  - Text is always in the invariant culture (English names, "/" and ":" separators).
//
// Formats (ToString and ParseExact) follow the usual custom patterns: yyyy yy y, MMMM MMM MM M,
// dddd ddd dd d, HH H hh h, mm m, ss s, f..fffffff, F..FFFFFFF, tt t, K, zzz zz z, ':' '/',
// 'quoted' "quoted" \escaped, %c. A one-letter format is a standard one: d D f F g G m M o O r
// R s t T u U y Y (for example "G" is "MM/dd/yyyy HH:mm:ss" and "o" the round-trip form).
#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/TimeSpan.h"

namespace base {

enum class DateTimeKind : int {
  Unspecified = 0,  // neither local nor UTC; converts as local to UTC and as UTC to local
  Utc = 1,          // coordinated universal time
  Local = 2,        // wall-clock time of TimeZone::Local()
};

enum class DayOfWeek : int {
  Sunday = 0,
  Monday = 1,
  Tuesday = 2,
  Wednesday = 3,
  Thursday = 4,
  Friday = 5,
  Saturday = 6,
};

class DateTime {
 public:
  static constexpr int64_t MaxTicks = 3155378975999999999;
  // 1970-01-01 00:00.
  static constexpr int64_t UnixEpochTicks = 621355968000000000;

  // MinValue, unspecified.
  constexpr DateTime() = default;
  // Throws std::out_of_range outside 0 .. MaxTicks.
  explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  // Throws std::out_of_range for a field out of its range (such as 30 February).
  DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour, int minute, int second,
           DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
           DateTimeKind kind = DateTimeKind::Unspecified);
  // The same without throwing.
  static std::optional<DateTime> TryCreate(int year, int month, int day, int hour = 0,
                                           int minute = 0, int second = 0, int millisecond = 0,
                                           DateTimeKind kind = DateTimeKind::Unspecified);

  static constexpr DateTime MinValue() { return DateTime(); }
  static DateTime MaxValue() { return DateTime(MaxTicks); }
  static bool IsLeapYear(int year);
  // Throws std::out_of_range for a month outside 1 .. 12 or a year outside 1 .. 9999.
  static int DaysInMonth(int year, int month);

  // The clock: a function giving milliseconds since 1970-01-01 00:00 UTC. Until one is
  // installed the clock stands at that moment. Safe to call from any thread.
  static void SetNowProvider(std::function<int64_t()> unixMilliseconds);
  static DateTime UtcNow();
  static DateTime Now();    // local
  static DateTime Today();  // local, at 00:00

  // A UTC value from milliseconds or seconds since 1970-01-01 00:00 UTC (out_of_range beyond).
  static DateTime FromUnixTimeMilliseconds(int64_t milliseconds);
  static DateTime FromUnixTimeSeconds(int64_t seconds);
  // Converted to UTC first, then (ticks - UnixEpochTicks) divided and truncated toward zero.
  int64_t ToUnixTimeMilliseconds() const;
  int64_t ToUnixTimeSeconds() const;

  int64_t Ticks() const { return ticks_; }
  DateTimeKind Kind() const { return kind_; }
  DateTime Date() const;  // 00:00 of the same day, same kind
  TimeSpan TimeOfDay() const;
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int Millisecond() const;
  base::DayOfWeek DayOfWeek() const;
  int DayOfYear() const;  // 1 .. 366

  DateTime Add(TimeSpan span) const;
  DateTime Subtract(TimeSpan span) const;
  DateTime AddTicks(int64_t ticks) const;
  DateTime AddMilliseconds(double milliseconds) const;
  DateTime AddSeconds(double seconds) const;
  DateTime AddMinutes(double minutes) const;
  DateTime AddHours(double hours) const;
  DateTime AddDays(double days) const;
  // Calendar months and years; the day is cut to the last day of a shorter month.
  DateTime AddMonths(int months) const;
  DateTime AddYears(int years) const;

  DateTime SpecifyKind(DateTimeKind kind) const;
  DateTime ToUniversalTime() const;
  DateTime ToLocalTime() const;

  DateTime operator+(TimeSpan span) const { return Add(span); }
  DateTime operator-(TimeSpan span) const { return Subtract(span); }
  TimeSpan operator-(const DateTime& other) const { return TimeSpan(ticks_ - other.ticks_); }
  DateTime& operator+=(TimeSpan span) { return *this = Add(span); }
  DateTime& operator-=(TimeSpan span) { return *this = Subtract(span); }
  friend bool operator==(const DateTime& a, const DateTime& b) { return a.ticks_ == b.ticks_; }
  friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) {
    return a.ticks_ <=> b.ticks_;
  }

  // "MM/dd/yyyy HH:mm:ss".
  std::string ToString() const;
  // Throws FormatError for a malformed format.
  std::string ToString(std::string_view format) const;
  // The text that save records store: "yyyy-MM-ddTHH:mm:ss", a fraction of a second only when
  // there is one (trailing zeros dropped), then "Z" for UTC, the offset "+hh:mm" for local
  // and nothing for unspecified values.
  std::string ToIso8601() const;

  // Exact parse: the whole text must match the format, without white space around it. Parsed
  // offsets (K, z) convert the result to local time. A format without date fields takes
  // today's date; missing year, month or day take the current year, January and 1. None when
  // the text does not match or a field is out of range (such as 2024-02-30).
  static std::optional<DateTime> ParseExact(std::string_view text, std::string_view format);
  // "yyyy-MM-dd" optionally followed by "THH:mm", ":ss", a fraction of any length and "Z" or
  // an offset (+hh, +hhmm, +hh:mm). Keeps the kind: "Z" gives UTC, an offset gives the local
  // time of that moment, no zone gives unspecified.
  static std::optional<DateTime> ParseIso8601(std::string_view text);
  // ISO 8601 as above, or the invariant general forms "M/d/yyyy", "M/d/yyyy H:mm" and
  // "M/d/yyyy H:mm:ss" (one or two digits per field).
  static std::optional<DateTime> Parse(std::string_view text);

 private:
  int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

// Week of the year with week 1 starting on 1 January and later weeks starting on
// firstDayOfWeek, so the last days of December are in week 53 (or 54), never in week 1:
// with Monday, 2024-12-31 is in week 53 and 2025-01-01 in week 1.
int GetWeekOfYear(const DateTime& date, DayOfWeek firstDayOfWeek);

}  // namespace base
