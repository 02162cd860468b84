/*
 * Gives the program its wall and monotonic time from one mutex-guarded state, and converts between
 * unix milliseconds, local calendar fields and ISO 8601 text. The state is in one of three modes:
 * the system's time, a chosen start that runs on at real speed, or a manual time moved only by
 * calls. base::DateTime takes its "now" from here too. Local conversions rest on the C library's
 * zone, which SetTimeZone changes together with base::TimeZone.
 */
#include "platform/Clock.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <mutex>

#include "base/DateTime.h"
#include "base/TimeZone.h"

namespace platform {
namespace {

enum class Mode { Real, Started, Manual };

// Fields marked for a mode mean something only while that mode is set. Manual time is kept in ns
// so that steps shorter than a millisecond add up instead of being lost.
struct ClockState {
  std::mutex mutex;
  Mode mode = Mode::Real;
  int64_t startUnixMs = 0;   // Started: the wall time at startMonoNs
  int64_t startMonoNs = 0;   // Started: the real monotonic reading when it began
  int64_t manualUnixNs = 0;  // Manual: wall time in ns since 1970
  int64_t manualMonoNs = 0;  // Manual: monotonic reading
};

ClockState& State() {
  static ClockState state;
  return state;
}

// base::DateTime reads "now" from here, in every mode.
void InstallAsDateTimeClock() {
  static std::once_flag once;
  std::call_once(once, [] { base::DateTime::SetNowProvider(&Clock::NowUnixMs); });
}

// Runs during static initialization, so base::DateTime has its provider even if no mode is ever
// set.
[[maybe_unused]] const bool kInstalledAtStart = (InstallAsDateTimeClock(), true);

int64_t RealMonotonicNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

int64_t RealUnixMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// The bounds must still fit 64 bits when multiplied by 1'000'000, as the manual mode does.
int64_t ClampToRange(int64_t unixMs) {
  return std::clamp(unixMs, Clock::kMinUnixMs, Clock::kMaxUnixMs);
}

// a + b, held at the ends of the 64-bit range instead of wrapping.
int64_t SaturatingAdd(int64_t a, int64_t b) {
  int64_t sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

// Rounds down also below zero: FloorDiv(-1, 1000) is -1, where plain division gives 0.
int64_t FloorDiv(int64_t a, int64_t b) {
  int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Seconds since 1970 of a calendar time read as UTC (fields may be out of range; they carry).
int64_t UtcSeconds(int year, int month, int day, int hour, int minute, int second) {
  std::tm fields{};
  fields.tm_year = year - 1900;
  fields.tm_mon = month - 1;
  fields.tm_mday = day;
  fields.tm_hour = hour;
  fields.tm_min = minute;
  fields.tm_sec = second;
  return static_cast<int64_t>(timegm(&fields));
}

bool IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// `month` must be 1 to 12, as it indexes the table; ParseIso8601 checks it before calling.
int DaysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// A small cursor over the ISO text.
struct Reader {
  std::string_view text;
  size_t pos = 0;

  bool AtEnd() const { return pos == text.size(); }
  bool Take(char c) {
    if (pos < text.size() && text[pos] == c) {
      ++pos;
      return true;
    }
    return false;
  }
  // All or nothing: `pos` and `value` change only when all `count` characters are digits.
  bool Digits(size_t count, int* value) {
    if (text.size() - pos < count) return false;
    int result = 0;
    for (size_t i = 0; i < count; ++i) {
      char c = text[pos + i];
      if (c < '0' || c > '9') return false;
      result = result * 10 + (c - '0');
    }
    pos += count;
    *value = result;
    return true;
  }
  bool PeekDigit() const { return pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; }
};

}  // namespace

int64_t Clock::NowUnixMs() {
  ClockState& s = State();
  std::lock_guard lock(s.mutex);
  switch (s.mode) {
    case Mode::Real:
      return RealUnixMs();
    case Mode::Started:
      // Elapsed time comes from the monotonic clock, so a change of the system's time doesn't
      // shift a started clock.
      return s.startUnixMs + (RealMonotonicNs() - s.startMonoNs) / 1'000'000;
    case Mode::Manual:
      return s.manualUnixNs / 1'000'000;
  }
  return RealUnixMs();
}

int64_t Clock::MonotonicNs() {
  ClockState& s = State();
  std::lock_guard lock(s.mutex);
  return s.mode == Mode::Manual ? s.manualMonoNs : RealMonotonicNs();
}

void Clock::StartAt(int64_t unixMs) {
  InstallAsDateTimeClock();
  ClockState& s = State();
  std::lock_guard lock(s.mutex);
  s.mode = Mode::Started;
  s.startUnixMs = ClampToRange(unixMs);
  s.startMonoNs = RealMonotonicNs();
}

void Clock::SetManual(int64_t unixMs) {
  InstallAsDateTimeClock();
  ClockState& s = State();
  std::lock_guard lock(s.mutex);
  // Entering manual mode carries on from the real monotonic reading. Setting the wall time again
  // while manual leaves that reading alone, so a new date isn't mistaken for elapsed time.
  if (s.mode != Mode::Manual) s.manualMonoNs = RealMonotonicNs();
  s.mode = Mode::Manual;
  s.manualUnixNs = ClampToRange(unixMs) * 1'000'000;
}

void Clock::Advance(int64_t deltaMs) {
  // The largest count of ms whose ns fit 64 bits, 9'223'372'036'854; larger steps are held there
  // before the multiplication can overflow.
  constexpr int64_t kMaxMs = std::numeric_limits<int64_t>::max() / 1'000'000;
  AdvanceNs(std::clamp(deltaMs, -kMaxMs, kMaxMs) * 1'000'000);
}

void Clock::AdvanceNs(int64_t deltaNs) {
  ClockState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.mode != Mode::Manual) return;
  // The wall time stops at the clock's bounds, while the monotonic reading goes on by the full
  // step.
  s.manualUnixNs = std::clamp(SaturatingAdd(s.manualUnixNs, deltaNs), kMinUnixMs * 1'000'000,
                              kMaxUnixMs * 1'000'000);
  s.manualMonoNs = SaturatingAdd(s.manualMonoNs, deltaNs);
}

bool Clock::IsManual() {
  ClockState& s = State();
  std::lock_guard lock(s.mutex);
  return s.mode == Mode::Manual;
}

void Clock::UseRealTime() {
  InstallAsDateTimeClock();
  ClockState& s = State();
  std::lock_guard lock(s.mutex);
  s.mode = Mode::Real;
}

Clock::LocalTime Clock::ToLocal(int64_t unixMs) {
  const int64_t seconds = FloorDiv(unixMs, 1000);
  const auto time = static_cast<std::time_t>(seconds);
  std::tm fields{};
  LocalTime local;
  if (localtime_r(&time, &fields) == nullptr) return local;
  local.year = fields.tm_year + 1900;
  local.month = fields.tm_mon + 1;
  local.day = fields.tm_mday;
  local.hour = fields.tm_hour;
  local.minute = fields.tm_min;
  local.second = fields.tm_sec;
  // With the floored seconds this stays 0 to 999 before 1970 as well: -1 ms gives second -1 and
  // millisecond 999.
  local.millisecond = static_cast<int>(unixMs - seconds * 1000);
  local.weekday = fields.tm_wday;
  local.dayOfYear = fields.tm_yday + 1;
  local.utcOffsetMs = static_cast<int64_t>(fields.tm_gmtoff) * 1000;
  local.isDst = fields.tm_isdst > 0;
  return local;
}

int64_t Clock::LocalOffsetMs(int64_t unixMs) {
  return ToLocal(unixMs).utcOffsetMs;
}

// Reads the fields as if they were UTC, then subtracts the zone's offset. An offset fits if it is
// the one in force at the instant it yields.
int64_t Clock::FromLocal(int year, int month, int day, int hour, int minute, int second,
                         int millisecond) {
  const int64_t asUtcMs = UtcSeconds(year, month, day, hour, minute, second) * 1000;
  // Zone rules change the offset at most once within a day on either side, so the offsets a day
  // before and a day after are the only candidates.
  constexpr int64_t kDayMs = 86'400'000;
  const int64_t before = LocalOffsetMs(asUtcMs - kDayMs);
  const int64_t after = LocalOffsetMs(asUtcMs + kDayMs);
  const bool beforeFits = LocalOffsetMs(asUtcMs - before) == before;
  const bool afterFits = LocalOffsetMs(asUtcMs - after) == after;
  // With offsets of -5 h and -4 h, a skipped 02:30 fits neither and a doubled 01:30 fits both. The
  // smaller, -5 h, then gives 07:30 UTC (03:30 on the new summer clock) and 06:30 UTC (the second
  // 01:30).
  int64_t offset = std::min(before, after);  // a doubled or a skipped time: standard time
  if (beforeFits != afterFits) offset = beforeFits ? before : after;
  return asUtcMs - offset + millisecond;
}

void Clock::SetTimeZone(const std::string& tz) {
  if (tz.empty()) {
    ::unsetenv("TZ");
  } else {
    ::setenv("TZ", tz.c_str(), 1);
  }
  ::tzset();
  // base::TimeZone holds a local zone of its own, so it must follow TZ or the two would disagree
  // on local time.
  base::TimeZone::SetLocal(base::TimeZone::FromEnvironment());
}

// Text without a zone is local time; "Z" or an offset makes it UTC-based. Anything malformed, out
// of range or left over at the end gives nullopt.
std::optional<int64_t> Clock::ParseIso8601(std::string_view text) {
  Reader in{text};
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millisecond = 0;
  if (!in.Digits(4, &year) || !in.Take('-') || !in.Digits(2, &month) || !in.Take('-') ||
      !in.Digits(2, &day)) {
    return std::nullopt;
  }
  // Checked here because the conversion would carry 30 February into March instead of refusing it.
  if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
  if (in.AtEnd()) return FromLocal(year, month, day);

  if (!in.Take('T') && !in.Take(' ')) return std::nullopt;
  if (!in.Digits(2, &hour) || !in.Take(':') || !in.Digits(2, &minute)) return std::nullopt;
  if (in.Take(':')) {
    if (!in.Digits(2, &second)) return std::nullopt;
    if (in.Take('.') || in.Take(',')) {
      if (!in.PeekDigit()) return std::nullopt;
      int digits = 0;
      // Keeps the first three digits and drops the rest without rounding: ".5" becomes 500 and
      // ".1239" becomes 123. More than nine digits are refused.
      while (in.PeekDigit()) {
        int digit = 0;
        in.Digits(1, &digit);
        if (digits < 3) millisecond = millisecond * 10 + digit;
        if (++digits > 9) return std::nullopt;
      }
      for (; digits < 3; ++digits)
        millisecond *= 10;
    }
  }
  if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
  if (in.AtEnd()) return FromLocal(year, month, day, hour, minute, second, millisecond);

  int64_t offsetMinutes = 0;
  if (!in.Take('Z')) {
    int sign = in.Take('+') ? 1 : (in.Take('-') ? -1 : 0);
    int offsetHours = 0, offsetMins = 0;
    if (sign == 0 || !in.Digits(2, &offsetHours)) return std::nullopt;
    if (!in.AtEnd()) {
      // The colon is optional, so "+05:30", "+0530" and "+05" are all read, but "+05:" fails for
      // want of minutes.
      in.Take(':');
      if (!in.Digits(2, &offsetMins)) return std::nullopt;
    }
    if (offsetHours > 23 || offsetMins > 59) return std::nullopt;
    offsetMinutes = sign * (offsetHours * 60 + offsetMins);
  }
  if (!in.AtEnd()) return std::nullopt;
  // An offset ahead of UTC is subtracted: 12:00+05:30 takes off 330 minutes and gives 06:30 UTC.
  return UtcSeconds(year, month, day, hour, minute, second) * 1000 + millisecond -
         offsetMinutes * 60'000;
}

}  // namespace platform
