// The JSON conversions of ChristmasData, compiled once for every source that reads or writes it.
#include "playerdata/records/ChristmasData.h"

BASE_JSON_INSTANTIATE(MainGame::ChristmasData);
