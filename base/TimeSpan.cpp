#include "base/TimeSpan.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace base {
namespace {

TimeSpan Interval(double value, double millisecondsPerUnit) {
  if (std::isnan(value)) throw std::out_of_range("TimeSpan of NaN");
  const double millis = value * millisecondsPerUnit + (value >= 0 ? 0.5 : -0.5);
  constexpr double kMaxMillis = static_cast<double>(INT64_MAX / TimeSpan::TicksPerMillisecond);
  if (millis > kMaxMillis || millis < -kMaxMillis) throw std::out_of_range("TimeSpan too long");
  return TimeSpan(static_cast<int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}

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
  if (rest % TicksPerSecond != 0) {
    std::snprintf(buffer + length, sizeof buffer - static_cast<size_t>(length), ".%07d",
                  static_cast<int>(rest % TicksPerSecond));
  }
  return buffer;
}

}  // namespace base
