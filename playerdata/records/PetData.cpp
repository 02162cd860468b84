// The JSON conversions of PetData, compiled once for every source that reads or writes it.
#include "playerdata/records/PetData.h"

BASE_JSON_INSTANTIATE(MainGame::PetData);
