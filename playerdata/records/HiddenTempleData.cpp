// The JSON conversions of HiddenTempleData, compiled once for every source that reads or writes it.
#include "playerdata/records/HiddenTempleData.h"

BASE_JSON_INSTANTIATE(MainGame::HiddenTempleData);
