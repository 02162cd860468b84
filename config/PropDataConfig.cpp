/*
 * Builds the prop table from row text included at compile time, keying each row by propId.
 */
#include "config/PropDataConfig.h"

namespace MainGame {

PropDataConfig::Dictionary PropDataConfig::GetData() {
  return MakeDictionary(
      {
#include "config/generated/PropDataConfig.inc"
      },
      &PropDataConfigClass::propId);
}

}  // namespace MainGame

BASE_JSON_INSTANTIATE(MainGame::PropDataConfigClass);
