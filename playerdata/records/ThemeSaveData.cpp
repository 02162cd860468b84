// The special-topic record's operations; its JSON conversions are compiled here once for every
// source that reads or writes it.
#include "playerdata/records/ThemeSaveData.h"

#include <algorithm>
#include <string>

#include "base/Format.h"
#include "framework/logging/Log.h"
#include "playerdata/PlayerDataHost.h"
#include "playerdata/SaveDataMgr.h"

BASE_JSON_INSTANTIATE(MainGame::ThemeSaveData);

namespace MainGame {

namespace {

// A linear search, so the id lists keep their order and need no sorting; an empty list answers
// false.
bool Has(const std::vector<int32_t>& ids, int32_t id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

void ThemeSaveData::AddUnlockedTheme(int32_t themeId) {
  // Leaving before SetDataDirty keeps a repeated unlock from marking an unchanged record.
  if (Has(unlockedThemes, themeId)) return;
  unlockedThemes.push_back(themeId);
  SetDataDirty();
}

bool ThemeSaveData::IsThemeUnlocked(int32_t themeId) const {
  return Has(unlockedThemes, themeId);
}

bool ThemeSaveData::AddFinishedTheme(int32_t themeId) {
  if (Has(finishedThemes, themeId)) return false;
  finishedThemes.push_back(themeId);
  SetDataDirty();
  return true;
}

bool ThemeSaveData::IsThemeFinished(int32_t themeId) const {
  return Has(finishedThemes, themeId);
}

std::shared_ptr<ThemeLevelData> ThemeSaveData::GetThemeLevelData(int32_t themeId) const {
  for (const auto& entry : playingLevelDatas) {
    // Null entries are skipped, not dereferenced. The pointer returned shares the stored entry, so
    // writing through it changes this record, and the writer has to mark it dirty, as the methods
    // below do.
    if (entry && entry->themeId == themeId) return entry;
  }
  return nullptr;
}

void ThemeSaveData::AddPlayingLevelData(std::shared_ptr<ThemeLevelData> levelData) {
  // The null test must come first, since the lookup reads levelData->themeId.
  if (!levelData || GetThemeLevelData(levelData->themeId)) return;
  playingLevelDatas.push_back(std::move(levelData));
  SetDataDirty();
}

std::shared_ptr<Model::LevelProgress> ThemeSaveData::GetThemeLevelProgress(int32_t themeId) const {
  const auto entry = GetThemeLevelData(themeId);
  // Null has two meanings here: the topic has no entry, or it has one with no level in play.
  return entry ? entry->levelProgress : nullptr;
}

void ThemeSaveData::SetSavePlayingLevelData(int32_t themeId,
                                            std::shared_ptr<Model::LevelProgress> progress) {
  // A null progress is ignored, so this call cannot clear a saved board; OnThemeLevelClean does
  // that.
  if (!progress) return;
  const auto entry = GetThemeLevelData(themeId);
  if (!entry) {
    TesselFramework::Log::ErrorLog_Game(base::Format("not have playing theme:{0}", themeId));
    return;
  }
  entry->levelProgress = std::move(progress);
  SetDataDirty();
}

bool ThemeSaveData::OnThemeLevelClean(int32_t themeId, size_t loadedLevels) {
  const auto entry = GetThemeLevelData(themeId);
  if (!entry) return false;
  entry->levelProgress = nullptr;
  entry->level += 1;
  bool finishedNow = false;
  // The level was already raised above, so it is compared as the next one to play. With 10 levels
  // loaded, winning level 9 gives 10 < 10 and the topic goes on; winning level 10 gives 10 < 11
  // and it is finished.
  if (static_cast<int64_t>(loadedLevels) < entry->level) {
    finishedNow = AddFinishedTheme(themeId);
    PlayerDataHost::Current().Report("get_a_block_theme", "type", themeId);
  }
  // Needed even when AddFinishedTheme was not called or found the id present, because the board
  // and level have changed in any case.
  SetDataDirty();
  return finishedNow;
}

void ThemeSaveData::SetSelectTopicSkin(int32_t id) {
  selectTopicSkinId = id;
  SaveDataMgr::S().GetGameData().SetBlockSkinId(-1);
  PlayerDataHost::Current().Report("wear_a_block_theme", "type", id);
  SetDataDirty();
}

}  // namespace MainGame
