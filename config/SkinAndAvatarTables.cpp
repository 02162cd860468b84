/*
 * Builds the four cosmetic tables from row lists included at compile time, each keyed by its row's
 * id.
 */
#include "config/SkinAndAvatarTables.h"

namespace MainGame {

// The included text lands inside the braces of the first argument, so it has to be a
// comma-separated list of rows whose values follow the field order of SkinsDataConfigClass. The
// other tables here work the same way.
SkinsDataConfig::Dictionary SkinsDataConfig::GetData() {
  return MakeDictionary(
      {
#include "config/generated/SkinsDataConfig.inc"
      },
      &SkinsDataConfigClass::id);
}

HeadDataConfig::Dictionary HeadDataConfig::GetData() {
  return MakeDictionary(
      {
#include "config/generated/HeadDataConfig.inc"
      },
      &HeadDataConfigClass::id);
}

ActivityHeadConfig::Dictionary ActivityHeadConfig::GetData() {
  return MakeDictionary(
      {
#include "config/generated/ActivityHeadConfig.inc"
      },
      &ActivityHeadConfigClass::id);
}

ThemeLevelDataConfig::Dictionary ThemeLevelDataConfig::GetData() {
  return MakeDictionary(
      {
#include "config/generated/ThemeLevelDataConfig.inc"
      },
      &ThemeLevelDataConfigClass::id);
}

}  // namespace MainGame

BASE_JSON_INSTANTIATE(MainGame::SkinsDataConfigClass);
BASE_JSON_INSTANTIATE(MainGame::HeadDataConfigClass);
BASE_JSON_INSTANTIATE(MainGame::ActivityHeadConfigClass);
BASE_JSON_INSTANTIATE(MainGame::ThemeLevelDataConfigClass);
