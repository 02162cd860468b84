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

void EventReportMgr::Tell(std::string_view eventName, const std::vector<Argument>& args,
                          EventPlatform plat, bool single) {
  // A copy: the reporter may install another one.
  if (const Reporter reporter = CurrentReporter()) {
    Report report{std::string(eventName), "", "", {}, plat, single};
    for (const Argument& a : args)
      if (!a.name.empty()) report.params.emplace_back(a.name, a.text);
    if (!report.params.empty()) {
      report.argName = report.params.front().first;
      report.argValue = report.params.front().second;
    }
    reporter(report);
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
  for (const Argument& a : args)
    if (!a.name.empty()) params[a.name] = a.value;
  sink->Write(eventName, params, plat);
}

void EventReportMgr::ReportEvent(std::string_view eventName, EventPlatform plat, bool single) {
  Tell(eventName, {}, plat, single);
}

void EventReportMgr::ReportEvent(std::string_view eventName, std::string_view argName, int argValue,
                                 EventPlatform plat, bool single) {
  Tell(eventName, {{std::string(argName), std::to_string(argValue), argValue}}, plat, single);
}

void EventReportMgr::ReportEvent(std::string_view eventName, std::string_view argName,
                                 std::string_view argValue, EventPlatform plat, bool single) {
  Tell(eventName, {{std::string(argName), std::string(argValue), std::string(argValue)}}, plat,
       single);
}

void EventReportMgr::ReportEvent(std::string_view eventName, std::string_view argName,
                                 double argValue, EventPlatform plat, bool single) {
  Tell(eventName, {{std::string(argName), base::ToGeneralText(argValue), argValue}}, plat, single);
}

void EventReportMgr::ReportEvent(std::string_view eventName, const std::vector<Parameter>& params,
                                 EventPlatform plat, bool single) {
  std::vector<Argument> args;
  for (const auto& [name, value] : params) {
    if (const auto* n = std::get_if<int32_t>(&value))
      args.push_back({name, std::to_string(*n), *n});
    else
      args.push_back({name, std::get<std::string>(value), std::get<std::string>(value)});
  }
  Tell(eventName, args, plat, single);
}

}  // namespace MainGame
