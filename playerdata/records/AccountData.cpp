// The JSON conversions of AccountData, compiled once for every source that reads or writes it.
#include "playerdata/records/AccountData.h"

BASE_JSON_INSTANTIATE(MainGame::AccountData);
