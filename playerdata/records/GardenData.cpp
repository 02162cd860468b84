// The JSON conversions of GardenData, compiled once for every source that reads or writes it.
#include "playerdata/records/GardenData.h"

BASE_JSON_INSTANTIATE(MainGame::GardenData);
