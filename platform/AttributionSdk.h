#pragma once
// The attribution service on this desktop: every call is appended as one JSON line to
// "attribution.jsonl" in the data folder.
//
//   {"time":1798502400000,"call":"Start","environment":"sandbox","appToken":"set",...}
//   {"time":...,"call":"TrackEvent","token":"abc123"}
//   {"time":...,"call":"TrackAdRevenue","source":"applovin_max_sdk","revenue":0.002,"currency":"USD"}
//
// The app token is an account key: the line only tells whether one was given. A deferred deep
// link can be set for a run in the settings ("sdk.attribution.deepLink"); Start then delivers it
// to the configuration's callback from a thread of its own, as the real service does once it has
// asked its server. Safe on any thread.
#include <functional>
#include <string>
#include <string_view>

namespace platform {

class AttributionSdk {
 public:
  static constexpr const char* kFileName = "attribution.jsonl";
  static constexpr const char* kDeepLinkSetting = "sdk.attribution.deepLink";
  // The service's log levels (its scale: Verbose 1 ... Suppress 7).
  static constexpr int kLogInfo = 3;
  static constexpr int kLogSuppress = 7;

  struct Config {
    std::string appToken;
    std::string environment;  // "sandbox" or "production"
    int logLevel = kLogInfo;
    bool allowSuppressLogLevel = false;
    bool sendInBackground = false;
    bool eventBufferingEnabled = false;
    bool launchDeferredDeeplink = true;
    std::function<void(const std::string& url)> deferredDeeplinkDelegate;
  };

  static void Start(const Config& config);
  static void TrackEvent(std::string_view eventToken);
  static void TrackAdRevenue(std::string_view source, double revenue, std::string_view currency);
};

}  // namespace platform
