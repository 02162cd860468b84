// The JSON conversions of IAPData, compiled once for every source that reads or writes it.
#include "playerdata/records/IAPData.h"

BASE_JSON_INSTANTIATE(MainGame::IAPData);
