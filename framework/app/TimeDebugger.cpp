/*
 * Measures elapsed time as the difference between two local wall-clock readings, and logs it with
 * a tag. StartRecord must come first to set the starting point.
 */
#include "framework/app/TimeDebugger.h"

#include <string>

#include "base/NumberText.h"
#include "framework/logging/Log.h"
#include "platform/Clock.h"

namespace TesselFramework {
namespace {

// The local wall time now, from the platform clock.
base::DateTime LocalNow() {
  const int64_t nowMs = platform::Clock::NowUnixMs();
  // A tick is 100 ns, so each millisecond becomes 10,000 ticks.
  return base::DateTime(
      base::DateTime::UnixEpochTicks + (nowMs + platform::Clock::LocalOffsetMs(nowMs)) * 10'000,
      base::DateTimeKind::Local);
}

}  // namespace

void TimeDebugger::StartRecord() {
  m_StartTime = LocalNow();
}

double TimeDebugger::ElapsedSeconds() const {
  // For example, 1,500 ms apart is 15,000,000 ticks, giving 1.5.
  return static_cast<double>(LocalNow().Ticks() - m_StartTime.Ticks()) / 10'000'000.0;
}

void TimeDebugger::ShowCostTime(std::string_view tag) const {
  Log::i(std::string(tag) + " cost:" + base::ToGeneralText(ElapsedSeconds()), Log::Game);
}

}  // namespace TesselFramework
