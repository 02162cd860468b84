#pragma once
// The remote configuration of the analytics service on this desktop: the "remote" values come
// from a local JSON file in the data folder, so a player or a test can set them.
//
//   remote_config.json   {"interstitial_ad_rule_an": "1_2_3,...", "NewUserD2AdLTVTOP30_US": 0.5}
//
// The file is named by the setting "sdk.remoteConfig.file" (a plain file name in the data folder;
// default "remote_config.json"); a string value is the key's text, any other value its compact
// JSON. How a fetch ends is set by "sdk.remoteConfig.fetch": "RanToCompletion" (the default),
// "Faulted" or "Canceled"; a missing or unreadable file also faults the fetch.
//
// As with the real service, values go through three stages: SetDefaults installs the local
// defaults, Fetch reads the file (answering on a worker thread), Activate makes the fetched
// values the ones GetValue answers with. GetValue gives the activated value, else the default,
// else "". Each call is appended as a JSON line to "analytics.jsonl" (AnalyticsSdk). Safe on any
// thread.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace platform {

class RemoteConfigSdk {
 public:
  static constexpr const char* kFileSetting = "sdk.remoteConfig.file";
  static constexpr const char* kFetchSetting = "sdk.remoteConfig.fetch";
  static constexpr const char* kDefaultFileName = "remote_config.json";

  // How an asynchronous call of the service ended.
  enum class TaskStatus { RanToCompletion, Faulted, Canceled };
  static const char* StatusName(TaskStatus status);

  static RemoteConfigSdk& S();
  // Forgets defaults, fetched and activated values (tests).
  static void Reset();

  void SetDefaults(const std::map<std::string, std::string>& defaults);
  // Reads the values (a cache expiration of 0 always reads afresh) and answers on a worker thread.
  void Fetch(int64_t cacheExpirationSeconds, std::function<void(TaskStatus)> done);
  // Makes the fetched values current; answers on a worker thread.
  void Activate(std::function<void(TaskStatus)> done);
  std::string GetValue(std::string_view key);
};

}  // namespace platform
