#pragma once
// The one entry for analytics events. Each form sends one event to the service `plat` (All: every
// service that is set up); with `single` an event already sent once on this install to that
// target is not sent again. A service that is not set up receives nothing, and no call raises.
//
// A reporter installed with SetReporter sees every event as it is asked for (before any service
// or once-per-install rule), with the value as text; tests and tools use it to read what the game
// reports:
//
//   std::vector<EventReportMgr::Report> seen;
//   auto previous = EventReportMgr::SetReporter([&](const auto& r) { seen.push_back(r); });
//   ...
//   EventReportMgr::SetReporter(std::move(previous));
//
// The services: on the desktop the one service set up is the analytics file (AnalyticsFileSink,
// installed with SetSink at start-up), which takes the events of every platform. With `single`,
// an event already written once for that platform and name is not written again; the preference
// store remembers it under "event_once_<platform>_<name>".
// Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "base/Json.h"
#include "framework/app/TSingleton.h"
#include "services/AnalyticsFileSink.h"
#include "services/EventPlatform.h"

namespace MainGame {

class EventReportMgr : public TesselFramework::TSingleton<EventReportMgr> {
 public:
  // One event as it was asked for; `argName` and `argValue` are empty for the form without one.
  struct Report {
    std::string eventName;
    std::string argName;
    std::string argValue;  // an int as its decimal digits, a double in the general number format
    // Every parameter in order, values as text (argName and argValue repeat the first).
    std::vector<std::pair<std::string, std::string>> params;
    EventPlatform plat = EventPlatform::All;
    bool single = false;
  };
  using Reporter = std::function<void(const Report&)>;

  // Installs the reporter (an empty one removes it) and returns the previous one.
  static Reporter SetReporter(Reporter reporter);
  // Installs the service that receives the events (null: none, the events only reach the
  // reporter); returns the previous one.
  static std::shared_ptr<AnalyticsFileSink> SetSink(std::shared_ptr<AnalyticsFileSink> sink);
  static constexpr const char* kOncePrefix = "event_once_";

  void ReportEvent(std::string_view eventName, EventPlatform plat = EventPlatform::Firebase,
                   bool single = false);
  void ReportEvent(std::string_view eventName, std::string_view argName, int argValue,
                   EventPlatform plat = EventPlatform::Firebase, bool single = false);
  void ReportEvent(std::string_view eventName, std::string_view argName, std::string_view argValue,
                   EventPlatform plat = EventPlatform::Firebase, bool single = false);
  // Keeps a literal text value from choosing the int or double form.
  void ReportEvent(std::string_view eventName, std::string_view argName, const char* argValue,
                   EventPlatform plat = EventPlatform::Firebase, bool single = false) {
    ReportEvent(eventName, argName, std::string_view(argValue), plat, single);
  }
  void ReportEvent(std::string_view eventName, std::string_view argName, double argValue,
                   EventPlatform plat = EventPlatform::Firebase, bool single = false);
  // An event with several parameters (integers or texts), in the given order; none is the form
  // without a parameter.
  using Parameter = std::pair<std::string, std::variant<int32_t, std::string>>;
  void ReportEvent(std::string_view eventName, const std::vector<Parameter>& params,
                   EventPlatform plat = EventPlatform::Firebase, bool single = false);

 private:
  static Reporter& CurrentReporter();
  static std::shared_ptr<AnalyticsFileSink>& CurrentSink();
  // One parameter: its name, its value as text and as the service takes it.
  struct Argument {
    std::string name;
    std::string text;
    base::Json value;
  };
  static void Tell(std::string_view eventName, const std::vector<Argument>& args,
                   EventPlatform plat, bool single);
};

}  // namespace MainGame
