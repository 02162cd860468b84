#pragma once
// The pets the player hatches and feeds, and an unused table of pet level ids.
//
// PetDataConfig is keyed by PetTypeEnum (None has no row) and lists Hamster, SiameseCat, Husky,
// Sheep, Fox, Cockatoo and Reindeer in that order. Every pet has five level steps, level 1
// first; `levelCount` (pieces needed to reach a level) is 1, 3, 6, 11, 21 for every pet, and a
// pet's feeding `time` and `coast` are the same at all its levels. Hatching draws among Common
// and Rare pets only (Cockatoo is the one Rare pet; the Epic reindeer is never hatched).
#include <cstdint>
#include <string>
#include <vector>

#include "base/EnumNames.h"
#include "base/Json.h"
#include "base/JsonExtern.h"
#include "config/DataConfig.h"

namespace MainGame {

enum class PetTypeEnum : int32_t {
  None = 0,  // no pet; has no row
  Hamster = 1,
  SiameseCat = 2,
  Husky = 3,
  Sheep = 4,
  Fox = 5,
  Cockatoo = 6,
  Reindeer = 7,
};

// The names the pet events ("pet_change" {"pet_name"}) and the state dump use.
constexpr auto EnumNames(PetTypeEnum) {
  using enum PetTypeEnum;
  return base::EnumTable<PetTypeEnum>({{None, "None"},
                                       {Hamster, "Hamster"},
                                       {SiameseCat, "SiameseCat"},
                                       {Husky, "Husky"},
                                       {Sheep, "Sheep"},
                                       {Fox, "Fox"},
                                       {Cockatoo, "Cockatoo"},
                                       {Reindeer, "Reindeer"}});
}

enum class PetGradeEnum : int32_t {
  Common = 1,
  Rare = 2,
  Epic = 3,
};

// One level step of a pet.
struct PetLevelStruct {
  std::vector<std::vector<int32_t>> reward;  // (prop id, count) rows given at this level
  std::vector<std::vector<int32_t>> coast;   // one (prop id, count): full price of finishing a
                                             // feeding at once; readers use the count
  float time = 0;                            // hours one feeding lasts
  int32_t levelCount = 0;                    // total pieces needed to reach this level

  bool operator==(const PetLevelStruct&) const = default;

  static void DescribeJson(base::JsonFields<PetLevelStruct>& f) {
    f.Field("reward", &PetLevelStruct::reward);
    f.Field("coast", &PetLevelStruct::coast);
    f.Field("time", &PetLevelStruct::time);
    f.Field("levelCount", &PetLevelStruct::levelCount);
  }
};

struct PetDataConfigClass {
  PetTypeEnum petId = PetTypeEnum::None;  // the key
  std::string name;                       // localisation key of the pet's name
  std::string sinewData;                  // skeletal-animation data asset
  std::string eatName;                    // eating animation
  std::string idleName;                   // idle animation
  std::string icon;                       // sprite of the pet's piece
  std::string img;                        // sprite of the pet's picture
  std::string featureIcon;                // sprite of the reward kind the pet gives
  PetGradeEnum grade = PetGradeEnum::Common;
  std::vector<float> petPos;                // (x, y) of the animated figure in ordinary views
  std::vector<float> eatPos;                // (x, y) of the figure in the hatching view
  std::vector<PetLevelStruct> levelConfig;  // the level steps, level 1 first

  bool operator==(const PetDataConfigClass&) const = default;

  static void DescribeJson(base::JsonFields<PetDataConfigClass>& f) {
    f.Field("petId", &PetDataConfigClass::petId);
    f.Field("name", &PetDataConfigClass::name);
    f.Field("sinewData", &PetDataConfigClass::sinewData);
    f.Field("eatName", &PetDataConfigClass::eatName);
    f.Field("idleName", &PetDataConfigClass::idleName);
    f.Field("icon", &PetDataConfigClass::icon);
    f.Field("img", &PetDataConfigClass::img);
    f.Field("featureIcon", &PetDataConfigClass::featureIcon);
    f.Field("grade", &PetDataConfigClass::grade);
    f.Field("petPos", &PetDataConfigClass::petPos);
    f.Field("eatPos", &PetDataConfigClass::eatPos);
    f.Field("levelConfig", &PetDataConfigClass::levelConfig);
  }
};

class PetDataConfig final : public DataConfig<PetDataConfig, PetTypeEnum, PetDataConfigClass> {
 public:
  static constexpr const char* kName = "PetDataConfig";
  static Dictionary GetData();
};

// Eleven level ids, 1 to 11; nothing reads them.
struct PetLevelDataConfigClass {
  int32_t id = 0;

  bool operator==(const PetLevelDataConfigClass&) const = default;

  static void DescribeJson(base::JsonFields<PetLevelDataConfigClass>& f) {
    f.Field("id", &PetLevelDataConfigClass::id);
  }
};

class PetLevelDataConfig final
    : public DataConfig<PetLevelDataConfig, int32_t, PetLevelDataConfigClass> {
 public:
  static constexpr const char* kName = "PetLevelDataConfig";
  static Dictionary GetData();
};

}  // namespace MainGame

// The rows' JSON conversions are compiled once, in PetTables.cpp (base/JsonExtern.h).
BASE_JSON_EXTERN(MainGame::PetLevelStruct);
BASE_JSON_EXTERN(MainGame::PetDataConfigClass);
BASE_JSON_EXTERN(MainGame::PetLevelDataConfigClass);
