/*
 * Answers store questions from the player record, a scene number or a clock value, and writes
 * nothing back: the caller acts on the returned outcome. The A/B checks are nested, each one also
 * accepting the next higher test down to IsTestIAP5, so a player in a later test passes the
 * earlier checks too.
 */
#include "playerdata/economy/StoreRules.h"

#include "base/TimeSpan.h"
#include "playerdata/GameData.h"

namespace MainGame {

bool StoreRules::IsTestStore(const GameData& d) {
  return d.testIAPGroup == 1 || d.testIAPGroup == 2 || IsTestIap3(d);
}

bool StoreRules::IsTestIap3(const GameData& d) {
  return d.testIapGroup3 == 1 || IsTestIap4(d);
}

bool StoreRules::IsTestIap4(const GameData& d) {
  return d.testIapGroup4 == 1 || IsTestIAP5(d);
}

bool StoreRules::IsTestIAP5(const GameData& d) {
  return d.testIapGroup5 == 1 || d.oldUserIAP == 1;
}

StoreTip StoreRules::TipFor(int32_t scene) {
  switch (scene) {
    case 0:
    case 3:
      return {"You need x more coins", {0.0f, kTipListY}};
    case 1:
      return {"You need x more rubies", {0.0f, kTipListY}};
    default:
      return {"", {0.0f, 0.0f}};
  }
}

StoreCloseOutcome StoreRules::OnClose(const GameData& d, int32_t scene, bool clickedAd) {
  StoreCloseOutcome out;
  const bool shortageOrPlain = scene != 1 && scene != 2 && scene != 3 && scene != 4;
  if (!clickedAd && shortageOrPlain) {
    // Asked before A/B 3, because IsTestIap3 is also true for these players and would give them
    // its looser limit.
    if (IsTestIap4(d)) {
      // Shown once today already, and its watch button left alone (or shown twice): nothing
      // more on this close, not even the mark below.
      if (d.freeAdShowCount > 1 || (d.freeAdShowCount == 1 && !d.clickFreeAd)) return out;
      out.queueAdFreeCoinPanel = true;
    } else if (IsTestIap3(d) && d.freeAdShowCount <= 2) {
      out.queueAdFreeCoinPanel = true;
    }
  }
  // Independent of clickedAd, so scene 3 can be marked although it never queues the popup.
  if ((scene == 0 || scene == 3) && IsTestIAP5(d)) out.markNotPurchase = true;
  return out;
}

bool StoreRules::GoToStoreShowsAdFreeCoin(const GameData& d, int32_t scene) {
  return IsTestIAP5(d) && (scene == 0 || scene == 3) && d.notPurchaseInGotoStore;
}

int32_t StoreRules::CoinOfferCoins(int32_t leftCount, int32_t current) {
  if (leftCount == 3) return 25;
  if (leftCount == 2) return 30;
  if (leftCount <= 1) return 40;
  return current;
}

int32_t StoreRules::SecondsToMidnight(const base::DateTime& now) {
  // Exactly at midnight this gives a full day, 86400 s; with 1.5 s left it gives 1.
  const base::TimeSpan left = now.Date().AddDays(1) - now;
  return static_cast<int32_t>(left.TotalSeconds());
}

}  // namespace MainGame
