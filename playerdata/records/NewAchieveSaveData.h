#pragma once
// The table-driven achievements: the counters that the player record does not keep, the
// claimed items and the frames not yet seen. Cloud key "m_NewAchieveSaveData_Handler".
#include <cstdint>
#include <map>
#include <vector>

#include "base/Json.h"
#include "base/JsonExtern.h"
#include "config/AchievementTables.h"
#include "framework/storage/IDataClass.h"

namespace MainGame {

class NewAchieveSaveData : public TesselFramework::IDataClass {
 public:
  static constexpr const char* kClassFullName = "MainGame.NewAchieveSaveData";

  std::map<AchieveEnum, int32_t> achieveData;  // only EarnCoins is written
  std::vector<int32_t> claimAchieveData;       // claimed item ids, in claim order, each once
  int32_t unlockBoardCount = 0;                // frames claimed since the frames tab was opened
  // Stored per-condition values of an item; they take the place of the live counts. Nothing
  // writes it: it comes only from a saved or restored record.
  std::map<int32_t, std::vector<int32_t>> achieveItemData;

  std::string ToString() const override { return DescribeFields(*this); }

  static void DescribeJson(base::JsonFields<NewAchieveSaveData>& f) {
    f.Field("achieveData", &NewAchieveSaveData::achieveData);
    f.Field("claimAchieveData", &NewAchieveSaveData::claimAchieveData);
    f.Field("unlockBoardCount", &NewAchieveSaveData::unlockBoardCount);
    f.Field("achieveItemData", &NewAchieveSaveData::achieveItemData);
  }
};

}  // namespace MainGame

// The JSON conversions are compiled once, in NewAchieveSaveData.cpp (base/JsonExtern.h).
BASE_JSON_EXTERN(MainGame::NewAchieveSaveData);
