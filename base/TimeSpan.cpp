/*
 * Builds, combines, prints and parses lengths of time held as one signed 64-bit count of ticks.
 * The From functions go through Interval, which rounds to whole milliseconds, and the constructors
 * from parts through CheckedTicks, which is exact. Where a result would not fit, the arithmetic
 * throws std::out_of_range instead of wrapping, while Parse reports bad text by returning nothing.
 */
#include "base/TimeSpan.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace base {
namespace {

TimeSpan Interval(double value, double millisecondsPerUnit) {
  // NaN needs its own test, because it would pass both comparisons with the limit below.
  if (std::isnan(value)) throw std::out_of_range("TimeSpan of NaN");
  // Adding half a unit away from zero before the truncating cast rounds to the nearest
  // millisecond, halves away from zero: 0.0625 seconds is 62.5, becomes 63.0 and gives 63 ms;
  // -0.0625 gives -63 ms.
  const double millis = value * millisecondsPerUnit + (value >= 0 ? 0.5 : -0.5);
  constexpr double kMaxMillis = static_cast<double>(INT64_MAX / TimeSpan::TicksPerMillisecond);
  // Checked while still a double, so neither the cast nor the multiplication can overflow;
  // infinities are caught here too.
  if (millis > kMaxMillis || millis < -kMaxMillis) throw std::out_of_range("TimeSpan too long");
  return TimeSpan(static_cast<int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}

// Parts may exceed their usual range or differ in sign, as only the total counts: 1 hour and -30
// minutes are 3600 - 1800 = 1800 seconds.
int64_t CheckedTicks(int64_t days, int64_t hours, int64_t minutes, int64_t seconds,
                     int64_t milliseconds) {
  // Each part is an int, so the seconds cannot overflow; the ticks can.
  const int64_t totalSeconds = days * 86400 + hours * 3600 + minutes * 60 + seconds;
  int64_t millis, ticks;
  if (__builtin_mul_overflow(totalSeconds, int64_t{1000}, &millis) ||
      __builtin_add_overflow(millis, milliseconds, &millis) ||
      __builtin_mul_overflow(millis, TimeSpan::TicksPerMillisecond, &ticks)) {
    throw std::out_of_range("TimeSpan too long");
  }
  return ticks;
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds)
    : ticks_(CheckedTicks(0, hours, minutes, seconds, 0)) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : ticks_(CheckedTicks(days, hours, minutes, seconds, milliseconds)) {}

TimeSpan TimeSpan::FromDays(double days) {
  return Interval(days, 86400000.0);
}
TimeSpan TimeSpan::FromHours(double hours) {
  return Interval(hours, 3600000.0);
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
  return Interval(minutes, 60000.0);
}
TimeSpan TimeSpan::FromSeconds(double seconds) {
  return Interval(seconds, 1000.0);
}
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
  return Interval(milliseconds, 1.0);
}

double TimeSpan::TotalMilliseconds() const {
  return static_cast<double>(ticks_) / TicksPerMillisecond;
}

TimeSpan TimeSpan::Duration() const {
  // INT64_MIN has no positive counterpart in 64 bits, so negating it would overflow.
  if (ticks_ == INT64_MIN) throw std::out_of_range("TimeSpan too long");
  return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_);
}

TimeSpan TimeSpan::operator-() const {
  if (ticks_ == INT64_MIN) throw std::out_of_range("TimeSpan too long");
  return TimeSpan(-ticks_);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
  int64_t sum;
  if (__builtin_add_overflow(ticks_, other.ticks_, &sum)) {
    throw std::out_of_range("TimeSpan too long");
  }
  return TimeSpan(sum);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
  int64_t difference;
  if (__builtin_sub_overflow(ticks_, other.ticks_, &difference)) {
    throw std::out_of_range("TimeSpan too long");
  }
  return TimeSpan(difference);
}

std::string TimeSpan::ToString() const {
  // Work on the magnitude as unsigned so that MinValue has a text too.
  const bool negative = ticks_ < 0;
  // Adding 1 before the negation keeps it in range: -5 gives -(-4) + 1 = 5, and INT64_MIN gives
  // INT64_MAX + 1, which fits the unsigned type.
  const uint64_t magnitude =
      negative ? static_cast<uint64_t>(-(ticks_ + 1)) + 1 : static_cast<uint64_t>(ticks_);
  const uint64_t days = magnitude / TicksPerDay;
  const uint64_t rest = magnitude % TicksPerDay;
  char buffer[64];
  int length = std::snprintf(buffer, sizeof buffer, "%s", negative ? "-" : "");
  if (days > 0) {
    length += std::snprintf(buffer + length, sizeof buffer - static_cast<size_t>(length), "%llu.",
                            static_cast<unsigned long long>(days));
  }
  length += std::snprintf(buffer + length, sizeof buffer - static_cast<size_t>(length),
                          "%02d:%02d:%02d", static_cast<int>(rest / TicksPerHour),
                          static_cast<int>(rest / TicksPerMinute % 60),
                          static_cast<int>(rest / TicksPerSecond % 60));
  // The fraction is left out when zero and otherwise has all seven digits, so a second and a half
  // is "00:00:01.5000000".
  if (rest % TicksPerSecond != 0) {
    std::snprintf(buffer + length, sizeof buffer - static_cast<size_t>(length), ".%07d",
                  static_cast<int>(rest % TicksPerSecond));
  }
  return buffer;
}

// Accepts days alone, or hours and minutes with optional days before them and optional seconds and
// fraction after: "6" is six days, "6:12" is 6 hours 12 minutes, "1.02:03" is 1 day 2 hours 3
// minutes. A leading minus applies to the whole.
std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
  const auto isSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (!text.empty() && isSpace(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back()))
    text.remove_suffix(1);
  size_t pos = 0;
  const bool negative = pos < text.size() && text[pos] == '-';
  if (negative) ++pos;
  // Reads up to maxDigits digits; false when there are none.
  const auto number = [&](int64_t& value, size_t maxDigits, size_t* count = nullptr) {
    value = 0;
    size_t digits = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && digits < maxDigits) {
      value = value * 10 + (text[pos] - '0');
      ++pos;
      ++digits;
    }
    if (count != nullptr) *count = digits;
    return digits > 0;
  };
  int64_t days = 0, hours = 0, minutes = 0, seconds = 0, fraction = 0;
  int64_t first = 0;
  // The digit limits keep the values small; a digit beyond the limit stays unread and fails a
  // later check, as in "00:00:123".
  if (!number(first, 8)) return std::nullopt;
  if (pos == text.size()) {
    days = first;
  } else {
    if (text[pos] == '.') {
      days = first;
      ++pos;
      if (!number(hours, 2)) return std::nullopt;
    } else {
      hours = first;
    }
    if (pos >= text.size() || text[pos] != ':') return std::nullopt;
    ++pos;
    if (!number(minutes, 2)) return std::nullopt;
    if (pos < text.size() && text[pos] == ':') {
      ++pos;
      if (!number(seconds, 2)) return std::nullopt;
      if (pos < text.size() && text[pos] == '.') {
        ++pos;
        size_t digits = 0;
        if (!number(fraction, 7, &digits)) return std::nullopt;
        // Pads to seven places, as the fraction is added directly as ticks: ".5" reads 5 with one
        // digit and becomes 5000000.
        for (size_t i = digits; i < 7; ++i)
          fraction *= 10;
      }
    }
    if (pos != text.size() || hours > 23 || minutes > 59 || seconds > 59) return std::nullopt;
  }
  // Stopping one day short of the maximum leaves room for the hours, minutes, seconds and
  // fraction, which together stay below a day, so the sum cannot overflow.
  if (days > INT64_MAX / TicksPerDay - 1) return std::nullopt;
  const int64_t ticks = days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute +
                        seconds * TicksPerSecond + fraction;
  return TimeSpan(negative ? -ticks : ticks);
}

}  // namespace base
