#pragma once
// Time stamps, countdown texts and dates.
//
// Time stamps are signed 64-bit milliseconds since 1970-01-01 00:00 UTC. Countdown durations are
// signed 32-bit whole seconds; their unit letters (d, h, m, s, hr, min) are fixed English.
//
// Local dates of stored stamps deliberately use the local zone's offset in force on 1 January
// 1970 for every stamp (see GetLocalZoneDateTimeFromStampMil): the game's day boundaries have
// always been computed this way, and stored progress depends on them.
#include <cstdint>
#include <string>
#include <string_view>

#include "base/DateTime.h"

namespace TesselFramework {

class DateHelper {
 public:
  // Now, from the platform clock.
  static int64_t GetNowTimeStampMil();
  // The date converted to UTC (local and unspecified values count as local time).
  static int64_t GetTimeStampMil(const base::DateTime& date);
  // 1970-01-01 00:00 UTC in local time, plus the stamp: a local value whose offset is the one
  // of 1970, whatever the stamp's own date (a summer stamp lags the wall clock by the shift).
  static base::DateTime GetLocalZoneDateTimeFromStampMil(int64_t stamp);
  // 1970-01-01 00:00 (unspecified kind) plus the milliseconds written in text. Throws
  // base::FormatError for text that is not a 64-bit integer.
  static base::DateTime GetUTCDateTimeFromStampMil(std::string_view text);
  // Exact parse with the pattern; on a mismatch logs "日期字符串格式错误:" + text on the Error
  // channel and gives the minimum date-time.
  static base::DateTime GetTimeFromStr(std::string_view text, std::string_view format);
  // "yyyy-MM-dd" of the date as it stands (no zone conversion).
  static std::string FormatDate(const base::DateTime& date);

  // "January" .. "December" for 1 .. 12, else "not a month".
  static std::string GetMonthString(int month);

  // "mm:ss" below an hour, else "HH:mm:ss" with the hours not wrapped at 24.
  static std::string AutoFormatTime(int32_t seconds);
  // "HH:mm:ss", or "mm:ss" with the whole hours dropped.
  static std::string FormatLeftTime(int32_t seconds, bool showHour);
  // The two largest units: "1d 1h", "1h 1m", "0m 59s".
  static std::string FormatLeftTimeTwo(int32_t seconds);
  // Every unit from the largest: "1d 1hr 1min 1s", "1hr 0min 0s", "0min 59s".
  static std::string FormatLeftTimeLong(int32_t seconds);
};

}  // namespace TesselFramework
