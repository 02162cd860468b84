#pragma once
// The remote configuration: values that tune the game from outside (the level-clear coin table,
// the interstitial rules of some countries, the ad-revenue thresholds of the lifetime-value
// events), read as text.
//
//   FirebaseRemoteConfigMgr::S().Init();                       // once, at start-up
//   std::optional<std::string> v = FirebaseRemoteConfigMgr::S().GetValue("bid_config");
//
// Init keeps the built-in level-coin table and waits for the analytics service (FirebaseMgr).
// Once it is ready the local defaults are installed (the coin table as compact JSON under
// "level_clean_coins_config"), the values are fetched and activated, and the game event OnFRCGet
// is sent; a fetch that fails or is cancelled sends nothing and the defaults stay in force.
// GetValue answers nothing before the service is ready (callers treat that like an empty text),
// then the service's text ("" for a key it does not know). Main thread only.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/Json.h"
#include "framework/app/TSingleton.h"
#include "platform/RemoteConfigSdk.h"

namespace MainGame {

// One row of the level-coin table: levels below `end` (and above the previous row's) earn `coins`.
struct LevelCoinsConfig {
  int32_t end = 0;
  int32_t coins = 0;

  static void DescribeJson(base::JsonFields<LevelCoinsConfig>& f) {
    f.Field("end", &LevelCoinsConfig::end);
    f.Field("coins", &LevelCoinsConfig::coins);
  }
};

class FirebaseRemoteConfigMgr : public TesselFramework::TSingleton<FirebaseRemoteConfigMgr> {
 public:
  static constexpr const char* levelCoinsKey = "level_clean_coins_config";
  static constexpr const char* adRevenueOneDayConfigKey = "NewUserAdLTVTOP{0}_{1}";
  static constexpr const char* adRevenue3DayConfigKey = "NewUserD2AdLTVTOP{0}_{1}";
  static constexpr const char* adRevenue06ConfigKey = "NewUserAdLTVTOP{0}_{1}_D{2}";

  // Keeps the built-in table and registers the service-side start with the ready gate (once).
  void Init();
  // The service-side start, once the service is ready.
  void DoInit();
  std::optional<std::string> GetValue(const std::string& key);

  bool inited() const { return m_Inited; }
  const std::vector<LevelCoinsConfig>& levelCoinsConfig() const { return m_LevelCoinsConfig; }

 private:
  void InitDefaultConfig();
  void FetchDataAsync();
  void FetchComplete(platform::RemoteConfigSdk::TaskStatus status);

  bool m_Started = false;
  bool m_Inited = false;
  std::map<std::string, std::string> m_DefaultValues;
  std::vector<LevelCoinsConfig> m_LevelCoinsConfig;
};

}  // namespace MainGame
