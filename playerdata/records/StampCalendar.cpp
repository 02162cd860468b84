/*
 * Works out the stamp event's Friday, weekend and week number from a local date-time, and converts
 * moments between local time and Unix milliseconds.
 */
#include "playerdata/records/StampCalendar.h"

#include <algorithm>
#include <cmath>

#include "base/TimeSpan.h"

namespace MainGame {

base::DateTime StampCalendar::ActivityStartTime() {
  return base::DateTime(2023, 8, 6, base::DateTimeKind::Local);
}

base::DateTime StampCalendar::ComingFriday(const base::DateTime& localNow) {
  const int day = static_cast<int>(localNow.DayOfWeek());
  // Wednesday (3) moves 2 days ahead, Sunday (0) 5 ahead and Saturday (6) 1 back; Date() then cuts
  // the time of day.
  return localNow.AddDays(5 - day).Date();
}

bool StampCalendar::IsWeekend(const base::DateTime& localNow) {
  const base::DayOfWeek day = localNow.DayOfWeek();
  return day == base::DayOfWeek::Friday || day == base::DayOfWeek::Saturday ||
         day == base::DayOfWeek::Sunday;
}

int32_t StampCalendar::WeekIndex(const base::DateTime& localNow) {
  // Wall-clock ticks on both sides: a day is a calendar day also across a daylight-saving change.
  const int64_t ticks = localNow.Ticks() - ActivityStartTime().Ticks();
  const float days = static_cast<float>(static_cast<double>(ticks) /
                                        static_cast<double>(base::TimeSpan::TicksPerDay));
  // Day 3.5 gives ceil(0.5) - 1 = 0, and day 7.5 gives ceil(1.07) - 1 = 1.
  const auto week = static_cast<int32_t>(std::ceil(days / 7.0f)) - 1;
  // The start moment itself, and dates before it, would otherwise come out negative.
  return std::max(week, 0);
}

int64_t StampCalendar::ToStampMs(const base::DateTime& local) {
  // SpecifyKind relabels the value without shifting its clock reading; a UTC value keeps its kind.
  const base::DateTime asLocal = local.Kind() == base::DateTimeKind::Utc
                                     ? local
                                     : local.SpecifyKind(base::DateTimeKind::Local);
  return asLocal.ToUnixTimeMilliseconds();
}

base::DateTime StampCalendar::FromStampMs(int64_t stampMs) {
  return base::DateTime::FromUnixTimeMilliseconds(stampMs).ToLocalTime();
}

}  // namespace MainGame
