#pragma once
// Time stamps, countdown texts and dates.
//
// Time stamps are signed 64-bit milliseconds since 1970-01-01 00:00 UTC. Countdown durations are
// signed 32-bit whole seconds; their unit letters (d, h, m, s, hr, min) are fixed English.
#include <cstdint>
#include <string>

namespace TesselFramework {

class DateHelper {
 public:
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
