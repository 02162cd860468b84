#pragma once
// The stamp event's calendar on the platform clock and the local zone (TZ): the activity runs
// Monday 00:00 to Friday 00:00 local time, and the week count starts on Sunday 2023-08-06 00:00.
//
//   int64_t end = StampCalendar::ToStampMs(StampCalendar::ComingFriday(base::DateTime::Now()));
//   base::DateTime local = StampCalendar::FromStampMs(end);   // the same wall-clock moment
//
// Stored moments are Unix milliseconds; they go back to the local wall clock with the zone
// offset of their own date, so a Friday 00:00 written in summer reads as Friday 00:00 in winter
// too (a fixed 1970 offset would read it an hour early across a daylight-saving change).
#include <cstdint>

#include "base/DateTime.h"

namespace MainGame {

struct StampCalendar {
  // Sunday 2023-08-06 00:00 local: the origin of the week count.
  static base::DateTime ActivityStartTime();
  // 00:00 of (5 - day of week) days after `localNow`, Sunday = 0: from Monday to Thursday the
  // coming Friday; on Friday the same day; on Saturday the day before.
  static base::DateTime ComingFriday(const base::DateTime& localNow);
  // Friday, Saturday or Sunday.
  static bool IsWeekend(const base::DateTime& localNow);
  // ceiling(days / 7) - 1 of the wall-clock days (single precision) from the start to now, and
  // at least 0: weeks begin on Sunday 00:00, the first week (2023-08-06) is 0.
  static int32_t WeekIndex(const base::DateTime& localNow);
  // A local (or unspecified, counted as local) moment as Unix milliseconds, and back.
  static int64_t ToStampMs(const base::DateTime& local);
  static base::DateTime FromStampMs(int64_t stampMs);
};

}  // namespace MainGame
