#include "playerdata/records/SaveProgressData.h"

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
    if (levelNum == 0) levelNum = saveLevelProgress->level;
    if (realLevelNum == 0) realLevelNum = saveLevelProgress->level;
  }
  SetDataDirty();
}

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
