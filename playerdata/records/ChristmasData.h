#pragma once
// The Christmas adventure map (passed and started nodes) and the gift ladder (claimed steps,
// the highest step announced). Stays on the device.
#include <cstdint>
#include <vector>

#include "base/Json.h"
#include "base/JsonExtern.h"
#include "framework/storage/IDataClass.h"
#include "presentation/localisation/AllLanguage.h"

namespace MainGame {

class ChristmasData : public TesselFramework::IDataClass {
 public:
  static constexpr const char* kClassFullName = "MainGame.ChristmasData";

  std::vector<int32_t> passId;  // passed map nodes, ascending, no duplicates
  std::vector<int32_t> playId;  // map nodes whose level was started, no duplicates
  AllLanguage curLanguage = AllLanguage::English;  // nothing reads it
  bool isHaveNewHead = false;                      // a node paid an avatar; nothing reads it
  std::vector<int32_t> claimId;                    // claimed gift-ladder steps, no duplicates
  int32_t curUnlockConfigId = -1;                  // highest gift-ladder step announced

  std::string ToString() const override { return DescribeFields(*this); }

  static void DescribeJson(base::JsonFields<ChristmasData>& f) {
    f.Field("passId", &ChristmasData::passId);
    f.Field("playId", &ChristmasData::playId);
    f.Field("curLanguage", &ChristmasData::curLanguage);
    f.Field("isHaveNewHead", &ChristmasData::isHaveNewHead);
    f.Field("claimId", &ChristmasData::claimId);
    f.Field("curUnlockConfigId", &ChristmasData::curUnlockConfigId);
  }
};

}  // namespace MainGame

// The JSON conversions are compiled once, in ChristmasData.cpp (base/JsonExtern.h).
BASE_JSON_EXTERN(MainGame::ChristmasData);
