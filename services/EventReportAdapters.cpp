/*
 * Turns the calls EventReportMgr makes on its adapters into calls on three service SDKs, each sent
 * event also leaving a line in the event log. FirebaseEventAdapter is the one with state over
 * time: until its ready action flips inited, each ReportEvent overload copies its event into a
 * queue of its own type, and DoCacheEvent later pushes the queues back through those same
 * overloads. The other two set inited inside Init and pass names on without queuing. Callbacks
 * registered by the adapters' Init methods capture the adapter itself, so an adapter has to
 * outlive them.
 */
#include "services/EventReportAdapters.h"

#include <charconv>
#include <exception>
#include <optional>
#include <type_traits>

#include "base/NumberText.h"
#include "framework/app/AppConfig.h"
#include "framework/app/HalvarBehaviour.h"
#include "framework/eventing/EnumEventSystem.h"
#include "framework/eventing/EventID.h"
#include "framework/logging/Log.h"
#include "framework/threading/ThreadMgr.h"
#include "platform/AnalyticsSdk.h"
#include "platform/AttributionSdk.h"
#include "platform/SocialSdk.h"
#include "services/EventReportMgr.h"
#include "services/FirebaseMgr.h"

namespace MainGame {

using TesselFramework::Log;

// These spellings are data as well as log text: EventReportConfig::platform matches the configured
// name against them, and CheckIsReported starts its preference key with them. Changing one would
// stop existing lists from matching and would forget the once-only marks already stored.
const char* EventPlatformName(EventPlatform plat) {
  switch (plat) {
    case EventPlatform::All:
      return "All";
    case EventPlatform::Firebase:
      return "Firebase";
    case EventPlatform::Facebook:
      return "Facebook";
    case EventPlatform::Adjust:
      return "Adjust";
  }
  // Reached only by a value outside the enum, which ByConfig's cast from a table number can
  // produce.
  return "All";
}

std::string EventValueText(const EventValue& value) {
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::string>) {
          return v;
        } else if constexpr (std::is_same_v<T, bool>) {
          // Has to be settled before the last branch, where std::to_string would promote a bool
          // and give "1" or "0".
          return v ? "True" : "False";
        } else if constexpr (std::is_same_v<T, double>) {
          return base::ToGeneralText(v);
        } else {
          return std::to_string(v);
        }
      },
      value);
}

namespace {

// A missing config counts as not being in debug mode, so AdjustAdapter then picks "production".
bool IsDebugMode() {
  const auto config = TesselFramework::AppConfig::S();
  return config && config->appMode == TesselFramework::AppConfig::APP_MODE::DebugMode;
}

// A value the service cannot take as it is goes through its text, the same in every locale: a
// whole number is an integer (3.0 -> 3), else a floating value; anything else is no parameter.
std::optional<platform::AnalyticsSdk::Value> Convert(const EventValue& value) {
  // A non-empty text is passed on untouched even when it looks like a number: "42" stays a text.
  // An empty one falls through, fails both parses below and ends as nullopt.
  if (const auto* text = std::get_if<std::string>(&value); text && !text->empty()) return *text;
  const std::string text = EventValueText(value);
  int64_t whole = 0;
  const char* end = text.data() + text.size();
  // Requiring p == end rejects a partial match. For 2.5 the integer parse stops after "2" with
  // ".5" left over, so the value goes on to the floating parse; "True" matches neither.
  if (auto [p, ec] = std::from_chars(text.data(), end, whole); ec == std::errc() && p == end)
    return whole;
  double real = 0;
  if (auto [p, ec] = std::from_chars(text.data(), end, real); ec == std::errc() && p == end)
    return real;
  return std::nullopt;
}

// Only int32_t needs changing, because the service's integers are 64 bits wide; the other types
// Send is used with pass as they are.
template <class T>
platform::AnalyticsSdk::Value ServiceValue(const T& value) {
  if constexpr (std::is_same_v<T, int32_t>)
    return static_cast<int64_t>(value);
  else
    return value;
}

template <class T>
std::string ValueText(const T& value) {
  if constexpr (std::is_same_v<T, std::string>)
    return value;
  else if constexpr (std::is_same_v<T, double>)
    return base::ToGeneralText(value);
  else
    return std::to_string(value);
}

}  // namespace

// --- the analytics service ---

void FirebaseEventAdapter::Init(EventPlatform plat, const std::string& appId) {
  if (inited) return;
  platform = plat;
  if (IsDebugMode()) platform::AnalyticsSdk::SetLogLevelDebug();
  // From the ready action on, new events go straight to the service while the queued ones still
  // wait for their main-thread pass, so a new event can overtake them. The flag is set before the
  // pass is requested because the replay depends on it.
  FirebaseMgr::S().TryAddInitAction([this] {
    inited = true;
    EventReportMgr::Log("firebase event ready");
    // The adapter lives as long as the dispatcher, which lives for the run.
    TesselFramework::ThreadMgr::RunOnHalvarThread([this] { DoCacheEvent(); });
  });
  // The id serves no other purpose in this adapter, and the log tells only whether there is one,
  // not its value.
  EventReportMgr::Log(std::string("init ") + EventPlatformName(plat) + ":" +
                      (appId.empty() ? "" : "(app id set)"));
}

void FirebaseEventAdapter::ReportEvent(std::string_view eventName) {
  if (!inited) {
    // The name is copied, since the caller's view may be gone by the time the queue is replayed.
    m_LogEventCache.emplace_back(eventName);
    return;
  }
  try {
    platform::AnalyticsSdk::LogEvent(eventName);
    EventReportMgr::Log(std::string(EventPlatformName(platform)) + ":" + std::string(eventName));
  } catch (const std::exception& e) {
    Log::e(std::string("firebase log error:") + e.what());
  }
}

// Common end of the four single-parameter overloads, called once inited is true. The event line is
// logged after the service call, so it appears only when that call did not throw; a std::exception
// is logged here and does not reach the caller.
template <class T>
void FirebaseEventAdapter::Send(std::string_view eventName, std::string_view argName,
                                const T& argValue) {
  try {
    platform::AnalyticsSdk::LogEvent(eventName, {{std::string(argName), ServiceValue(argValue)}});
    EventReportMgr::Log(std::string(EventPlatformName(platform)) +
                        ":eventName=" + std::string(eventName) + ",Name=" + std::string(argName) +
                        ",Value=" + ValueText(argValue));
  } catch (const std::exception& e) {
    Log::e(std::string("firebase event report error:") + e.what());
  }
}

void FirebaseEventAdapter::ReportEvent(std::string_view eventName, std::string_view argName,
                                       std::string_view argValue) {
  if (!inited) {
    m_LogEventStringCache.push_back(
        {std::string(eventName), {{std::string(argName), std::string(argValue)}}});
    return;
  }
  // Becomes a std::string first because Send's helpers pick their branch by exact type; a
  // string_view would land in ValueText's std::to_string branch and not compile.
  Send(eventName, argName, std::string(argValue));
}

void FirebaseEventAdapter::ReportEvent(std::string_view eventName, std::string_view argName,
                                       int32_t argValue) {
  if (!inited) {
    // Each value type has its own queue so that the replay selects the same overload again. The
    // number stays 32-bit here and is widened only when Send hands it to the service.
    m_LogEventIntCache.push_back({std::string(eventName), {{std::string(argName), argValue}}});
    return;
  }
  Send(eventName, argName, argValue);
}

void FirebaseEventAdapter::ReportEvent(std::string_view eventName, std::string_view argName,
                                       double argValue) {
  if (!inited) {
    m_LogEventDoubleCache.push_back({std::string(eventName), {{std::string(argName), argValue}}});
    return;
  }
  Send(eventName, argName, argValue);
}

void FirebaseEventAdapter::ReportEvent(std::string_view eventName, std::string_view argName,
                                       int64_t argValue) {
  if (!inited) {
    m_LogEventLongCache.push_back({std::string(eventName), {{std::string(argName), argValue}}});
    return;
  }
  Send(eventName, argName, argValue);
}

void FirebaseEventAdapter::ReportEvent(std::string_view eventName,
                                       const std::vector<EventParameter>& args) {
  if (!inited) {
    m_LogEventDicCache.emplace_back(std::string(eventName), args);
    return;
  }
  try {
    std::vector<platform::AnalyticsSdk::Parameter> params;
    std::string trace;
    for (const auto& [key, value] : args) {
      trace += "key=" + key + ",value=" + EventValueText(value) + "|";
      std::optional<platform::AnalyticsSdk::Value> converted = Convert(value);
      // One parameter that cannot be converted drops the whole event, not just itself. With
      // {"level", 3} and {"mode", ""}, level converts to 3, the empty mode gives nullopt, and the
      // service is never called.
      if (!converted) {
        Log::e("firebase event args error:" + EventValueText(value));
        return;
      }
      params.emplace_back(key, std::move(*converted));
    }
    platform::AnalyticsSdk::LogEvent(eventName, params);
    EventReportMgr::Log(std::string(EventPlatformName(platform)) + ":" + std::string(eventName) +
                        ":" + trace);
  } catch (const std::exception& e) {
    Log::e(std::string("firebase event report error:") + e.what());
  }
}

// The queue is taken into a local first, so an event queued during the loop would land in the
// emptied member and not in the vector being walked. Each name and value pair is sent as an event
// of its own, which fits because the overloads queue exactly one pair per event.
template <class T>
void FirebaseEventAdapter::Replay(Cache<T>& cache, const char* kind) {
  Cache<T> events = std::move(cache);
  cache.clear();
  for (const auto& [name, args] : events) {
    EventReportMgr::Log(std::string("do cache ") + kind + " event:name = " + name +
                        ",args = " + std::to_string(args.size()));
    for (const auto& [key, value] : args) {
      if constexpr (std::is_same_v<T, std::string>)
        ReportEvent(name, key, std::string_view(value));
      else
        ReportEvent(name, key, value);
    }
  }
}

// Needs inited to be true: the events go back through the ReportEvent overloads, which would
// otherwise just queue them again.
void FirebaseEventAdapter::DoCacheEvent() {
  EventReportMgr::Log("do cache event");
  std::vector<std::string> names = std::move(m_LogEventCache);
  m_LogEventCache.clear();
  for (const std::string& name : names) {
    EventReportMgr::Log("do normal cache event:name = " + name);
    ReportEvent(name);
  }
  Replay(m_LogEventStringCache, "string");
  Replay(m_LogEventIntCache, "int");
  Replay(m_LogEventDoubleCache, "double");
  Replay(m_LogEventLongCache, "long");
  // Not a job for Replay, which would split the list into one event per parameter; here the whole
  // list must go out as a single event.
  auto events = std::move(m_LogEventDicCache);
  m_LogEventDicCache.clear();
  for (const auto& [name, args] : events) {
    EventReportMgr::Log("do cache dic event:name = " + name +
                        ",args = " + std::to_string(args.size()));
    ReportEvent(name, args);
  }
}

// --- the social network ---

void FacebookEventAdapter::Init(EventPlatform plat, const std::string& appId) {
  if (inited) return;
  inited = true;
  platform = plat;
  ActiveFbApp();
  // Without a behaviour object only the activation above is reported, and resumes go unnoticed.
  if (auto* behaviour = TesselFramework::HalvarBehaviour::S()) {
    behaviour->AddAppPauseListener([this](bool paused) {
      if (!paused) ActiveFbApp();
    });
  }
  EventReportMgr::Log(std::string("init ") + EventPlatformName(plat) + ":" +
                      (appId.empty() ? "" : "(app id set)"));
}

// The state is checked on every call, so a resume that finds the SDK not initialised asks for Init
// again and activates from its callback.
void FacebookEventAdapter::ActiveFbApp() {
  if (platform::SocialSdk::IsInitialized()) {
    platform::SocialSdk::ActivateApp();
  } else {
    platform::SocialSdk::Init([] { platform::SocialSdk::ActivateApp(); });
  }
}

// Does not look at inited; it relies on EventReportMgr calling Init right after it stores the
// adapter.
void FacebookEventAdapter::ReportEvent(std::string_view eventName) {
  platform::SocialSdk::LogAppEvent(eventName);
  EventReportMgr::Log(std::string(EventPlatformName(platform)) + ":" + std::string(eventName));
}

// --- the attribution service ---

void AdjustAdapter::Init(EventPlatform plat, const std::string& appId) {
  if (inited) return;
  platform = plat;
  inited = true;
  platform::AttributionSdk::Config config;
  config.appToken = appId;
  config.environment = IsDebugMode() ? "sandbox" : "production";
  config.logLevel = platform::AttributionSdk::kLogInfo;
  // Derived from the level chosen above, so it is false now and would follow if that level became
  // kLogSuppress.
  config.allowSuppressLogLevel = config.logLevel == platform::AttributionSdk::kLogSuppress;
  config.deferredDeeplinkDelegate = [this](const std::string& url) {
    DeferredDeeplinkCallback(url);
  };
  // Start takes the finished config, so the token, environment and delegate all have to be filled
  // in before it.
  platform::AttributionSdk::Start(config);
  EventReportMgr::Log(std::string("init ") + EventPlatformName(plat) + ":" +
                      (appId.empty() ? "" : "(app id set)"));
}

// Passes its argument on as the token without any lookup; ByConfig supplies the row's adjustToken
// for this.
void AdjustAdapter::ReportEvent(std::string_view eventName) {
  platform::AttributionSdk::TrackEvent(eventName);
  EventReportMgr::Log(std::string(EventPlatformName(platform)) + ":" + std::string(eventName));
}

void AdjustAdapter::DeferredDeeplinkCallback(const std::string& url) {
  Log::i("adjust Deeplink URL: " + url);
  try {
    // The lambda captures nothing, so neither the url nor this adapter has to live until it runs.
    // The url itself goes no further than the log line above.
    TesselFramework::ThreadMgr::RunOnHalvarThread([] {
      // The action is looked up when the lambda runs, so one installed after the link arrived
      // still counts. It runs before the event is sent, so OnDeepLink listeners find its effects
      // in place.
      if (const auto& action = EventReportMgr::S().deepLinkAction()) action();
      TesselFramework::EnumEventSystem::S().Send(EventID::OnDeepLink);
    });
  } catch (const std::exception& e) {
    Log::e(std::string("adjust deeplink err:") + e.what());
  }
}

// Not part of the base interface, so a caller needs the AdjustAdapter type. The amount is passed
// on unconverted, in the given currency.
void AdjustAdapter::TrackAdRevenue(std::string_view source, double revenue,
                                   std::string_view currency) {
  platform::AttributionSdk::TrackAdRevenue(source, revenue, currency);
  EventReportMgr::Log(std::string(EventPlatformName(platform)) + ": track revenue " +
                      base::ToGeneralText(revenue));
}

}  // namespace MainGame
