#pragma once
// A stopwatch for start-up timing lines: StartRecord once, then ShowCostTime(tag) logs
// tag + " cost:" + the seconds since the start on the Game channel, without restarting.
#include <string_view>

#include "base/DateTime.h"

namespace TesselFramework {

class TimeDebugger {
 public:
  void StartRecord();
  void ShowCostTime(std::string_view tag) const;
  // The seconds since StartRecord.
  double ElapsedSeconds() const;

 private:
  base::DateTime m_StartTime;  // local
};

}  // namespace TesselFramework
