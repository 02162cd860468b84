#include "services/EventReportMgr.h"

#include <utility>

#include "base/NumberText.h"

namespace MainGame {

// No reporting service is set up yet, so every event goes only to the installed reporter.

EventReportMgr::Reporter& EventReportMgr::CurrentReporter() {
  static Reporter reporter;
  return reporter;
}

EventReportMgr::Reporter EventReportMgr::SetReporter(Reporter reporter) {
  Reporter previous = std::move(CurrentReporter());
  CurrentReporter() = std::move(reporter);
  return previous;
}

void EventReportMgr::Tell(std::string_view eventName, std::string_view argName,
                          std::string argValue, EventPlatform plat, bool single) {
  const Reporter& reporter = CurrentReporter();
  if (!reporter) return;
  reporter(Report{std::string(eventName), std::string(argName), std::move(argValue), plat, single});
}

void EventReportMgr::ReportEvent(std::string_view eventName, EventPlatform plat, bool single) {
  Tell(eventName, "", "", plat, single);
}

void EventReportMgr::ReportEvent(std::string_view eventName, std::string_view argName, int argValue,
                                 EventPlatform plat, bool single) {
  Tell(eventName, argName, std::to_string(argValue), plat, single);
}

void EventReportMgr::ReportEvent(std::string_view eventName, std::string_view argName,
                                 std::string_view argValue, EventPlatform plat, bool single) {
  Tell(eventName, argName, std::string(argValue), plat, single);
}

void EventReportMgr::ReportEvent(std::string_view eventName, std::string_view argName,
                                 double argValue, EventPlatform plat, bool single) {
  Tell(eventName, argName, base::ToGeneralText(argValue), plat, single);
}

}  // namespace MainGame
