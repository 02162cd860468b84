#pragma once
// A past Thanksgiving bottle-sorting puzzle. Nothing plays it any more, but it repairs the level
// in play when it loads and gives its daily allowances back every day. Kept in the registry's
// table of records by type.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/Json.h"
#include "base/JsonExtern.h"
#include "framework/storage/IDataClass.h"

namespace MainGame {

// The state of the puzzle level in play.
struct ThxLevelData {
  // One row of slots.
  struct LayerData {
    std::optional<std::vector<int32_t>> fillIndex;  // tray position each placed bottle came from
    std::vector<int32_t> slots;                     // bottle kind per slot, 0 empty
    std::vector<int32_t> presets;  // kinds carried over from earlier layers, 0 none

    static void DescribeJson(base::JsonFields<LayerData>& f) {
      f.Field("fillIndex", &LayerData::fillIndex);
      f.Field("slots", &LayerData::slots);
      f.Field("presets", &LayerData::presets);
    }
  };

  std::vector<LayerData> layers;    // oldest first
  std::vector<int32_t> answer;      // the hidden bottle kind per slot
  int32_t curLayer = 0;             // index of the current layer
  std::vector<int32_t> rightBots;   // kind fixed as correct per slot, 0 none
  std::vector<int32_t> bottomBots;  // the tray: kind per position, 0 empty

  // The current layer; nullptr when curLayer is out of range.
  LayerData* GetCurLayer();

  static void DescribeJson(base::JsonFields<ThxLevelData>& f) {
    f.Field("layers", &ThxLevelData::layers);
    f.Field("answer", &ThxLevelData::answer);
    f.Field("curLayer", &ThxLevelData::curLayer);
    f.Field("rightBots", &ThxLevelData::rightBots);
    f.Field("bottomBots", &ThxLevelData::bottomBots);
  }
};

class ThxSaveData : public TesselFramework::IDataClass {
 public:
  static constexpr const char* kClassFullName = "MainGame.ThxSaveData";

  int32_t guideStep = 0;
  int32_t level = 1;
  int32_t botCount = 8;                     // bottles held
  int32_t configGroup = 0;                  // above 0: the large configuration
  std::shared_ptr<ThxLevelData> levelData;  // the level in play
  bool freeBot = true;                      // today's free bottle is still there
  int32_t adCount = 2;                      // rewarded-ad bottles left today

  // The free bottle and the ad bottles come back.
  void RefreshDataByDay() override;
  // Before the guide, the bottle count starts at 8 again; a short tray or fill list of the level
  // in play is rebuilt to the answer's length.
  void OnDataLoadFinish() override;
  std::string ToString() const override { return DescribeFields(*this); }

  // Refills the whole tray: the answer's kinds in ascending order, leaving out the kinds that
  // the current layer's slots already hold.
  void ResetBottomBots();

  static void DescribeJson(base::JsonFields<ThxSaveData>& f) {
    f.Field("guideStep", &ThxSaveData::guideStep);
    f.Field("level", &ThxSaveData::level);
    f.Field("botCount", &ThxSaveData::botCount);
    f.Field("configGroup", &ThxSaveData::configGroup);
    f.Field("levelData", &ThxSaveData::levelData);
    f.Field("freeBot", &ThxSaveData::freeBot);
    f.Field("adCount", &ThxSaveData::adCount);
  }
};

}  // namespace MainGame

// The JSON conversions are compiled once, in ThxSaveData.cpp (base/JsonExtern.h).
BASE_JSON_EXTERN(MainGame::ThxSaveData);
