#pragma once
// The store's entry for the rest of the game (StoreEntry): the store A/B test and
// GameUtility.GoToStore. Under A/B 5 a shortage (scenes 0 and 3) of a player who once left the
// store without buying goes to the ad-coin popup instead of the store (StoreRules).
//
//   GameStore::GoToStore(0, 35);   // too few coins by 35
//
// Main thread only.
#include <cstdint>

#include "playerdata/FeatureServices.h"

namespace MainGame {

class GameStore final : public StoreEntry {
 public:
  bool IsTestStore() const override;
  // The store with no arguments (scene -1).
  void GoToStore() override;
  // The store for `scene` with the shortfall `needValue`, or the ad-coin popup (queued) when
  // StoreRules::GoToStoreShowsAdFreeCoin holds.
  static void GoToStore(int32_t scene, int32_t needValue);
};

}  // namespace MainGame
