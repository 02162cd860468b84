/*
 * Builds three independent tables from generated rows, two keyed by id and the tip colours by
 * picture name.
 */
#include "config/PromotionAndTipTables.h"

namespace MainGame {

BrindleWordConfig::Dictionary BrindleWordConfig::GetData() {
  return MakeDictionary(
      {
#include "config/generated/BrindleWordConfig.inc"
      },
      &BrindleWordConfigClass::id);
}

// MakeDictionary copies the key before moving the row, so a stored row still carries its name.
OpenScreenTipColorDataConfig::Dictionary OpenScreenTipColorDataConfig::GetData() {
  return MakeDictionary(
      {
#include "config/generated/OpenScreenTipColorDataConfig.inc"
      },
      &OpenScreenTipColorDataConfigClass::name);
}

OpenScreenTipDataConfig::Dictionary OpenScreenTipDataConfig::GetData() {
  return MakeDictionary(
      {
#include "config/generated/OpenScreenTipDataConfig.inc"
      },
      &OpenScreenTipDataConfigClass::id);
}

}  // namespace MainGame

// Each row type needs its own line here, matching a BASE_JSON_EXTERN in the header.
BASE_JSON_INSTANTIATE(MainGame::BrindleWordConfigClass);
BASE_JSON_INSTANTIATE(MainGame::OpenScreenTipColorDataConfigClass);
BASE_JSON_INSTANTIATE(MainGame::OpenScreenTipDataConfigClass);
