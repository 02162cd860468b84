#pragma once
// The serial ad layer's strategy settings: the banner refresh period, the period of the
// interstitial and rewarded checks, load time-outs per country and format, and ten decay rates
// that estimate a later ad's value from the last known one. Plain records shaped for JSON. The
// serial layer makes one with the built-in values and nothing replaces them; only the periods and
// GetTimeOut are read during play. The layer tables (KorvelLayerConfig, AdKorvelLayerConfigs)
// come only from the remote value "korvel_layer<group>" (GameUtility::GetAdKorvelConfig).
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Json.h"
#include "services/AdType.h"

namespace SdkAdapter {

struct TimeOutData {
  std::string country;    // a country code, compared exactly (case included)
  std::string ad_format;  // "Banner", "Interstitial" or "Reward"
  int32_t timeout = 0;    // seconds

  static void DescribeJson(base::JsonFields<TimeOutData>& f) {
    f.Field("country", &TimeOutData::country);
    f.Field("ad_format", &TimeOutData::ad_format);
    f.Field("timeout", &TimeOutData::timeout);
  }
};

struct TenAdData {
  int32_t id = 0;  // the ad number, 1 to 10
  float rate = 0;  // the value of ad `id` relative to ad `id` - 1

  static void DescribeJson(base::JsonFields<TenAdData>& f) {
    f.Field("id", &TenAdData::id);
    f.Field("rate", &TenAdData::rate);
  }
};

// Revenue of ad number n of a format, as the ad statistics record keeps it (AdData's
// bannerAdDic, interAdDic, rewardAdDic); none when there is no entry.
using AdRevenueLookup = std::function<std::optional<double>(AdType type, int32_t adNumber)>;

class KorvelCloudData {
 public:
  static constexpr int32_t kDefaultTimeOut = 30;  // seconds

  KorvelCloudData();

  float rate = 0.9f;
  int32_t layer = 3;
  int32_t intAndRewRefreshTime = 300;  // seconds
  int32_t bannerRefreshTime = 20;      // seconds
  std::vector<TimeOutData> timeoutData;
  std::vector<TenAdData> tenAdDatas;

  // The first row of that country and format, else 30.
  int32_t GetTimeOut(const std::string& countryCode, AdType type) const;
  // The revenue of the latest ad numbered `id` or lower with a positive revenue, -1 when none
  // (lastId 0 then).
  double GetLastValue(int32_t id, AdType type, int32_t& lastId,
                      const AdRevenueLookup& revenues) const;
  // An estimate of ad `id`'s revenue (4 to 10), -1 when there is none.
  double GetCalcAdValue(int32_t id, AdType type, const AdRevenueLookup& revenues) const;
  int32_t GetLayerCount(AdType) const { return 3; }

  static void DescribeJson(base::JsonFields<KorvelCloudData>& f);
};

// A layer table's entries in the JSON object's order: the first match wins, so the order of the
// text matters and a sorted map would lose it.
using KorvelLayerSteps = std::vector<std::pair<std::string, std::vector<int32_t>>>;

// One format's layer table of a layered strategy by estimated value.
struct KorvelLayerConfig {
  float valueRate = 1.0f;
  // Keys "low_high" (low exclusive, high inclusive) or "others", in the JSON object's order.
  KorvelLayerSteps layerConfig;

  // The first entry in order that is "others" or whose range holds `value`; none without one.
  std::optional<std::vector<int32_t>> GetLayerDelta(double value) const;

  static void DescribeJson(base::JsonFields<KorvelLayerConfig>& f) {
    f.Field("valueRate", &KorvelLayerConfig::valueRate);
    f.Field("layerConfig", &KorvelLayerConfig::layerConfig);
  }
};

struct AdKorvelLayerConfigs {
  bool hasLowerLayer = false;
  KorvelLayerConfig bannerConfig;
  KorvelLayerConfig interstitialConfig;
  KorvelLayerConfig rewardConfig;

  static void DescribeJson(base::JsonFields<AdKorvelLayerConfigs>& f) {
    f.Field("hasLowerLayer", &AdKorvelLayerConfigs::hasLowerLayer);
    f.Field("bannerConfig", &AdKorvelLayerConfigs::bannerConfig);
    f.Field("interstitialConfig", &AdKorvelLayerConfigs::interstitialConfig);
    f.Field("rewardConfig", &AdKorvelLayerConfigs::rewardConfig);
  }
};

}  // namespace SdkAdapter

// A layer table is a JSON object of key -> array of steps, read and written in member order.
template <>
struct base::JsonCodec<SdkAdapter::KorvelLayerSteps> {
  static base::Json Write(const SdkAdapter::KorvelLayerSteps& steps);
  static void Read(const base::Json& json, SdkAdapter::KorvelLayerSteps& steps,
                   const base::JsonReadOptions& options);
};
