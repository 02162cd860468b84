/*
 * Builds the board list and the A/B path table from row lists included at compile time, both keyed
 * by id, and compiles their rows' JSON conversions.
 */
#include "config/StarterBoardAndABTables.h"

namespace MainGame {

AccountDataConfig::Dictionary AccountDataConfig::GetData() {
  return MakeDictionary(
      {
#include "config/generated/AccountDataConfig.inc"
      },
      &AccountDataConfigClass::id);
}

ABDefineConfig::Dictionary ABDefineConfig::GetData() {
  return MakeDictionary(
      {
#include "config/generated/ABDefineConfig.inc"
      },
      &ABDefineConfigClass::id);
}

}  // namespace MainGame

BASE_JSON_INSTANTIATE(MainGame::AccountDataConfigClass);
BASE_JSON_INSTANTIATE(MainGame::ABDefineConfigClass);
