#pragma once
// The sunlight booster: the current run (start and length) and the next step to take.
#include <cstdint>

#include "base/Json.h"
#include "base/JsonExtern.h"
#include "framework/storage/IDataClass.h"

namespace MainGame {

class SunLightBTData : public TesselFramework::IDataClass {
 public:
  static constexpr const char* kClassFullName = "MainGame.SunLightBTData";

  int64_t startTimeTag = -1;  // start of the current run, Unix ms; -1 none
  int32_t leftTime = 0;       // length of the run in minutes from startTimeTag
  int32_t curIndex = 0;       // next step: 0 free, 1 .. 3 for an ad, 4 all used

  std::string ToString() const override { return DescribeFields(*this); }

  static void DescribeJson(base::JsonFields<SunLightBTData>& f) {
    f.Field("startTimeTag", &SunLightBTData::startTimeTag);
    f.Field("leftTime", &SunLightBTData::leftTime);
    f.Field("curIndex", &SunLightBTData::curIndex);
  }
};

}  // namespace MainGame

// The JSON conversions are compiled once, in SunLightBTData.cpp (base/JsonExtern.h).
BASE_JSON_EXTERN(MainGame::SunLightBTData);
