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
