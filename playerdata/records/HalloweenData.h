#pragma once
// A past Halloween event (candies and block skins). Nothing uses it any more, but block skins it
// still holds move into the player record when it loads.
#include <cstdint>
#include <vector>

#include "base/Json.h"
#include "base/JsonExtern.h"
#include "framework/storage/IDataClass.h"

namespace MainGame {

class HalloweenData : public TesselFramework::IDataClass {
 public:
  static constexpr const char* kClassFullName = "MainGame.HalloweenData";

  bool unlock = false;
  bool guideShowed = false;
  int32_t candies = 0;
  std::vector<int32_t> getSkins;  // won skins not yet moved to the player record
  bool hasNewSkin = false;

  // Moves every held skin into the player record's event skins.
  void OnDataLoadFinish() override;
  std::string ToString() const override { return DescribeFields(*this); }

  static void DescribeJson(base::JsonFields<HalloweenData>& f) {
    f.Field("unlock", &HalloweenData::unlock);
    f.Field("guideShowed", &HalloweenData::guideShowed);
    f.Field("candies", &HalloweenData::candies);
    f.Field("getSkins", &HalloweenData::getSkins);
    f.Field("hasNewSkin", &HalloweenData::hasNewSkin);
  }
};

}  // namespace MainGame

// The JSON conversions are compiled once, in HalloweenData.cpp (base/JsonExtern.h).
BASE_JSON_EXTERN(MainGame::HalloweenData);
