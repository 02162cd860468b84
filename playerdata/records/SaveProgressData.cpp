/*
 * Holds the level numbers, theme, counters and saved level state of one language's progress. A new
 * record gets its starting values from InitWithDefaultData, while a loaded one is repaired in
 * OnDataLoadFinish, where 0 stands for a value that was not set. The setters store what they are
 * given, nearly without checks, and mark the record dirty so that the change can be saved.
 */
#include "playerdata/records/SaveProgressData.h"

#include "platform/Clock.h"

namespace MainGame {

void SaveProgressData::InitWithDefaultData() {
  unlockLevel = 1;
  levelNum = 1;
  realLevelNum = 1;
  levelMode1 = -1;
  SetDataDirty();
}

void SaveProgressData::OnDataLoadFinish() {
  if (currentTheme && currentTheme->color == 0) currentTheme->color = 1;
  if (saveLevelProgress) {
    // The two numbers are filled independently: with a saved level 12, levelNum 0 and realLevelNum
    // 9 become 12 and 9.
    if (levelNum == 0) levelNum = saveLevelProgress->level;
    if (realLevelNum == 0) realLevelNum = saveLevelProgress->level;
  }
  // SetLevelTime never enlarges the list, so an empty one would drop each time written to it.
  if (passLevelTime.empty()) passLevelTime.assign(4, 0);
  SetDataDirty();
}

void SaveProgressData::SetCurrentTheme(const Model::ThemeConfig& theme) {
  currentTheme = theme;
  SetDataDirty();
}

void SaveProgressData::SetUnlockLevel(int32_t level) {
  unlockLevel = level;
  SetDataDirty();
}

void SaveProgressData::SetSaveLevelProgress(std::shared_ptr<Model::LevelProgress> progress) {
  if (!progress) return;
  // Ownership is shared, so later changes made through another holder show in this record too, but
  // do not pass through this dirty mark.
  saveLevelProgress = std::move(progress);
  SetDataDirty();
}

void SaveProgressData::UpdateFindExtraWordCount(int32_t delta) {
  findExtraWordCount += delta;
  SetDataDirty();
}

void SaveProgressData::UpdateUseExtraWordCount(int32_t delta) {
  useExtraWordCount += delta;
  SetDataDirty();
}

void SaveProgressData::SetLevelNum(int32_t level) {
  levelNum = level;
  SetDataDirty();
}

void SaveProgressData::SetRealInfoLevel(int32_t level) {
  realLevelNum = level;
  SetDataDirty();
}

void SaveProgressData::AddAllLevelTime(int64_t ms) {
  allLevelFinishTime += ms;
  SetDataDirty();
}

void SaveProgressData::SetLevelMode(int32_t mode) {
  levelMode1 = mode;
  SetDataDirty();
}

void SaveProgressData::AddBadge() {
  ++badgeCount;
  SetDataDirty();
}

void SaveProgressData::CleanLevelBadges() {
  badgeCount = 0;
  SetDataDirty();
}

void SaveProgressData::SetEnterLevelTime() {
  curEnterLevelTimeTag = platform::Clock::NowUnixMs();
  SetDataDirty();
}

void SaveProgressData::ResetEnterLevelTime() {
  // GetEnterLevelTime reads this as "no entry", as it does 0 and other negative values.
  curEnterLevelTimeTag = -1;
  SetDataDirty();
}

void SaveProgressData::SetLevelTime(int32_t index, int32_t time) {
  // With four slots, index 4 or -1 stores nothing, though the record is still marked dirty.
  if (index >= 0 && static_cast<size_t>(index) < passLevelTime.size()) {
    passLevelTime[static_cast<size_t>(index)] = time;
  }
  SetDataDirty();
}

base::DateTime SaveProgressData::GetEnterLevelTime() const {
  // Without this test the unset -1 would turn into a moment just before 1970.
  if (curEnterLevelTimeTag <= 0) return base::DateTime::MinValue();
  return base::DateTime::FromUnixTimeMilliseconds(curEnterLevelTimeTag).ToLocalTime();
}

// Keys of the stored record; they must stay as they are for existing records to load.
void SaveProgressData::DescribeJson(base::JsonFields<SaveProgressData>& f) {
  f.Field("currentTheme", &SaveProgressData::currentTheme);
  f.Field("unlockLevel", &SaveProgressData::unlockLevel);
  f.Field("levelNum", &SaveProgressData::levelNum);
  f.Field("realLevelNum", &SaveProgressData::realLevelNum);
  f.Field("saveLevelProgress", &SaveProgressData::saveLevelProgress);
  f.Field("findExtraWordCount", &SaveProgressData::findExtraWordCount);
  f.Field("useExtraWordCount", &SaveProgressData::useExtraWordCount);
  f.Field("levelMode1", &SaveProgressData::levelMode1);
  f.Field("allLevelFinishTime", &SaveProgressData::allLevelFinishTime);
  f.Field("badgeCount", &SaveProgressData::badgeCount);
  f.Field("curEnterLevelTimeTag", &SaveProgressData::curEnterLevelTimeTag);
  f.Field("passLevelTime", &SaveProgressData::passLevelTime);
}

}  // namespace MainGame

BASE_JSON_INSTANTIATE(MainGame::SaveProgressData);
