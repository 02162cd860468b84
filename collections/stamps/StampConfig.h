#pragma once
// The stamp catalogue's records: a theme of nine stamps with its prices and downloadable
// pictures, one stamp, and the back-end's published list. Field names are the JSON keys (the
// built-in "GameConfig/stamp_config", the reply of "/stamp/list/" and its cache file).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Json.h"
#include "flow/backend/WordNetRecords.h"

namespace MainGame {

struct StampConfig {
  int32_t id = 0;     // theme id * 1000 + n, n = 1..9
  std::string name;   // the stamp part of its picture names
  int32_t level = 0;  // rarity: 1 copper, 2 silver, 3 gold

  static void DescribeJson(base::JsonFields<StampConfig>& f) {
    f.Field("id", &StampConfig::id);
    f.Field("name", &StampConfig::name);
    f.Field("level", &StampConfig::level);
  }
};

struct StampThemeConfig {
  int32_t id = 0;                   // below 4: built-in pictures; above: downloaded ones
  std::string themeName;            // lower-cased, the prefix of its picture names; the title's key
  int32_t unlockLevel = 0;          // album: opens once the current level number + 1 reaches it
  std::vector<StampConfig> stamps;  // display order
  int32_t ticketNeed = 0;           // tickets of one album draw
  int32_t diamondNeed = 0;          // rubies of one album draw
  int32_t copperToDiamond = 0;      // rubies for a converted level-1 duplicate
  int32_t sliver_convert = 0;       // ... level 2 (the key is spelled so)
  int32_t goldToDiamond = 0;        // ... level 3
  std::vector<NetImgInfo> coverImgs;
  std::vector<NetImgInfo> stampImgs;      // entry i belongs to stamps[i]
  std::vector<NetImgInfo> stampHeadImgs;  // entry i belongs to stamps[i]

  // The stamps of that rarity in catalogue order; the list is refilled by the next call.
  const std::vector<StampConfig>& GetLevelStamps(int32_t level) const;

  static void DescribeJson(base::JsonFields<StampThemeConfig>& f) {
    f.Field("id", &StampThemeConfig::id);
    f.Field("themeName", &StampThemeConfig::themeName);
    f.Field("unlockLevel", &StampThemeConfig::unlockLevel);
    f.Field("stamps", &StampThemeConfig::stamps);
    f.Field("ticketNeed", &StampThemeConfig::ticketNeed);
    f.Field("diamondNeed", &StampThemeConfig::diamondNeed);
    f.Field("copperToDiamond", &StampThemeConfig::copperToDiamond);
    f.Field("sliver_convert", &StampThemeConfig::sliver_convert);
    f.Field("goldToDiamond", &StampThemeConfig::goldToDiamond);
    f.Field("coverImgs", &StampThemeConfig::coverImgs);
    f.Field("stampImgs", &StampThemeConfig::stampImgs);
    f.Field("stampHeadImgs", &StampThemeConfig::stampHeadImgs);
  }

 private:
  mutable std::vector<StampConfig> m_LevelScratch;
};

struct StampNetConfig {
  std::string language;
  std::string md5;  // the list's fingerprint, compared as text
  std::optional<std::vector<StampThemeConfig>> data;

  static void DescribeJson(base::JsonFields<StampNetConfig>& f) {
    f.Field("language", &StampNetConfig::language);
    f.Field("md5", &StampNetConfig::md5);
    f.Field("data", &StampNetConfig::data);
  }
};

}  // namespace MainGame
