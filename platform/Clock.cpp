#include "platform/Clock.h"

#include <chrono>
#include <mutex>

namespace platform {
namespace {

enum class Mode { Real, Started, Manual };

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

}  // namespace

int64_t Clock::NowUnixMs() {
  ClockState& s = State();
  std::lock_guard lock(s.mutex);
  switch (s.mode) {
    case Mode::Real:
      return RealUnixMs();
    case Mode::Started:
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
  ClockState& s = State();
  std::lock_guard lock(s.mutex);
  s.mode = Mode::Started;
  s.startUnixMs = unixMs;
  s.startMonoNs = RealMonotonicNs();
}

void Clock::SetManual(int64_t unixMs) {
  ClockState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.mode != Mode::Manual) s.manualMonoNs = RealMonotonicNs();
  s.mode = Mode::Manual;
  s.manualUnixNs = unixMs * 1'000'000;
}

void Clock::Advance(int64_t deltaMs) {
  AdvanceNs(deltaMs * 1'000'000);
}

void Clock::AdvanceNs(int64_t deltaNs) {
  ClockState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.mode != Mode::Manual) return;
  s.manualUnixNs += deltaNs;
  s.manualMonoNs += deltaNs;
}

bool Clock::IsManual() {
  ClockState& s = State();
  std::lock_guard lock(s.mutex);
  return s.mode == Mode::Manual;
}

void Clock::UseRealTime() {
  ClockState& s = State();
  std::lock_guard lock(s.mutex);
  s.mode = Mode::Real;
}

}  // namespace platform
