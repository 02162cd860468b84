// The JSON conversions of SunLightBTData, compiled once for every source that reads or writes it.
#include "playerdata/records/SunLightBTData.h"

BASE_JSON_INSTANTIATE(MainGame::SunLightBTData);
