#pragma once
// Three tables that no feature uses: the publisher's cross-promotion entries, and the colours,
// positions and texts of opening-screen tips over tile-skin pictures.
//
//  - BrindleWordConfig: entries 0 (the publisher) to 5 (its other apps), keyed by id. The
//    entries are account data of the publisher; the ones here are placeholders on reserved
//    example addresses.
//  - OpenScreenTipColorDataConfig: keyed by picture name, "block_skin_1" to "block_skin_19".
//  - OpenScreenTipDataConfig: one row, key 0.
#include <cstdint>
#include <string>
#include <vector>

#include "base/Json.h"
#include "base/JsonExtern.h"
#include "config/DataConfig.h"

namespace MainGame {

struct BrindleWordConfigClass {
  int32_t id = 0;              // 0: the publisher; 1 to 5: its other apps
  std::string name;            // entry 0: display name; others: localisation key of the app name
  std::string url;             // store link: developer page (0) or the app's page
  std::string attributionUrl;  // tracking link of the app; "" for entry 0
  std::string packageName;     // the app's application id; "" for entry 0
  std::string picName;         // promotional picture; "" for entry 0
  std::string videoName;       // promotional video, for two of the apps
  std::string icon;            // the app's icon picture; "" for entry 0

  bool operator==(const BrindleWordConfigClass&) const = default;

  static void DescribeJson(base::JsonFields<BrindleWordConfigClass>& f) {
    f.Field("id", &BrindleWordConfigClass::id);
    f.Field("name", &BrindleWordConfigClass::name);
    f.Field("url", &BrindleWordConfigClass::url);
    f.Field("attributionUrl", &BrindleWordConfigClass::attributionUrl);
    f.Field("packageName", &BrindleWordConfigClass::packageName);
    f.Field("picName", &BrindleWordConfigClass::picName);
    f.Field("videoName", &BrindleWordConfigClass::videoName);
    f.Field("icon", &BrindleWordConfigClass::icon);
  }
};

class BrindleWordConfig final
    : public DataConfig<BrindleWordConfig, int32_t, BrindleWordConfigClass> {
 public:
  static constexpr const char* kName = "BrindleWordConfig";
  static Dictionary GetData();
};

struct OpenScreenTipColorDataConfigClass {
  std::string name;   // the key: a tile-skin picture name
  std::string color;  // text colour "#RRGGBB"
  float pos = 0;      // position value of the tip: 12, 0 or -16

  bool operator==(const OpenScreenTipColorDataConfigClass&) const = default;

  static void DescribeJson(base::JsonFields<OpenScreenTipColorDataConfigClass>& f) {
    f.Field("name", &OpenScreenTipColorDataConfigClass::name);
    f.Field("color", &OpenScreenTipColorDataConfigClass::color);
    f.Field("pos", &OpenScreenTipColorDataConfigClass::pos);
  }
};

class OpenScreenTipColorDataConfig final
    : public DataConfig<OpenScreenTipColorDataConfig, std::string,
                        OpenScreenTipColorDataConfigClass> {
 public:
  static constexpr const char* kName = "OpenScreenTipColorDataConfig";
  static Dictionary GetData();
};

struct OpenScreenTipDataConfigClass {
  int32_t id = 0;
  std::vector<std::string> icon;  // tile-skin pictures to show
  std::vector<std::string> tips;  // localisation keys of the tip texts

  bool operator==(const OpenScreenTipDataConfigClass&) const = default;

  static void DescribeJson(base::JsonFields<OpenScreenTipDataConfigClass>& f) {
    f.Field("id", &OpenScreenTipDataConfigClass::id);
    f.Field("icon", &OpenScreenTipDataConfigClass::icon);
    f.Field("tips", &OpenScreenTipDataConfigClass::tips);
  }
};

class OpenScreenTipDataConfig final
    : public DataConfig<OpenScreenTipDataConfig, int32_t, OpenScreenTipDataConfigClass> {
 public:
  static constexpr const char* kName = "OpenScreenTipDataConfig";
  static Dictionary GetData();
};

}  // namespace MainGame

// The rows' JSON conversions are compiled once, in PromotionAndTipTables.cpp (base/JsonExtern.h).
BASE_JSON_EXTERN(MainGame::BrindleWordConfigClass);
BASE_JSON_EXTERN(MainGame::OpenScreenTipColorDataConfigClass);
BASE_JSON_EXTERN(MainGame::OpenScreenTipDataConfigClass);
