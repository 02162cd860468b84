/*
 * Builds two reward tables from row lists included at compile time, keying the sign-in rows by
 * dayId and the flash event rows by id.
 */
#include "config/SignInAndFlashEventTables.h"

#include "config/PropEnum.h"

namespace MainGame {

DailySignInDataConfig::Dictionary DailySignInDataConfig::GetData() {
  return MakeDictionary(
      {
#include "config/generated/DailySignInDataConfig.inc"
      },
      &DailySignInDataConfigClass::dayId);
}

FlashEventDataConfig::Dictionary FlashEventDataConfig::GetData() {
  return MakeDictionary(
      {
#include "config/generated/FlashEventDataConfig.inc"
      },
      &FlashEventDataConfigClass::id);
}

}  // namespace MainGame

BASE_JSON_INSTANTIATE(MainGame::DailySignInDataConfigClass);
BASE_JSON_INSTANTIATE(MainGame::FlashEventDataConfigClass);
