#pragma once
// The one entry for analytics events. Each form sends one event to the service `plat` (All: every
// service that is set up); with `single` an event already asked for once on this install for
// that target is not sent again. A service that is not set up receives nothing, and no call
// raises.
//
// Start-up: Init reads the built-in list of services ("GameConfig/event_report_configs": an
// array of {"enable", "platformName", "appId"}) and makes one adapter per enabled service, the
// first entry of a service winning (EventReportAdapters.h). An empty "appId" is taken from the
// settings ("eventReport.<platformName>.appId"): account ids are the operator's, never the
// source's. Before Init (or with an unreadable list) every event is dropped; once-only marks are
// still set.
//
// Once-only marks live in the preference store as 1 under "<target>_<event>" (target the
// EventPlatform member name: "Firebase_start_app", "All_start_app"); the older form
// "event_once_<target number>_<event>" counts as set. A mark is set when the event is first asked
// for, before any service is asked, so an event marked before start-up is never sent.
//
// The table-driven forms (ReportEventByConfig) look the event up in the analytics event table
// installed with SetEventTable: the row's attribution token goes to the attribution service, then
// the name to each of the row's services in order.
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
// Main thread only.
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/Routine.h"
#include "framework/app/TSingleton.h"
#include "services/EventParameter.h"
#include "services/EventPlatform.h"
#include "services/EventReportAdapters.h"

namespace MainGame {

// One entry of "GameConfig/event_report_configs".
struct EventReportConfig {
  bool enable = false;
  std::string platformName;  // an EventPlatform member name, case-sensitive
  std::string appId;
  // The platform named, or nothing for a name that is no service.
  std::optional<EventPlatform> platform() const;
};

class EventReportMgr : public TesselFramework::TSingleton<EventReportMgr> {
 public:
  static constexpr const char* kConfigFile = "GameConfig/event_report_configs";
  static constexpr const char* m_LogTag = "[EventLog]:";
  static constexpr const char* kLegacyOncePrefix = "event_once_";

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

  // A row of the analytics event table: the attribution token ("" none) and the services' codes.
  struct EventRoute {
    std::string adjustToken;
    std::vector<int32_t> platform;
  };
  using EventTable = std::function<std::optional<EventRoute>(std::string_view eventName)>;

  // Installs the reporter (an empty one removes it) and returns the previous one.
  static Reporter SetReporter(Reporter reporter);

  // Start-up, run to its end by the start-up sequence: reads the list (once), then one frame.
  engine::Routine Init(std::string configFile = kConfigFile);
  // The reading part of Init; false when the list is unreadable (or was read before).
  bool LoadConfig(const std::string& configFile);
  bool inited() const { return m_Inited; }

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
  // An event with several parameters, in the given order; none is the form without a parameter.
  using Parameter = EventParameter;
  void ReportEvent(std::string_view eventName, const std::vector<Parameter>& params,
                   EventPlatform plat = EventPlatform::Firebase, bool single = false);
  // The same for a list of integers and texts, the parameters most of the game builds.
  template <class Value>
  requires std::same_as<Value, std::variant<int32_t, std::string>>
  void ReportEvent(std::string_view eventName,
                   const std::vector<std::pair<std::string, Value>>& params,
                   EventPlatform plat = EventPlatform::Firebase, bool single = false) {
    std::vector<Parameter> wide;
    wide.reserve(params.size());
    for (const auto& [name, value] : params)
      std::visit([&](const auto& v) { wide.emplace_back(name, v); }, value);
    ReportEvent(eventName, wide, plat, single);
  }

  // The table-driven forms; a name without a row logs "...没有找到" and sends nothing.
  void ReportEventByConfig(std::string_view eventName, bool single = false, bool isLog = false);
  void ReportEventByConfig(std::string_view eventName, const std::vector<Parameter>& args,
                           bool single = false, bool isLog = false);
  void SetEventTable(EventTable table) { m_EventTable = std::move(table); }
  // Whether the analytics event table has a row of that name.
  bool HasEventRow(std::string_view eventName) const {
    return m_EventTable && m_EventTable(eventName).has_value();
  }

  // What a deferred deep link does to the game beside the game event OnDeepLink (the start-up
  // sequence sets it: the install came through a link).
  void SetDeepLinkAction(std::function<void()> action) { m_DeepLinkAction = std::move(action); }
  const std::function<void()>& deepLinkAction() const { return m_DeepLinkAction; }

  BaseEventReportAdapter* GetEventReportAdapter(EventPlatform plat) const;
  // The once-only test: true when the event was asked for before on this target; sets the mark.
  bool CheckIsReported(std::string_view eventName, EventPlatform plat);
  // "[EventLog]:" + text on the SDK log channel.
  static void Log(std::string_view text);

 private:
  static Reporter& CurrentReporter();
  static void Tell(std::string_view eventName, const std::vector<Parameter>& args,
                   EventPlatform plat, bool single);
  template <class Call>
  void Route(std::string_view eventName, EventPlatform plat, bool single, const Call& call);
  void ByConfig(std::string_view eventName, const std::vector<Parameter>* args, bool single,
                bool isLog);
  void InitAdapters();

  bool m_Inited = false;
  std::vector<EventReportConfig> m_Configs;
  // At most one per service, in creation order.
  std::vector<std::pair<EventPlatform, std::unique_ptr<BaseEventReportAdapter>>> m_Adapters;
  EventTable m_EventTable;
  std::function<void()> m_DeepLinkAction;
};

}  // namespace MainGame
