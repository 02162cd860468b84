#pragma once
// The program's one source of time. Nothing else reads the system clock, so tests and the
// command line can move the wall clock across days, weeks and time zones.
//
// base::DateTime's Now and UtcNow read this clock.
//
// Modes:
//  - real: the system's wall clock;
//  - started at a given time (`--now`): the wall clock begins there and runs on in real time;
//  - manual (tests, headless runs): the clock stands still until Set or Advance moves it. In a
//    headless run the engine advances it by each frame's step, so frame time and wall time agree.
//
// Local time: the zone comes from TZ (a zone name such as "Europe/Berlin" or a POSIX rule such as
// "CET-1CEST,M3.5.0,M10.5.0/3"), with its daylight-saving rules; without TZ, the system's zone.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Clock {
 public:
  // The times the clock holds: 1900-01-01T00:00:00Z to 2199-12-31T23:59:59.999Z. A manual clock
  // counts in nanoseconds, which reach about 292 years either side of 1970; the range leaves a
  // long run room to advance. SetManual and StartAt clamp to it, and Advance stops at its ends.
  static constexpr int64_t kMinUnixMs = -2'208'988'800'000;
  static constexpr int64_t kMaxUnixMs = 7'258'118'399'999;
  static constexpr const char* kRangeText = "1900-01-01T00:00:00Z to 2199-12-31T23:59:59Z";
  static bool IsInRange(int64_t unixMs) { return unixMs >= kMinUnixMs && unixMs <= kMaxUnixMs; }

  // Wall clock: milliseconds since 1970-01-01 00:00 UTC.
  static int64_t NowUnixMs();
  // Monotonic clock in nanoseconds from an arbitrary start; follows Advance in manual mode.
  static int64_t MonotonicNs();

  // Starts the wall clock at unixMs and lets it run in real time.
  static void StartAt(int64_t unixMs);
  // Manual mode: the clock reads unixMs until moved again.
  static void SetManual(int64_t unixMs);
  // Moves a manual clock forward (wall and monotonic alike); ignored in the other modes.
  static void Advance(int64_t deltaMs);
  static void AdvanceNs(int64_t deltaNs);
  static bool IsManual();
  // Back to the system's clock.
  static void UseRealTime();

  // A moment as the local calendar shows it.
  struct LocalTime {
    int year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    int weekday = 4;          // 0 = Sunday ... 6 = Saturday
    int dayOfYear = 1;        // 1 to 366
    int64_t utcOffsetMs = 0;  // local minus UTC, daylight saving included
    bool isDst = false;
  };
  static LocalTime ToLocal(int64_t unixMs);
  // The local zone's offset from UTC at that moment, daylight saving included.
  static int64_t LocalOffsetMs(int64_t unixMs);
  // The moment at which the local calendar shows the given time. A time that occurs twice
  // (clocks set back) or not at all (clocks set forward) takes the smaller of the offsets around
  // it, standard time at the usual changes: 02:30 on a night that jumps from 02:00 to 03:00 is
  // 03:30 summer time, and 02:30 on the night that goes back is the second 02:30. base::DateTime
  // converts by the same rule.
  static int64_t FromLocal(int year, int month, int day, int hour = 0, int minute = 0,
                           int second = 0, int millisecond = 0);
  static int64_t NowLocalOffsetMs() { return LocalOffsetMs(NowUnixMs()); }

  // Replaces the local zone (sets TZ and re-reads it, here and in base::DateTime); an empty text
  // goes back to the system's zone. Call at start-up or in tests, while no other thread reads
  // local time.
  static void SetTimeZone(const std::string& tz);

  // Reads an ISO-8601 date-time: "YYYY-MM-DD", optionally followed by "T" (or a space) and
  // "hh:mm", ":ss" and a fraction of a second, and a zone "Z", "+hh:mm", "+hhmm" or "+hh". Without
  // a zone the text is local time. Empty for anything else, for fields out of range and for days
  // that the month does not have.
  static std::optional<int64_t> ParseIso8601(std::string_view text);
};

}  // namespace platform
