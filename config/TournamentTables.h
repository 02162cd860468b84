#pragma once
// The built-in tournament seasons and their crowns. Keys are the rows' first field, in order.
//
//  - TournamentDataConfig: seasons 0 to 3 (summer 2023 to spring 2024). A season is current when
//    today's local date lies between startTime and endTime, both included; the first such
//    season in list order wins. Style lookups take the first row with the season's sessionId.
//  - TournamentCrownItemDataConfig: crowns 1 to 48, four runs of twelve (one per season, in
//    season id order) needing 10, 30, 50, 70, 90, 110, 140, 170, 200, 250, 300 and 350 gems.
//    Every crown id a season lists has a row.
#include <cstdint>
#include <string>
#include <vector>

#include "base/Json.h"
#include "base/JsonExtern.h"
#include "config/DataConfig.h"

namespace MainGame {

struct TournamentDataConfigClass {
  int32_t tournamentId = 0;           // season id; the key
  int32_t sessionId = 0;              // 1 spring, 2 summer, 3 autumn, 4 winter
  std::string startTime;              // first day, "yyyy-MM-dd"
  std::string endTime;                // last day (included), "yyyy-MM-dd"
  std::vector<int32_t> crownConfigs;  // crown ids, in unlocking order
  std::string seasonName;             // localisation key of the season title
  std::string bg;                     // sprite of the season background
  std::string scale;                  // "scale_1" to "scale_4"; unread
  std::string outColor;               // outline colour of the state text, RRGGBB
  std::string durationColor;          // colour of the date text, RRGGBB
  std::string titleColor;             // colour of the title, "#RRGGBB"

  bool operator==(const TournamentDataConfigClass&) const = default;

  static void DescribeJson(base::JsonFields<TournamentDataConfigClass>& f) {
    f.Field("tournamentId", &TournamentDataConfigClass::tournamentId);
    f.Field("sessionId", &TournamentDataConfigClass::sessionId);
    f.Field("startTime", &TournamentDataConfigClass::startTime);
    f.Field("endTime", &TournamentDataConfigClass::endTime);
    f.Field("crownConfigs", &TournamentDataConfigClass::crownConfigs);
    f.Field("seasonName", &TournamentDataConfigClass::seasonName);
    f.Field("bg", &TournamentDataConfigClass::bg);
    f.Field("scale", &TournamentDataConfigClass::scale);
    f.Field("outColor", &TournamentDataConfigClass::outColor);
    f.Field("durationColor", &TournamentDataConfigClass::durationColor);
    f.Field("titleColor", &TournamentDataConfigClass::titleColor);
  }
};

class TournamentDataConfig final
    : public DataConfig<TournamentDataConfig, int32_t, TournamentDataConfigClass> {
 public:
  static constexpr const char* kName = "TournamentDataConfig";
  static Dictionary GetData();
};

struct TournamentCrownItemDataConfigClass {
  int32_t id = 0;       // crown id; the key
  int32_t needGem = 0;  // gems collected in the season that unlock the crown
  std::string icon;     // sprite of the crown

  bool operator==(const TournamentCrownItemDataConfigClass&) const = default;

  static void DescribeJson(base::JsonFields<TournamentCrownItemDataConfigClass>& f) {
    f.Field("id", &TournamentCrownItemDataConfigClass::id);
    f.Field("needGem", &TournamentCrownItemDataConfigClass::needGem);
    f.Field("icon", &TournamentCrownItemDataConfigClass::icon);
  }
};

class TournamentCrownItemDataConfig final
    : public DataConfig<TournamentCrownItemDataConfig, int32_t,
                        TournamentCrownItemDataConfigClass> {
 public:
  static constexpr const char* kName = "TournamentCrownItemDataConfig";
  static Dictionary GetData();
};

}  // namespace MainGame

// The rows' JSON conversions are compiled once, in TournamentTables.cpp (base/JsonExtern.h).
BASE_JSON_EXTERN(MainGame::TournamentDataConfigClass);
BASE_JSON_EXTERN(MainGame::TournamentCrownItemDataConfigClass);
