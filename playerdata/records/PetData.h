#pragma once
// The pets: the pets owned and their copies, the current pet and its feeding (the start; the
// state is worked out from it by the pet manager), the guide flags, and the counters of the
// Christmas pet and its gingerbread. Stays on the device.
#include <cstdint>
#include <map>
#include <vector>

#include "base/DateTime.h"
#include "base/Json.h"
#include "base/JsonExtern.h"
#include "config/PetTables.h"
#include "framework/storage/IDataClass.h"

namespace MainGame {

class PetData : public TesselFramework::IDataClass {
 public:
  static constexpr const char* kClassFullName = "MainGame.PetData";

  PetTypeEnum currentPetId = PetTypeEnum::None;  // None: no current pet
  int64_t startEatTime = 0;  // start of the feeding, Unix ms; 0 or less: not feeding
  bool startEatGuided = false;
  bool eatingGuided = false;
  bool freeComplete = true;                 // the one free instant completion is still unused
  std::map<PetTypeEnum, int32_t> petCount;  // copies per pet; owned when it has an entry
  bool isGuideDup = false;
  bool isGuideDifferent = false;
  base::DateTime unlockTime;         // local time the feature unlocked; the minimum date until then
  int32_t configGroup = 0;           // the Christmas pet's activity group
  int32_t guideStep = 0;             // last finished step of the Christmas pet guide
  bool firstUnlockReindeer = false;  // the reindeer came and has not been presented yet
  int32_t allGingerBreads = 0;       // gingerbread ever received
  int32_t freeCount = 3;             // gingerbread claims left today
  std::vector<int32_t> claimRewards;  // reindeer levels whose reward was claimed, each once

  // Today's gingerbread claims come back.
  void RefreshDataByDay() override {
    freeCount = 3;
    SetDataDirty();
  }
  std::string ToString() const override { return DescribeFields(*this); }

  // The pet feature unlocks now (local time).
  void SetUnlockTime() {
    unlockTime = base::DateTime::Now();
    SetDataDirty();
  }
  // The Christmas pet's activity group, chosen at its first unlock.
  void SetConfigGroup(int32_t group) {
    configGroup = group;
    SetDataDirty();
  }
  // Gingerbread received: the lifetime total grows.
  void AddGingerBread(int32_t delta) {
    allGingerBreads += delta;
    SetDataDirty();
  }

  static void DescribeJson(base::JsonFields<PetData>& f) {
    f.Field("currentPetId", &PetData::currentPetId);
    f.Field("startEatTime", &PetData::startEatTime);
    f.Field("startEatGuided", &PetData::startEatGuided);
    f.Field("eatingGuided", &PetData::eatingGuided);
    f.Field("freeComplete", &PetData::freeComplete);
    f.Field("petCount", &PetData::petCount);
    f.Field("isGuideDup", &PetData::isGuideDup);
    f.Field("isGuideDifferent", &PetData::isGuideDifferent);
    f.Field("unlockTime", &PetData::unlockTime);
    f.Field("configGroup", &PetData::configGroup);
    f.Field("guideStep", &PetData::guideStep);
    f.Field("firstUnlockReindeer", &PetData::firstUnlockReindeer);
    f.Field("allGingerBreads", &PetData::allGingerBreads);
    f.Field("freeCount", &PetData::freeCount);
    f.Field("claimRewards", &PetData::claimRewards);
  }
};

}  // namespace MainGame

// The JSON conversions are compiled once, in PetData.cpp (base/JsonExtern.h).
BASE_JSON_EXTERN(MainGame::PetData);
