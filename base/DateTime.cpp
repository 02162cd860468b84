/*
 * Does calendar arithmetic on a single count of 100-nanosecond ticks plus a kind. Field values are
 * checked and turned into ticks once, on creation; year, month and day are worked out again from
 * the ticks whenever they are asked for. Shifts by a time span or a number of units meet in
 * AddTicks, which checks the range, while months and years go through the calendar fields.
 * Conversions between UTC and local time take their offset from TimeZone::Local() and clamp
 * instead of throwing. The current time comes from an installed function, shared by all threads
 * behind a mutex.
 */
#include "base/DateTime.h"

#include <cmath>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "base/TimeZone.h"

namespace base {
namespace {

// Entry m is the number of days before month m + 1, so month m has days[m] - days[m - 1] days:
// February has 59 - 31 = 28.
constexpr int kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
constexpr int64_t kDaysPer400Years = 146097;
constexpr int64_t kDaysPer100Years = 36524;
constexpr int64_t kDaysPer4Years = 1461;

bool LeapYear(int year) {
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// Days from 0001-01-01 to the given date; -1 when a field is out of range.
int64_t DaysFromDate(int year, int month, int day) {
  if (year < 1 || year > 9999 || month < 1 || month > 12) return -1;
  const int* days = LeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
  if (day < 1 || day > days[month] - days[month - 1]) return -1;
  const int64_t y = year - 1;
  // Whole years before this one, their leap days, then the days within the year. For 1970-01-01, y
  // is 1969 and the sum is 718685 + 492 - 19 + 4 = 719162, which times the ticks per day is
  // UnixEpochTicks.
  return y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
}

struct Civil {
  int year;
  int month;
  int day;
  int dayOfYear;
};

// Peels off blocks of 400, 100, 4 and 1 years, leaving n as the zero-based day of the year. Needs
// ticks of 0 or more, since division would round negative ones the wrong way.
Civil CivilFromTicks(int64_t ticks) {
  int64_t n = ticks / TimeSpan::TicksPerDay;
  const int64_t y400 = n / kDaysPer400Years;
  n -= y400 * kDaysPer400Years;
  int64_t y100 = n / kDaysPer100Years;
  // The last day of a 400-year block, such as 2000-12-31, has n = 146096 and divides to 4, though
  // it still belongs to the fourth century.
  if (y100 == 4) y100 = 3;
  n -= y100 * kDaysPer100Years;
  const int64_t y4 = n / kDaysPer4Years;
  n -= y4 * kDaysPer4Years;
  int64_t y1 = n / 365;
  // The same for the last day of a leap year: 1460 / 365 is 4 on 2024-12-31.
  if (y1 == 4) y1 = 3;
  n -= y1 * 365;
  Civil civil{};
  civil.year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
  civil.dayOfYear = static_cast<int>(n) + 1;
  // The fourth year of a block is a leap year unless it closes a century other than the fourth:
  // 1900 has y4 = 24 and y100 = 2, so it is not; 2000 has y100 = 3, so it is.
  const bool leap = y1 == 3 && (y4 != 24 || y100 == 3);
  const int* days = leap ? kDaysToMonth366 : kDaysToMonth365;
  int month = static_cast<int>(n >> 5) + 1;  // an estimate that is at most one too small
  // Day 59 gives the estimate 2. In a leap year 59 < 60 keeps February, and the day is 59 - 31 + 1
  // = 29; in a common year 59 >= 59 moves on to 1 March.
  while (n >= days[month])
    ++month;
  civil.month = month;
  civil.day = static_cast<int>(n - days[month - 1]) + 1;
  return civil;
}

int64_t CheckTicks(int64_t ticks) {
  if (ticks < 0 || ticks > DateTime::MaxTicks) throw std::out_of_range("DateTime out of range");
  return ticks;
}

// For zone conversions, where an offset may push a value near either end out of range.
int64_t ClampTicks(int64_t ticks) {
  return ticks < 0 ? 0 : (ticks > DateTime::MaxTicks ? DateTime::MaxTicks : ticks);
}

struct NowState {
  std::mutex mutex;
  std::function<int64_t()> provider;
};

// A function-local static, so the clock can be used even while other static objects are being
// initialised.
NowState& Clock() {
  static NowState state;
  return state;
}

}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(CheckTicks(ticks)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : DateTime(year, month, day, 0, 0, 0, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second,
                   DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind) {
  std::optional<DateTime> value =
      TryCreate(year, month, day, hour, minute, second, millisecond, kind);
  if (!value) throw std::out_of_range("DateTime field out of range");
  *this = *value;
}

std::optional<DateTime> DateTime::TryCreate(int year, int month, int day, int hour, int minute,
                                            int second, int millisecond, DateTimeKind kind) {
  const int64_t days = DaysFromDate(year, month, day);
  if (days < 0 || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
      millisecond < 0 || millisecond > 999) {
    return std::nullopt;
  }
  DateTime value;
  // Fills the ticks directly without CheckTicks: with every field in range, the sum lies within 0
  // .. MaxTicks.
  value.ticks_ = days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
                 minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
                 millisecond * TimeSpan::TicksPerMillisecond;
  value.kind_ = kind;
  return value;
}

bool DateTime::IsLeapYear(int year) {
  if (year < 1 || year > 9999) throw std::out_of_range("year out of range");
  return LeapYear(year);
}

int DateTime::DaysInMonth(int year, int month) {
  if (year < 1 || year > 9999 || month < 1 || month > 12) {
    throw std::out_of_range("month out of range");
  }
  const int* days = LeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
  return days[month] - days[month - 1];
}

void DateTime::SetNowProvider(std::function<int64_t()> unixMilliseconds) {
  std::lock_guard lock(Clock().mutex);
  Clock().provider = std::move(unixMilliseconds);
}

DateTime DateTime::UtcNow() {
  // The function is copied under the lock and called outside it, so a slow provider holds up no
  // other thread and one that calls SetNowProvider does not deadlock.
  std::function<int64_t()> provider;
  {
    std::lock_guard lock(Clock().mutex);
    provider = Clock().provider;
  }
  return FromUnixTimeMilliseconds(provider ? provider() : 0);
}

DateTime DateTime::Now() {
  return UtcNow().ToLocalTime();
}

DateTime DateTime::Today() {
  return Now().Date();
}

DateTime DateTime::FromUnixTimeMilliseconds(int64_t milliseconds) {
  constexpr int64_t kMin = -UnixEpochTicks / TimeSpan::TicksPerMillisecond;
  constexpr int64_t kMax = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
  // Checked before the multiplication below, which could overflow for a large argument.
  if (milliseconds < kMin || milliseconds > kMax) throw std::out_of_range("DateTime out of range");
  return DateTime(UnixEpochTicks + milliseconds * TimeSpan::TicksPerMillisecond, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixTimeSeconds(int64_t seconds) {
  constexpr int64_t kMin = -UnixEpochTicks / TimeSpan::TicksPerSecond;
  constexpr int64_t kMax = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
  if (seconds < kMin || seconds > kMax) throw std::out_of_range("DateTime out of range");
  return DateTime(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

int64_t DateTime::ToUnixTimeMilliseconds() const {
  return (ToUniversalTime().ticks_ - UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
}

// Half a second before 1970 gives 0, not -1, because the division truncates toward zero.
int64_t DateTime::ToUnixTimeSeconds() const {
  return (ToUniversalTime().ticks_ - UnixEpochTicks) / TimeSpan::TicksPerSecond;
}

// Ticks are never negative, so the remainder is the time since midnight.
DateTime DateTime::Date() const {
  DateTime value = *this;
  value.ticks_ -= ticks_ % TimeSpan::TicksPerDay;
  return value;
}

TimeSpan DateTime::TimeOfDay() const {
  return TimeSpan(ticks_ % TimeSpan::TicksPerDay);
}

int DateTime::Year() const {
  return CivilFromTicks(ticks_).year;
}
int DateTime::Month() const {
  return CivilFromTicks(ticks_).month;
}
int DateTime::Day() const {
  return CivilFromTicks(ticks_).day;
}
int DateTime::DayOfYear() const {
  return CivilFromTicks(ticks_).dayOfYear;
}
int DateTime::Hour() const {
  return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24);
}
int DateTime::Minute() const {
  return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60);
}
int DateTime::Second() const {
  return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60);
}
int DateTime::Millisecond() const {
  return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000);
}

// Day 719162, 1970-01-01, gives 719163 % 7 = 4, a Thursday.
base::DayOfWeek DateTime::DayOfWeek() const {
  // 0001-01-01 was a Monday.
  return static_cast<base::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::Add(TimeSpan span) const {
  return AddTicks(span.Ticks());
}

DateTime DateTime::Subtract(TimeSpan span) const {
  // INT64_MIN has no positive counterpart, so negating it would overflow.
  if (span.Ticks() == INT64_MIN) throw std::out_of_range("DateTime out of range");
  return AddTicks(-span.Ticks());
}

DateTime DateTime::AddTicks(int64_t ticks) const {
  int64_t sum;
  // Catches overflow of the sum itself; the constructor below then rejects sums outside the range
  // of a date.
  if (__builtin_add_overflow(ticks_, ticks, &sum)) throw std::out_of_range("DateTime out of range");
  return DateTime(sum, kind_);
}

namespace {

// Rounds the offset, not the date, so ticks below a millisecond already in the date survive.
// Halves go away from zero: 2.5 ms becomes 3 and -2.5 ms becomes -3.
int64_t RoundedMillisecondTicks(double value, double millisecondsPerUnit) {
  // NaN would pass both comparisons of the limit test below.
  if (std::isnan(value)) throw std::out_of_range("DateTime offset of NaN");
  const double millis = value * millisecondsPerUnit + (value >= 0 ? 0.5 : -0.5);
  constexpr double kLimit = static_cast<double>(DateTime::MaxTicks / TimeSpan::TicksPerMillisecond);
  // Has to come before the cast, which is undefined for a double that does not fit in int64_t;
  // infinities stop here too.
  if (millis <= -kLimit || millis >= kLimit) throw std::out_of_range("DateTime out of range");
  return static_cast<int64_t>(millis) * TimeSpan::TicksPerMillisecond;
}

}  // namespace

DateTime DateTime::AddMilliseconds(double milliseconds) const {
  return AddTicks(RoundedMillisecondTicks(milliseconds, 1.0));
}
DateTime DateTime::AddSeconds(double seconds) const {
  return AddTicks(RoundedMillisecondTicks(seconds, 1000.0));
}
DateTime DateTime::AddMinutes(double minutes) const {
  return AddTicks(RoundedMillisecondTicks(minutes, 60000.0));
}
DateTime DateTime::AddHours(double hours) const {
  return AddTicks(RoundedMillisecondTicks(hours, 3600000.0));
}
DateTime DateTime::AddDays(double days) const {
  return AddTicks(RoundedMillisecondTicks(days, 86400000.0));
}

DateTime DateTime::AddMonths(int months) const {
  // Covers more than the whole range of years and keeps the int arithmetic below from overflowing.
  if (months < -120000 || months > 120000) throw std::out_of_range("DateTime out of range");
  const Civil civil = CivilFromTicks(ticks_);
  // Zero-based month counted from January of the current year; it may be negative or run past 11.
  const int index = civil.month - 1 + months;
  int year = civil.year;
  int month;
  if (index >= 0) {
    month = index % 12 + 1;
    year += index / 12;
  } else {
    // Shifted because % and / truncate toward zero. One month before January, index -1 gives month
    // 12 and year - 1; index -12 gives month 1 and year - 1; index -13 gives month 12 and year -
    // 2.
    month = 12 + (index + 1) % 12;
    year += (index - 11) / 12;
  }
  if (year < 1 || year > 9999) throw std::out_of_range("DateTime out of range");
  // The cut is not undone by going back: 2024-01-31 plus one month is 2024-02-29, and minus one
  // month is then 2024-01-29.
  const int day = std::min(civil.day, DaysInMonth(year, month));
  DateTime value;
  value.ticks_ =
      DaysFromDate(year, month, day) * TimeSpan::TicksPerDay + ticks_ % TimeSpan::TicksPerDay;
  value.kind_ = kind_;
  return value;
}

DateTime DateTime::AddYears(int years) const {
  // Bounds the product below to 120000, the limit of AddMonths. Adding one year to 2024-02-29
  // gives 2025-02-28.
  if (years < -10000 || years > 10000) throw std::out_of_range("DateTime out of range");
  return AddMonths(years * 12);
}

// Changes the label only; the ticks stay, unlike in the two conversions below.
DateTime DateTime::SpecifyKind(DateTimeKind kind) const {
  DateTime value = *this;
  value.kind_ = kind;
  return value;
}

// The offset is looked up by wall-clock time and subtracted: at +02:00, 00:30 becomes 22:30 of the
// day before. A value clamped at either end does not convert back to where it began.
DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  const TimeSpan offset = TimeZone::Local()->GetUtcOffsetFromLocal(ticks_);
  DateTime value;
  value.ticks_ = ClampTicks(ticks_ - offset.Ticks());
  value.kind_ = DateTimeKind::Utc;
  return value;
}

DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  // Looked up by UTC ticks, unlike in ToUniversalTime, and added.
  const TimeSpan offset = TimeZone::Local()->GetUtcOffsetFromUtc(ticks_);
  DateTime value;
  value.ticks_ = ClampTicks(ticks_ + offset.Ticks());
  value.kind_ = DateTimeKind::Local;
  return value;
}

int GetWeekOfYear(const DateTime& date, DayOfWeek firstDayOfWeek) {
  const int dayOfYear = date.DayOfYear() - 1;
  // Weekday of 1 January, possibly negative; the +14 below brings it back into range.
  const int dayForJanuaryFirst = static_cast<int>(date.DayOfWeek()) - dayOfYear % 7;
  // Days from the latest firstDayOfWeek to 1 January. The dividend is at least 0 - 6 - 6 + 14 = 2.
  // For Monday, 2025-01-06 has dayOfYear 5 and dayForJanuaryFirst 1 - 5 = -4, so the offset is 9 %
  // 7 = 2 and the week (5 + 2) / 7 + 1 = 2.
  const int offset = (dayForJanuaryFirst - static_cast<int>(firstDayOfWeek) + 14) % 7;
  return (dayOfYear + offset) / 7 + 1;
}

}  // namespace base
