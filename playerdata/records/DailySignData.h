#pragma once
// The older daily sign-in, kept beside the seven-day gift; no screen reads it.
#include <cstdint>

#include "base/Json.h"
#include "base/JsonExtern.h"
#include "framework/storage/IDataClass.h"

namespace MainGame {

class DailySignData : public TesselFramework::IDataClass {
 public:
  static constexpr const char* kClassFullName = "MainGame.DailySignData";

  int32_t curSignDay = 0;  // 0 .. 6
  bool isClaim = false;    // today's sign-in taken

  void RefreshDataByDay() override {
    isClaim = false;
    SetDataDirty();
  }
  std::string ToString() const override { return DescribeFields(*this); }

  static void DescribeJson(base::JsonFields<DailySignData>& f) {
    f.Field("curSignDay", &DailySignData::curSignDay);
    f.Field("isClaim", &DailySignData::isClaim);
  }
};

}  // namespace MainGame

// The JSON conversions are compiled once, in DailySignData.cpp (base/JsonExtern.h).
BASE_JSON_EXTERN(MainGame::DailySignData);
