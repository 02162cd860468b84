#pragma once
// The program's one source of time. Nothing else reads the system clock, so tests and the
// command line can move the wall clock across days, weeks and time zones.
//
// Modes:
//  - real: the system's wall clock;
//  - started at a given time (`--now`): the wall clock begins there and runs on in real time;
//  - manual (tests, headless runs): the clock stands still until Set or Advance moves it. In a
//    headless run the engine advances it by each frame's step, so frame time and wall time agree.
#include <cstdint>

namespace platform {

class Clock {
 public:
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
};

}  // namespace platform
