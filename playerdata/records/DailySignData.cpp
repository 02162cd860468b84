// The JSON conversions of DailySignData, compiled once for every source that reads or writes it.
#include "playerdata/records/DailySignData.h"

BASE_JSON_INSTANTIATE(MainGame::DailySignData);
