#pragma once
// How the cosmetic items look: letter-tile skins, avatars, the profile's event avatar sets and
// the special-topic theme packs. Keys are the rows' ids; rows are in id order.
//
// What readers rely on (each reader applies its own default for a missing row):
//  - SkinsDataConfig: 38 skins, 0 the default. The default skin's letters always sit at
//    (0, -12), whatever its own wordOffset (0, 12) says. Side modes offer skins 18 / 34
//    (hangman) and 36 / 37 (word search).
//  - HeadDataConfig: 53 avatars, ids 0 to 52; `name` is both the picture and the stored avatar.
//    A row's `bg` may be "" (33 to 40), which is not the same as a missing row.
//  - ActivityHeadConfig: the sets by position; every id of `headList` has an avatar row.
//  - ThemeLevelDataConfig: the icons of theme packs 1 to 10.
#include <cstdint>
#include <string>
#include <vector>

#include "base/Json.h"
#include "base/JsonExtern.h"
#include "config/DataConfig.h"

namespace MainGame {

struct SkinsDataConfigClass {
  int32_t id = 0;                 // 0: the default skin
  std::string name;               // localisation key of the display name
  std::string icon;               // sprite of the tile
  std::string textColor;          // letter colour "#RRGGBB"
  std::vector<float> wordOffset;  // (x, y) of the letter on the tile
  std::vector<float> offset;      // (x, y) of the skin picture's rectangle on the tile
  std::vector<float> pivot;       // (x, y) pivot of the tile picture, fractions of its size
  int32_t price = 0;              // stickers to buy it; 0 for skins that are only won
  std::string rewardIcon;         // sprite shown when the skin is a reward; "" for most

  bool operator==(const SkinsDataConfigClass&) const = default;

  static void DescribeJson(base::JsonFields<SkinsDataConfigClass>& f) {
    f.Field("id", &SkinsDataConfigClass::id);
    f.Field("name", &SkinsDataConfigClass::name);
    f.Field("icon", &SkinsDataConfigClass::icon);
    f.Field("textColor", &SkinsDataConfigClass::textColor);
    f.Field("wordOffset", &SkinsDataConfigClass::wordOffset);
    f.Field("offset", &SkinsDataConfigClass::offset);
    f.Field("pivot", &SkinsDataConfigClass::pivot);
    f.Field("price", &SkinsDataConfigClass::price);
    f.Field("rewardIcon", &SkinsDataConfigClass::rewardIcon);
  }
};

class SkinsDataConfig final : public DataConfig<SkinsDataConfig, int32_t, SkinsDataConfigClass> {
 public:
  static constexpr const char* kName = "SkinsDataConfig";
  static Dictionary GetData();
};

struct HeadDataConfigClass {
  int32_t id = 0;    // avatar id
  std::string name;  // picture name, also the string stored as the chosen or won avatar
  std::string bg;    // sprite of the background disc; "" for some

  bool operator==(const HeadDataConfigClass&) const = default;

  static void DescribeJson(base::JsonFields<HeadDataConfigClass>& f) {
    f.Field("id", &HeadDataConfigClass::id);
    f.Field("name", &HeadDataConfigClass::name);
    f.Field("bg", &HeadDataConfigClass::bg);
  }
};

class HeadDataConfig final : public DataConfig<HeadDataConfig, int32_t, HeadDataConfigClass> {
 public:
  static constexpr const char* kName = "HeadDataConfig";
  static Dictionary GetData();
};

struct ActivityHeadConfigClass {
  int32_t id = 0;                 // set id, from 0 without gaps
  std::string title;              // localisation key of the heading
  int32_t activity = 0;           // feature id whose unlock history shows the set
  std::vector<int32_t> headList;  // avatar ids, in display order
  std::string toast;              // localisation key shown when a locked avatar is tapped

  bool operator==(const ActivityHeadConfigClass&) const = default;

  static void DescribeJson(base::JsonFields<ActivityHeadConfigClass>& f) {
    f.Field("id", &ActivityHeadConfigClass::id);
    f.Field("title", &ActivityHeadConfigClass::title);
    f.Field("activity", &ActivityHeadConfigClass::activity);
    f.Field("headList", &ActivityHeadConfigClass::headList);
    f.Field("toast", &ActivityHeadConfigClass::toast);
  }
};

class ActivityHeadConfig final
    : public DataConfig<ActivityHeadConfig, int32_t, ActivityHeadConfigClass> {
 public:
  static constexpr const char* kName = "ActivityHeadConfig";
  static Dictionary GetData();
};

struct ThemeLevelDataConfigClass {
  int32_t id = 0;        // theme pack id
  std::string iconName;  // sprite of the pack's icon

  bool operator==(const ThemeLevelDataConfigClass&) const = default;

  static void DescribeJson(base::JsonFields<ThemeLevelDataConfigClass>& f) {
    f.Field("id", &ThemeLevelDataConfigClass::id);
    f.Field("iconName", &ThemeLevelDataConfigClass::iconName);
  }
};

class ThemeLevelDataConfig final
    : public DataConfig<ThemeLevelDataConfig, int32_t, ThemeLevelDataConfigClass> {
 public:
  static constexpr const char* kName = "ThemeLevelDataConfig";
  static Dictionary GetData();
};

}  // namespace MainGame

// The rows' JSON conversions are compiled once, in SkinAndAvatarTables.cpp (base/JsonExtern.h).
BASE_JSON_EXTERN(MainGame::SkinsDataConfigClass);
BASE_JSON_EXTERN(MainGame::HeadDataConfigClass);
BASE_JSON_EXTERN(MainGame::ActivityHeadConfigClass);
BASE_JSON_EXTERN(MainGame::ThemeLevelDataConfigClass);
