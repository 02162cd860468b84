// The JSON conversions of SearchGameData, compiled once for every source that reads or writes it.
#include "playerdata/records/SearchGameData.h"

BASE_JSON_INSTANTIATE(MainGame::SearchGameData);
