#pragma once
// The special topics of one game language: unlocked and finished topics, how far each started
// topic has been played with the state of its level in play, and the worn topic block skin.
// English, Spanish and Portuguese have one each; it never travels to the cloud.
#include <cstdint>
#include <memory>
#include <vector>

#include "base/Json.h"
#include "base/JsonExtern.h"
#include "framework/storage/IDataClass.h"
#include "puzzle/model/LevelProgress.h"

namespace MainGame {

// The player's progress in one topic.
struct ThemeLevelData {
  int32_t themeId = 0;
  int32_t level = 0;                                    // the topic's next level to play, from 1
  std::shared_ptr<Model::LevelProgress> levelProgress;  // the level in play; none between levels

  static void DescribeJson(base::JsonFields<ThemeLevelData>& f) {
    f.Field("themeId", &ThemeLevelData::themeId);
    f.Field("level", &ThemeLevelData::level);
    f.Field("levelProgress", &ThemeLevelData::levelProgress);
  }
};

class ThemeSaveData : public TesselFramework::IDataClass {
 public:
  static constexpr const char* kClassFullName = "MainGame.ThemeSaveData";

  std::vector<int32_t> unlockedThemes;  // in unlocking order, no duplicates
  std::vector<int32_t> finishedThemes;  // in finishing order, no duplicates
  // One entry per topic ever started, in the order of first start.
  std::vector<std::shared_ptr<ThemeLevelData>> playingLevelDatas;
  int32_t selectTopicSkinId = 0;  // the worn topic block skin; 0 or less: none

  std::string ToString() const override { return DescribeFields(*this); }

  static void DescribeJson(base::JsonFields<ThemeSaveData>& f) {
    f.Field("unlockedThemes", &ThemeSaveData::unlockedThemes);
    f.Field("finishedThemes", &ThemeSaveData::finishedThemes);
    f.Field("playingLevelDatas", &ThemeSaveData::playingLevelDatas);
    f.Field("selectTopicSkinId", &ThemeSaveData::selectTopicSkinId);
  }
};

}  // namespace MainGame

// The JSON conversions are compiled once, in ThemeSaveData.cpp (base/JsonExtern.h).
BASE_JSON_EXTERN(MainGame::ThemeSaveData);
