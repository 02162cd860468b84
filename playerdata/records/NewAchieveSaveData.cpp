// The JSON conversions of NewAchieveSaveData, compiled once for every source that reads or writes
// it.
#include "playerdata/records/NewAchieveSaveData.h"

BASE_JSON_INSTANTIATE(MainGame::NewAchieveSaveData);
