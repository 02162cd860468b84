/*
 * Takes every analytics event through two steps: Tell shows it to the installed reporter, then
 * Route applies the once-only rule and calls the matching adapters. LoadConfig must have run for
 * Route to find any adapter; it parses the list and InitAdapters builds the adapters in list
 * order, which is also the order an event for All reaches them. ByConfig sits on top and turns a
 * table row into ordinary ReportEvent calls. The reporter is static state apart from the
 * singleton, while the adapters, event table and deep-link action belong to the instance.
 */
#include "services/EventReportMgr.h"

#include <utility>

#include "base/Json.h"
#include "framework/logging/Log.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "presentation/localisation/BuiltInText.h"

namespace MainGame {

using TesselFramework::Log;

// The comparison is exact, so "Firebase" matches and "firebase" gives nullopt. "All" is recognised
// too, and InitAdapters has to pass over it.
std::optional<EventPlatform> EventReportConfig::platform() const {
  for (EventPlatform p : {EventPlatform::All, EventPlatform::Firebase, EventPlatform::Facebook,
                          EventPlatform::Adjust}) {
    if (platformName == EventPlatformName(p)) return p;
  }
  return std::nullopt;
}

// A function-local static is built on first use, so a reporter can be installed before the manager
// itself exists.
EventReportMgr::Reporter& EventReportMgr::CurrentReporter() {
  static Reporter reporter;
  return reporter;
}

EventReportMgr::Reporter EventReportMgr::SetReporter(Reporter reporter) {
  Reporter previous = std::move(CurrentReporter());
  CurrentReporter() = std::move(reporter);
  return previous;
}

void EventReportMgr::Log(std::string_view text) {
  // The name before :: is looked up among types and namespaces only, so this is the framework's
  // Log class, while a bare Log(...) in these methods calls this function.
  Log::Log_SDK(std::string(m_LogTag) + std::string(text));
}

// The file name is taken by value so that the coroutine's frame owns it however late the body
// runs. LoadConfig's result is ignored: an unreadable list leaves no adapters but does not stop
// the start-up. A repeated call ends without waiting a frame.
engine::Routine EventReportMgr::Init(std::string configFile) {
  if (m_Inited) co_return;
  LoadConfig(configFile);
  co_await engine::WaitFrame();
}

bool EventReportMgr::LoadConfig(const std::string& configFile) {
  // The flag is set before anything is read, so a failed load is not tried again, and inited()
  // means that loading was attempted, not that it succeeded.
  if (std::exchange(m_Inited, true)) return false;
  Log("init");
  std::optional<std::vector<EventReportConfig>> configs;
  if (const std::optional<std::string> text = TesselFramework::LoadBuiltInText(configFile)) {
    std::optional<base::Json> json = base::ParseJson(*text);
    if (json && json->is_array()) {
      // Engaged as soon as the text proves to be an array, so an empty array counts as a valid
      // list: LoadConfig returns true with no adapters, whereas a missing file or another kind of
      // JSON ends at the error below.
      configs.emplace();
      for (const base::Json& entry : *json) {
        if (!entry.is_object()) continue;
        EventReportConfig config;
        config.enable = entry.value("enable", false);
        const auto name = entry.find("platformName");
        // A missing or non-string name stays empty, matches no service and so makes no adapter.
        if (name != entry.end() && name->is_string()) config.platformName = *name;
        const auto id = entry.find("appId");
        if (id != entry.end() && id->is_string()) config.appId = *id;
        configs->push_back(std::move(config));
      }
    }
  }
  if (!configs) {
    Log::e("config is null");
    return false;
  }
  m_Configs = std::move(*configs);
  InitAdapters();
  return true;
}

// An entry naming no service (or All) makes nothing; neither does a second entry of a service.
void EventReportMgr::InitAdapters() {
  for (EventReportConfig& config : m_Configs) {
    // Tested before the duplicate check, so a disabled entry does not block a later enabled one
    // for the same service.
    if (!config.enable) continue;
    const std::optional<EventPlatform> plat = config.platform();
    if (!plat || *plat == EventPlatform::All || GetEventReportAdapter(*plat)) continue;
    std::unique_ptr<BaseEventReportAdapter> adapter;
    switch (*plat) {
      case EventPlatform::Firebase:
        adapter = std::make_unique<FirebaseEventAdapter>();
        break;
      case EventPlatform::Facebook:
        adapter = std::make_unique<FacebookEventAdapter>();
        break;
      case EventPlatform::Adjust:
        adapter = std::make_unique<AdjustAdapter>();
        break;
      case EventPlatform::All:
        break;
    }
    // The account's id is the operator's: the settings fill an id the list leaves empty.
    std::string appId = config.appId;
    // When the settings have no value either, the adapter is still made and gets an empty id.
    if (appId.empty())
      appId = platform::Settings::Get("eventReport." + config.platformName + ".appId").value_or("");
    // The plain pointer is taken before ownership moves into m_Adapters. Storing comes before
    // Init, so the adapter can already be found while its Init runs.
    BaseEventReportAdapter* made = adapter.get();
    m_Adapters.emplace_back(*plat, std::move(adapter));
    made->Init(*plat, appId);
  }
}

// Null means the service is not set up, so callers must test the result.
BaseEventReportAdapter* EventReportMgr::GetEventReportAdapter(EventPlatform plat) const {
  for (const auto& [p, adapter] : m_Adapters)
    if (p == plat) return adapter.get();
  return nullptr;
}

bool EventReportMgr::CheckIsReported(std::string_view eventName, EventPlatform plat) {
  auto& prefs = platform::Preferences::S();
  const std::string key = std::string(EventPlatformName(plat)) + "_" + std::string(eventName);
  const int value = prefs.GetInt(key, 0);
  // The new mark is written before the older form is consulted, which carries old marks over. With
  // only "event_once_1_start_app" stored, the first call for Firebase writes "Firebase_start_app"
  // and returns true from the older key; later calls stop at the new one. Marks are separate per
  // target, so one for All does not hold back Firebase.
  if (value <= 0) prefs.SetInt(key, 1);
  if (value > 0) return true;
  // The mark as the game wrote it before.
  const std::string older = std::string(kLegacyOncePrefix) +
                            std::to_string(static_cast<int>(plat)) + "_" + std::string(eventName);
  return prefs.GetInt(older, 0) > 0;
}

void EventReportMgr::Tell(std::string_view eventName, const std::vector<Parameter>& args,
                          EventPlatform plat, bool single) {
  // A copy: the reporter may install another one.
  const Reporter reporter = CurrentReporter();
  if (!reporter) return;
  Report report{std::string(eventName), "", "", {}, plat, single};
  for (const auto& [name, value] : args)
    if (!name.empty()) report.params.emplace_back(name, EventValueText(value));
  if (!report.params.empty()) {
    report.argName = report.params.front().first;
    report.argValue = report.params.front().second;
  }
  reporter(report);
}

template <class Call>
void EventReportMgr::Route(std::string_view eventName, EventPlatform plat, bool single,
                           const Call& call) {
  // Events without single neither read nor write a mark. The test runs once per call, so an event
  // for All sets one mark and then reaches every adapter.
  if (single && CheckIsReported(eventName, plat)) return;
  if (plat == EventPlatform::All) {
    for (const auto& entry : m_Adapters)
      call(*entry.second);
  } else if (BaseEventReportAdapter* adapter = GetEventReportAdapter(plat)) {
    call(*adapter);
  }
}

// The pattern of all the forms: Tell comes before Route, so the reporter also sees repeats that
// Route holds back. The lambda fixes which adapter overload is used and may capture by reference
// because Route calls it before returning.
void EventReportMgr::ReportEvent(std::string_view eventName, EventPlatform plat, bool single) {
  Tell(eventName, {}, plat, single);
  Route(eventName, plat, single, [&](BaseEventReportAdapter& a) { a.ReportEvent(eventName); });
}

void EventReportMgr::ReportEvent(std::string_view eventName, std::string_view argName, int argValue,
                                 EventPlatform plat, bool single) {
  Tell(eventName, {{std::string(argName), static_cast<int32_t>(argValue)}}, plat, single);
  Route(eventName, plat, single, [&](BaseEventReportAdapter& a) {
    a.ReportEvent(eventName, argName, static_cast<int32_t>(argValue));
  });
}

void EventReportMgr::ReportEvent(std::string_view eventName, std::string_view argName,
                                 std::string_view argValue, EventPlatform plat, bool single) {
  Tell(eventName, {{std::string(argName), std::string(argValue)}}, plat, single);
  Route(eventName, plat, single,
        [&](BaseEventReportAdapter& a) { a.ReportEvent(eventName, argName, argValue); });
}

void EventReportMgr::ReportEvent(std::string_view eventName, std::string_view argName,
                                 double argValue, EventPlatform plat, bool single) {
  Tell(eventName, {{std::string(argName), argValue}}, plat, single);
  Route(eventName, plat, single,
        [&](BaseEventReportAdapter& a) { a.ReportEvent(eventName, argName, argValue); });
}

// An empty list is the form without parameters, once-only test included.
void EventReportMgr::ReportEvent(std::string_view eventName, const std::vector<Parameter>& params,
                                 EventPlatform plat, bool single) {
  // Returns before Tell, as the form it calls does its own; otherwise the reporter would see the
  // event twice.
  if (params.empty()) {
    ReportEvent(eventName, plat, single);
    return;
  }
  Tell(eventName, params, plat, single);
  Route(eventName, plat, single,
        [&](BaseEventReportAdapter& a) { a.ReportEvent(eventName, params); });
}

void EventReportMgr::ReportEventByConfig(std::string_view eventName, bool single, bool isLog) {
  // The null pointer stands for "no parameters" and selects the name-only form in ByConfig.
  ByConfig(eventName, nullptr, single, isLog);
}

void EventReportMgr::ReportEventByConfig(std::string_view eventName,
                                         const std::vector<Parameter>& args, bool single,
                                         bool isLog) {
  ByConfig(eventName, &args, single, isLog);
}

void EventReportMgr::ByConfig(std::string_view eventName, const std::vector<Parameter>* args,
                              bool single, bool isLog) {
  // An uninstalled table is treated like a missing row, since calling an empty std::function would
  // throw.
  const std::optional<EventRoute> row = m_EventTable ? m_EventTable(eventName) : std::nullopt;
  if (!row) {
    Log(std::string(eventName) + "在EventDataConfig表中没有找到!!! 上报失败");
    return;
  }
  // The attribution service takes the token, never the name.
  if (!row->adjustToken.empty()) ReportEvent(row->adjustToken, EventPlatform::Adjust, single);
  // With a row of token "abc123" and codes 1 and 2, a single "level_up" sets the marks
  // "Adjust_abc123", "Firebase_level_up" and "Facebook_level_up", each tested on its own. The
  // token went out without args, because AdjustAdapter ignores the forms that carry them.
  for (const int32_t code : row->platform) {
    // The cast does not check the number: 0 addresses every adapter, and one that names no service
    // finds none and sends nothing.
    const auto plat = static_cast<EventPlatform>(code);
    if (args)
      ReportEvent(eventName, *args, plat, single);
    else
      ReportEvent(eventName, plat, single);
    // Written for each code whether or not the event went out, so a repeat held back by its mark
    // is logged here too.
    if (isLog) {
      Log::Log_TmpEvent("上报事件:" + std::string(eventName) + " 平台:" + std::to_string(code),
                        engine::Color(0, 1, 1, 1));
    }
  }
}

}  // namespace MainGame
