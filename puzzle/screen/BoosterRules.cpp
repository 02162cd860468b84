/*
 * Maps progress to buttons and a guide, booster types to prices and inventory items, and a tap to
 * a way of paying. The functions keep no state and only return a decision, so taking the coins or
 * the owned item is left to the caller.
 */
#include "puzzle/screen/BoosterRules.h"

namespace MainGame {

BoosterSet BoosterRules::ByProgress(int32_t p, bool isNewestLevel, GuidesShown shown) {
  BoosterSet set;
  if (p < 3) return set;
  set.search = set.hint = true;
  set.shuffle = p >= 6;
  set.tips = p >= 9;
  // A replayed level still shows its buttons but gets no guide.
  if (!isNewestLevel) return set;
  if (p == 3 && !shown.search) set.guide = BoosterType::Search;
  if (p == 6 && !shown.shuffle) set.guide = BoosterType::Shuffle;
  if (p == 9 && !shown.tips) set.guide = BoosterType::Tips;
  return set;
}

int32_t BoosterRules::Price(BoosterType type) {
  switch (type) {
    case BoosterType::Search:
      return kSearchPrice;
    case BoosterType::Tips:
      return kTipsPrice;
    case BoosterType::Shuffle:
      return kShufflePrice;
    case BoosterType::Lightning:
      return kLightningPrice;
    default:
      return 0;
  }
}

BoosterProp BoosterRules::PropOf(BoosterType type) {
  switch (type) {
    case BoosterType::Search:
      return BoosterProp::Search;
    case BoosterType::Tips:
      return BoosterProp::Tip;
    case BoosterType::Shuffle:
      return BoosterProp::Shuffle;
    default:
      return BoosterProp::Coin;
  }
}

// An owned booster goes before coins, and the exact price is enough: at 70, a player with 70 coins
// pays and one with 69 gets the offer.
Payment BoosterRules::ChoosePayment(bool isFree, int32_t owned, int32_t coins, int32_t price) {
  if (isFree) return Payment::Free;
  if (owned > 0) return Payment::UseOwned;
  if (coins >= price) return Payment::PayCoins;
  return Payment::Offer;
}

}  // namespace MainGame
