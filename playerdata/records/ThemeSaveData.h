#pragma once
// The special topics of one game language: unlocked and finished topics, how far each started
// topic has been played with the state of its level in play, and the worn topic block skin.
// English, Spanish and Portuguese have one each; it never travels to the cloud.
//
// Every operation that changes a saved value marks the record dirty; one that finds the value
// already there (an id unlocked or finished twice, a second entry for a topic) changes nothing
// and marks nothing. The game flow knows the level list loaded for the topic and the game
// manager's markers, so it hands the list's length in and sets `completeThemeId` itself:
//
//   if (record.OnThemeLevelClean(themeId, loadedLevels)) GameMgr::S().completeThemeId = themeId;
//
// Events: "get_a_block_theme" {type} when a win finishes a topic, "wear_a_block_theme" {type}
// when a topic skin is worn. Log: "not have playing theme:{0}" (game error channel) when the
// state of a level in play is saved for a topic without an entry.
#include <cstddef>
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

  void AddUnlockedTheme(int32_t themeId);
  bool IsThemeUnlocked(int32_t themeId) const;
  // True when the id was new (the game manager then marks it as the topic finished last).
  bool AddFinishedTheme(int32_t themeId);
  bool IsThemeFinished(int32_t themeId) const;
  // The first entry of the topic, or null.
  std::shared_ptr<ThemeLevelData> GetThemeLevelData(int32_t themeId) const;
  // Appends the entry unless the topic has one already (the old one and its level stay).
  void AddPlayingLevelData(std::shared_ptr<ThemeLevelData> levelData);
  std::shared_ptr<Model::LevelProgress> GetThemeLevelProgress(int32_t themeId) const;
  void SetSavePlayingLevelData(int32_t themeId, std::shared_ptr<Model::LevelProgress> progress);
  // A level of the topic was won: its board goes, its next level is one further, and when the
  // loaded level list (`loadedLevels` long) has no level of that number the topic is finished.
  // True when this win finished it (AddFinishedTheme answered true).
  bool OnThemeLevelClean(int32_t themeId, size_t loadedLevels);
  // Wears the topic skin: no bought skin is worn any more (GameData.SetBlockSkinId(-1)).
  void SetSelectTopicSkin(int32_t id);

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
