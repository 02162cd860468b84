/*
 * Builds the unlock rules keyed by functionEnum, keeping the generated row order, which the unlock
 * checks walk.
 */
#include "config/FunctionUnlockDataConfig.h"

namespace MainGame {

FunctionUnlockDataConfig::Dictionary FunctionUnlockDataConfig::GetData() {
  return MakeDictionary(
      {
#include "config/generated/FunctionUnlockDataConfig.inc"
      },
      &FunctionUnlockDataConfigClass::functionEnum);
}

}  // namespace MainGame

BASE_JSON_INSTANTIATE(MainGame::FunctionUnlockDataConfigClass);
