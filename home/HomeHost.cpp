/*
 * Pays pending word-pass points into the props, then zeroes them against double credit.
 */
#include "home/HomeHost.h"

#include "playerdata/PropMgr.h"

namespace MainGame {

void HomeHost::CreditWordPass() {
  const int32_t points = WordPassDelta();
  if (points <= 0) return;
  PropMgr::S().AddProp(PropEnum::WordPass, points, false);
  SetWordPassDelta(0);
}

}  // namespace MainGame
