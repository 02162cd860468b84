#include "services/EventReportMgr.h"

#include <utility>

#include "base/NumberText.h"
#include "platform/Preferences.h"

namespace MainGame {

EventReportMgr::Reporter& EventReportMgr::CurrentReporter() {
  static Reporter reporter;
  return reporter;
}

EventReportMgr::Reporter EventReportMgr::SetReporter(Reporter reporter) {
  Reporter previous = std::move(CurrentReporter());
  CurrentReporter() = std::move(reporter);
  return previous;
}

std::shared_ptr<AnalyticsFileSink>& EventReportMgr::CurrentSink() {
  static std::shared_ptr<AnalyticsFileSink> sink;
  return sink;
}

std::shared_ptr<AnalyticsFileSink> EventReportMgr::SetSink(
    std::shared_ptr<AnalyticsFileSink> sink) {
  std::shared_ptr<AnalyticsFileSink> previous = std::move(CurrentSink());
  CurrentSink() = std::move(sink);
  return previous;
}

void EventReportMgr::Tell(std::string_view eventName, std::string_view argName,
                          std::string argValue, const base::Json& value, EventPlatform plat,
                          bool single) {
  // A copy: the reporter may install another one.
  if (const Reporter reporter = CurrentReporter()) {
    reporter(Report{std::string(eventName), std::string(argName), argValue, plat, single});
  }
  const std::shared_ptr<AnalyticsFileSink> sink = CurrentSink();
  if (!sink) return;
  if (single) {
    const std::string key =
        kOncePrefix + std::to_string(static_cast<int>(plat)) + "_" + std::string(eventName);
    auto& prefs = platform::Preferences::S();
    if (prefs.GetInt(key, 0) != 0) return;
    prefs.SetInt(key, 1);
  }
  base::Json params = base::Json::object();
  if (!argName.empty()) params[std::string(argName)] = value;
  sink->Write(eventName, params, plat);
}

void EventReportMgr::ReportEvent(std::string_view eventName, EventPlatform plat, bool single) {
  Tell(eventName, "", "", nullptr, plat, single);
}

void EventReportMgr::ReportEvent(std::string_view eventName, std::string_view argName, int argValue,
                                 EventPlatform plat, bool single) {
  Tell(eventName, argName, std::to_string(argValue), argValue, plat, single);
}

void EventReportMgr::ReportEvent(std::string_view eventName, std::string_view argName,
                                 std::string_view argValue, EventPlatform plat, bool single) {
  Tell(eventName, argName, std::string(argValue), std::string(argValue), plat, single);
}

void EventReportMgr::ReportEvent(std::string_view eventName, std::string_view argName,
                                 double argValue, EventPlatform plat, bool single) {
  Tell(eventName, argName, base::ToGeneralText(argValue), argValue, plat, single);
}

}  // namespace MainGame
