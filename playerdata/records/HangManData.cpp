// The JSON conversions of HangManData and HangManLevelProgress, compiled once for every source that
// reads or writes them.
#include "playerdata/records/HangManData.h"

BASE_JSON_INSTANTIATE(MainGame::HangManData);
BASE_JSON_INSTANTIATE(MainGame::HangManLevelProgress);
