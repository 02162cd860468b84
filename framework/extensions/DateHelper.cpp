/*
 * Converts between time stamps, date text and display strings, keeping no state of its own. Both
 * stamp converters go through MillisecondsToTicks, which rejects an overflowing product before
 * anything is added to the epoch; they differ in whether that epoch is first moved to local time.
 * The countdown formatters split their input once into Parts, then pick a layout from the raw
 * second count or, in FormatLeftTime, from the caller's flag.
 */
#include "framework/extensions/DateHelper.h"

#include <array>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "base/FormatError.h"
#include "base/NumberText.h"
#include "framework/logging/Log.h"
#include "platform/Clock.h"

namespace TesselFramework {

namespace {

// At least two digits, the minus sign (if any) before them: 5 -> "05", -5 -> "-05".
std::string D2(int64_t value) {
  // The 32-bit fields arrive widened to 64 bits, so negating even the lowest of them cannot
  // overflow.
  std::string digits = std::to_string(value < 0 ? -value : value);
  if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
  return value < 0 ? "-" + digits : digits;
}

std::string N(int64_t value) {
  return std::to_string(value);
}

// The fields of a duration; divisions truncate toward zero and remainders keep the dividend's
// sign, so a negative duration gives negative fields.
struct Parts {
  // For 93784 seconds: days 1, hours 2, totalHours 26, minutes 3, seconds 4. Use hours beside a
  // day field and totalHours where no days are shown.
  explicit Parts(int32_t s)
      : days(s / 86400),
        hours(s % 86400 / 3600),
        totalHours(s / 3600),
        minutes(s % 3600 / 60),
        seconds(s % 60) {}
  int32_t days, hours, totalHours, minutes, seconds;
};

constexpr int64_t kTicksPerMillisecond = 10000;

// Milliseconds as ticks; throws std::out_of_range where no date could hold them.
int64_t MillisecondsToTicks(int64_t milliseconds) {
  int64_t ticks = 0;
  if (__builtin_mul_overflow(milliseconds, kTicksPerMillisecond, &ticks)) {
    throw std::out_of_range("time stamp outside the date range");
  }
  return ticks;
}

}  // namespace

int64_t DateHelper::GetNowTimeStampMil() {
  return platform::Clock::NowUnixMs();
}

int64_t DateHelper::GetTimeStampMil(const base::DateTime& date) {
  return date.ToUnixTimeMilliseconds();
}

base::DateTime DateHelper::GetLocalZoneDateTimeFromStampMil(int64_t stamp) {
  // With a 1970 offset of UTC+8 this is 08:00 on 1 January, which is also the answer for stamp 0.
  // Converting the epoch rather than the final sum is what pins the offset.
  const base::DateTime epoch =
      base::DateTime(base::DateTime::UnixEpochTicks, base::DateTimeKind::Utc).ToLocalTime();
  return epoch.AddTicks(MillisecondsToTicks(stamp));
}

base::DateTime DateHelper::GetUTCDateTimeFromStampMil(std::string_view text) {
  const std::optional<int64_t> milliseconds = base::ParseInt64(text);
  if (!milliseconds) throw base::FormatError("not a 64-bit integer: " + std::string(text));
  // No kind is given, so passing the result to GetTimeStampMil would count it as local time.
  return base::DateTime(base::DateTime::UnixEpochTicks)
      .AddTicks(MillisecondsToTicks(*milliseconds));
}

base::DateTime DateHelper::GetTimeFromStr(std::string_view text, std::string_view format) {
  if (std::optional<base::DateTime> parsed = base::DateTime::ParseExact(text, format)) {
    return *parsed;
  }
  // Nothing is thrown here; a caller notices the failure only by comparing with MinValue.
  Log::e("日期字符串格式错误:" + std::string(text));
  return base::DateTime::MinValue();
}

std::string DateHelper::FormatDate(const base::DateTime& date) {
  return date.ToString("yyyy-MM-dd");
}

std::string DateHelper::GetMonthString(int month) {
  static const std::array<const char*, 12> kNames = {
      "January", "February", "March",     "April",   "May",      "June",
      "July",    "August",   "September", "October", "November", "December"};
  // Must come before the lookup: month 0 would turn into index -1 and wrap to a huge size_t.
  if (month < 1 || month > 12) return "not a month";
  return kNames[static_cast<size_t>(month - 1)];
}

std::string DateHelper::AutoFormatTime(int32_t seconds) {
  const Parts p(seconds);
  // 3599 gives "59:59", 3600 gives "01:00:00".
  if (seconds < 3600) return D2(p.minutes) + ":" + D2(p.seconds);
  return D2(p.totalHours) + ":" + D2(p.minutes) + ":" + D2(p.seconds);
}

std::string DateHelper::FormatLeftTime(int32_t seconds, bool showHour) {
  const Parts p(seconds);
  if (showHour) return D2(p.totalHours) + ":" + D2(p.minutes) + ":" + D2(p.seconds);
  // 3661 gives "01:01": the hour is lost, not folded into the minutes.
  return D2(p.minutes) + ":" + D2(p.seconds);
}

std::string DateHelper::FormatLeftTimeTwo(int32_t seconds) {
  const Parts p(seconds);
  if (seconds >= 86400) return N(p.days) + "d " + N(p.hours) + "h";
  if (seconds >= 3600) return N(p.hours) + "h " + N(p.minutes) + "m";
  return N(p.minutes) + "m " + N(p.seconds) + "s";
}

std::string DateHelper::FormatLeftTimeLong(int32_t seconds) {
  const Parts p(seconds);
  if (seconds >= 86400) {
    return N(p.days) + "d " + N(p.hours) + "hr " + N(p.minutes) + "min " + N(p.seconds) + "s";
  }
  if (seconds >= 3600) return N(p.hours) + "hr " + N(p.minutes) + "min " + N(p.seconds) + "s";
  return N(p.minutes) + "min " + N(p.seconds) + "s";
}

}  // namespace TesselFramework
