#pragma once
// The hidden-temple side mode's gems and levels. Keys are the rows' ids, in id order.
//
// A level's grid is MatrixLength x MatrixLength cells; gem i of the level is the gem row
// gemIds[i], covering size[1] rows by size[0] columns, and its found picture is anchored at
// positions[i] and scaled by scale[i]. The last level is the last key (4): a level id above it
// counts as all passed, so the readers never look it up. Every gem id a level lists has a row.
#include <cstdint>
#include <string>
#include <vector>

#include "base/Json.h"
#include "base/JsonExtern.h"
#include "config/DataConfig.h"

namespace MainGame {

struct HiddenGemDataConfigClass {
  int32_t id = 0;
  std::vector<int32_t> size;  // (width in columns, height in rows)
  std::string icon;           // sprite of the gem

  bool operator==(const HiddenGemDataConfigClass&) const = default;

  static void DescribeJson(base::JsonFields<HiddenGemDataConfigClass>& f) {
    f.Field("id", &HiddenGemDataConfigClass::id);
    f.Field("size", &HiddenGemDataConfigClass::size);
    f.Field("icon", &HiddenGemDataConfigClass::icon);
  }
};

class HiddenGemDataConfig final
    : public DataConfig<HiddenGemDataConfig, int32_t, HiddenGemDataConfigClass> {
 public:
  static constexpr const char* kName = "HiddenGemDataConfig";
  static Dictionary GetData();
};

struct HiddenTempleLevelDataConfigClass {
  int32_t id = 0;                             // temple level, from 0
  std::vector<int32_t> gemIds;                // gem ids; the position is the gem's index
  std::vector<std::vector<float>> positions;  // (x, y) of each found gem's picture
  std::vector<float> scale;                   // scale of each found gem's picture
  int32_t MatrixLength = 0;                   // cells along each side of the brick grid
  std::string passAnime;                      // "" everywhere; unread
  std::vector<std::vector<int32_t>> rewards;  // (prop id, count) paid on clearing the level

  bool operator==(const HiddenTempleLevelDataConfigClass&) const = default;

  static void DescribeJson(base::JsonFields<HiddenTempleLevelDataConfigClass>& f) {
    f.Field("id", &HiddenTempleLevelDataConfigClass::id);
    f.Field("gemIds", &HiddenTempleLevelDataConfigClass::gemIds);
    f.Field("positions", &HiddenTempleLevelDataConfigClass::positions);
    f.Field("scale", &HiddenTempleLevelDataConfigClass::scale);
    f.Field("MatrixLength", &HiddenTempleLevelDataConfigClass::MatrixLength);
    f.Field("passAnime", &HiddenTempleLevelDataConfigClass::passAnime);
    f.Field("rewards", &HiddenTempleLevelDataConfigClass::rewards);
  }
};

class HiddenTempleLevelDataConfig final
    : public DataConfig<HiddenTempleLevelDataConfig, int32_t, HiddenTempleLevelDataConfigClass> {
 public:
  static constexpr const char* kName = "HiddenTempleLevelDataConfig";
  static Dictionary GetData();
};

}  // namespace MainGame

// The rows' JSON conversions are compiled once, in HiddenTempleTables.cpp (base/JsonExtern.h).
BASE_JSON_EXTERN(MainGame::HiddenGemDataConfigClass);
BASE_JSON_EXTERN(MainGame::HiddenTempleLevelDataConfigClass);
