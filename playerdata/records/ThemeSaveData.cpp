// The JSON conversions of ThemeSaveData, compiled once for every source that reads or writes it.
#include "playerdata/records/ThemeSaveData.h"

BASE_JSON_INSTANTIATE(MainGame::ThemeSaveData);
