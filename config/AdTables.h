#pragma once
// How ad traffic is split into value layers. Keys are the rows' `index`, from 1.
//
//  - HouseBiddingDataConfig (120 rows): the dormant in-house bidding layer's floors, in eight
//    blocks of one country ("MX", "US", "ID", "BR") and one format (adType 1 interstitial,
//    2 rewarded). Within a block the layers run from 1 (most valuable) to the last ("_other"),
//    each covering [minValue, maxValue): layer 1 ends at 100, every other layer ends where the
//    one before it starts, and the last starts at 0, so every value in [0, 100) falls in
//    exactly one layer of its block. Readers walk the table in order and stop at the first fit.
//  - KorvelAdConfig (122 rows: 41 interstitial, 41 rewarded, 40 banner layers) and
//    KorvelNativeAdConfig (40 native layers): one ad unit per layer with its value, falling
//    from layer 1. Nothing reads them. The units are account data of the ad network; the ones
//    here are placeholders of the same form ("<publisher>/<ten digits>"), one per row.
#include <cstdint>
#include <string>
#include <vector>

#include "base/Json.h"
#include "base/JsonExtern.h"
#include "config/DataConfig.h"

namespace MainGame {

struct HouseBiddingDataConfigClass {
  int32_t index = 0;             // the key, 1 to 120
  std::string country;           // "MX", "US", "ID" or "BR"
  int32_t adType = 0;            // 1 interstitial, 2 rewarded
  int32_t layer = 0;             // from 1, the most valuable players
  std::string useLevel;          // "MX_Int_Top1" ... "MX_Int_other"
  float minValue = 0;            // lower bound, included
  float maxValue = 0;            // upper bound, excluded
  std::vector<double> adValues;  // four values; element 0 is always 0; unread

  bool operator==(const HouseBiddingDataConfigClass&) const = default;

  static void DescribeJson(base::JsonFields<HouseBiddingDataConfigClass>& f) {
    f.Field("index", &HouseBiddingDataConfigClass::index);
    f.Field("country", &HouseBiddingDataConfigClass::country);
    f.Field("adType", &HouseBiddingDataConfigClass::adType);
    f.Field("layer", &HouseBiddingDataConfigClass::layer);
    f.Field("useLevel", &HouseBiddingDataConfigClass::useLevel);
    f.Field("minValue", &HouseBiddingDataConfigClass::minValue);
    f.Field("maxValue", &HouseBiddingDataConfigClass::maxValue);
    f.Field("adValues", &HouseBiddingDataConfigClass::adValues);
  }
};

class HouseBiddingDataConfig final
    : public DataConfig<HouseBiddingDataConfig, int32_t, HouseBiddingDataConfigClass> {
 public:
  static constexpr const char* kName = "HouseBiddingDataConfig";
  static Dictionary GetData();
};

struct KorvelAdConfigClass {
  int32_t index = 0;   // the key
  int32_t adType = 0;  // 1 interstitial, 2 rewarded, 0 banner
  int32_t id = 0;      // layer number within the format, from 1
  std::string layer;   // "Int_01", "Rew_41", "Banner_40" ...
  std::string adUnit;  // the network's unit id of the layer
  float adValue = 0;   // the layer's value

  bool operator==(const KorvelAdConfigClass&) const = default;

  static void DescribeJson(base::JsonFields<KorvelAdConfigClass>& f) {
    f.Field("index", &KorvelAdConfigClass::index);
    f.Field("adType", &KorvelAdConfigClass::adType);
    f.Field("id", &KorvelAdConfigClass::id);
    f.Field("layer", &KorvelAdConfigClass::layer);
    f.Field("adUnit", &KorvelAdConfigClass::adUnit);
    f.Field("adValue", &KorvelAdConfigClass::adValue);
  }
};

class KorvelAdConfig final : public DataConfig<KorvelAdConfig, int32_t, KorvelAdConfigClass> {
 public:
  static constexpr const char* kName = "KorvelAdConfig";
  static Dictionary GetData();
};

// The native-ad rows have the same fields (adType 3, labels "Ntv_01" ...).
using KorvelNativeAdConfigClass = KorvelAdConfigClass;

class KorvelNativeAdConfig final
    : public DataConfig<KorvelNativeAdConfig, int32_t, KorvelNativeAdConfigClass> {
 public:
  static constexpr const char* kName = "KorvelNativeAdConfig";
  static Dictionary GetData();
};

}  // namespace MainGame

// The rows' JSON conversions are compiled once, in AdTables.cpp (base/JsonExtern.h).
BASE_JSON_EXTERN(MainGame::HouseBiddingDataConfigClass);
BASE_JSON_EXTERN(MainGame::KorvelAdConfigClass);
