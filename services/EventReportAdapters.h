#pragma once
// The three reporting services' adapters, made and called by EventReportMgr only:
//
//   FirebaseEventAdapter  the analytics service: the only one that takes parameters, and the only
//                         one that holds events back until its service is ready (FirebaseMgr);
//                         at the ready moment the held-back events are replayed on the next
//                         main-thread pass, grouped by kind (the parameterless ones first, then
//                         text, int, double, 64-bit and several-parameter ones), not in arrival
//                         order.
//   FacebookEventAdapter  the social network's app events, by name alone; reports the app's
//                         activation at start and on every resume.
//   AdjustAdapter         the attribution service: an event's name is its six-character token;
//                         carries ad revenue and hands a deferred deep link to the main thread
//                         (the game event OnDeepLink and the deep-link action of EventReportMgr).
//
// The social and attribution adapters drop every form with parameters. Every adapter logs what
// it sends through EventReportMgr::Log ("[EventLog]:..."). Main thread only.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "services/EventParameter.h"
#include "services/EventPlatform.h"

namespace MainGame {

// "Firebase", "Facebook", "Adjust", "All".
const char* EventPlatformName(EventPlatform plat);

class BaseEventReportAdapter {
 public:
  virtual ~BaseEventReportAdapter() = default;

  virtual void Init(EventPlatform plat, const std::string& appId) = 0;
  virtual void ReportEvent(std::string_view eventName) = 0;
  virtual void ReportEvent(std::string_view eventName, std::string_view argName,
                           std::string_view argValue) = 0;
  virtual void ReportEvent(std::string_view eventName, std::string_view argName,
                           int32_t argValue) = 0;
  virtual void ReportEvent(std::string_view eventName, std::string_view argName,
                           double argValue) = 0;
  virtual void ReportEvent(std::string_view eventName, std::string_view argName,
                           int64_t argValue) = 0;
  virtual void ReportEvent(std::string_view eventName, const std::vector<EventParameter>& args) = 0;

  bool inited = false;
  EventPlatform platform = EventPlatform::All;
};

class FirebaseEventAdapter : public BaseEventReportAdapter {
 public:
  void Init(EventPlatform plat, const std::string& appId) override;
  void ReportEvent(std::string_view eventName) override;
  void ReportEvent(std::string_view eventName, std::string_view argName,
                   std::string_view argValue) override;
  void ReportEvent(std::string_view eventName, std::string_view argName, int32_t argValue) override;
  void ReportEvent(std::string_view eventName, std::string_view argName, double argValue) override;
  void ReportEvent(std::string_view eventName, std::string_view argName, int64_t argValue) override;
  void ReportEvent(std::string_view eventName, const std::vector<EventParameter>& args) override;
  // Sends the held-back events (once, after the ready moment).
  void DoCacheEvent();

 private:
  template <class T>
  using Cache = std::vector<std::pair<std::string, std::vector<std::pair<std::string, T>>>>;
  template <class T>
  void Send(std::string_view eventName, std::string_view argName, const T& argValue);
  template <class T>
  void Replay(Cache<T>& cache, const char* kind);

  std::vector<std::string> m_LogEventCache;
  Cache<std::string> m_LogEventStringCache;
  Cache<int32_t> m_LogEventIntCache;
  Cache<double> m_LogEventDoubleCache;
  Cache<int64_t> m_LogEventLongCache;
  std::vector<std::pair<std::string, std::vector<EventParameter>>> m_LogEventDicCache;
};

class FacebookEventAdapter : public BaseEventReportAdapter {
 public:
  void Init(EventPlatform plat, const std::string& appId) override;
  void ReportEvent(std::string_view eventName) override;
  void ReportEvent(std::string_view, std::string_view, std::string_view) override {}
  void ReportEvent(std::string_view, std::string_view, int32_t) override {}
  void ReportEvent(std::string_view, std::string_view, double) override {}
  void ReportEvent(std::string_view, std::string_view, int64_t) override {}
  void ReportEvent(std::string_view, const std::vector<EventParameter>&) override {}
  void ActiveFbApp();
};

class AdjustAdapter : public BaseEventReportAdapter {
 public:
  void Init(EventPlatform plat, const std::string& appId) override;
  void ReportEvent(std::string_view eventName) override;
  void ReportEvent(std::string_view, std::string_view, std::string_view) override {}
  void ReportEvent(std::string_view, std::string_view, int32_t) override {}
  void ReportEvent(std::string_view, std::string_view, double) override {}
  void ReportEvent(std::string_view, std::string_view, int64_t) override {}
  void ReportEvent(std::string_view, const std::vector<EventParameter>&) override {}
  // May arrive on another thread: the game hears of it on the main thread.
  void DeferredDeeplinkCallback(const std::string& url);
  void TrackAdRevenue(std::string_view source, double revenue, std::string_view currency);
};

}  // namespace MainGame
