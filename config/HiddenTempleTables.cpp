/*
 * Builds the gem and level tables from generated rows, each keyed by its own id.
 */
#include "config/HiddenTempleTables.h"

#include "config/PropEnum.h"

namespace MainGame {

HiddenGemDataConfig::Dictionary HiddenGemDataConfig::GetData() {
  return MakeDictionary(
      {
#include "config/generated/HiddenGemDataConfig.inc"
      },
      &HiddenGemDataConfigClass::id);
}

// Nothing here compares gemIds with the gem rows, so the two row lists must be changed together.
HiddenTempleLevelDataConfig::Dictionary HiddenTempleLevelDataConfig::GetData() {
  return MakeDictionary(
      {
#include "config/generated/HiddenTempleLevelDataConfig.inc"
      },
      &HiddenTempleLevelDataConfigClass::id);
}

}  // namespace MainGame

BASE_JSON_INSTANTIATE(MainGame::HiddenGemDataConfigClass);
BASE_JSON_INSTANTIATE(MainGame::HiddenTempleLevelDataConfigClass);
