#pragma once
// The store's decisions without the store screen: the store A/B tests, the shortage tip by
// scene, what closing the store leads to, and the limited-time row's coin tiers and countdown.
// Pure values over the player record, so each rule is tested on its own:
//
//   StoreTip tip = StoreRules::TipFor(scene);                 // key, list offset
//   StoreCloseOutcome out = StoreRules::OnClose(data, scene, clickedAd);
//   if (out.queueAdFreeCoinPanel) ...; if (out.markNotPurchase) data.SetNotPurchaseInTogoStore();
//
// Store scenes (the store's first open argument): -1 no arguments, 0 too few coins for a booster
// or a theme, 1 too few rubies for a stamp, 2 the stamp screen's ruby button, 3 the hard-mode
// hint, 4 the account-deletion page.
#include <cstdint>
#include <string>

#include "base/DateTime.h"
#include "engine/MathTypes.h"

namespace MainGame {

class GameData;

// The tip line of a store opened because of a shortage.
struct StoreTip {
  std::string key;          // localisation key formatted with the shortfall; empty: no tip
  engine::Vector2 listPos;  // the item list's anchored position: (0, -78) with a tip, else (0, 0)
};

// What closing the store does after the base close and OnStoreClose.
struct StoreCloseOutcome {
  bool queueAdFreeCoinPanel = false;  // the ad-coin popup, queued as a Normal dialog
  bool markNotPurchase = false;       // GameData.SetNotPurchaseInTogoStore
};

class StoreRules {
 public:
  static constexpr int32_t kNoScene = -1;
  static constexpr float kTipListY = -78.0f;

  // Store A/B tests over the record's groups (GameUtility.IsTestStore, IsTestIap3, IsTestIap4,
  // IsTestIAP5).
  static bool IsTestStore(const GameData& data);  // testIAPGroup 1 or 2, or any test below
  static bool IsTestIap3(const GameData& data);   // testIapGroup3/4/5 = 1 or oldUserIAP = 1
  static bool IsTestIap4(const GameData& data);   // testIapGroup4/5 = 1 or oldUserIAP = 1
  static bool IsTestIAP5(const GameData& data);   // testIapGroup5 = 1 or oldUserIAP = 1

  // Scenes 0 and 3: "You need x more coins"; 1: "You need x more rubies"; others none.
  static StoreTip TipFor(int32_t scene);
  // The close rules: the ad-coin popup unless the free item was pressed or the scene is 1 .. 4
  // (A/B 4: once a day, twice when its watch button was pressed; else A/B 3: three times a
  // day); then, for scenes 0 and 3 under A/B 5, the mark that sends later shortages to the
  // popup instead of the store. A/B 4's "already shown" also skips the mark.
  static StoreCloseOutcome OnClose(const GameData& data, int32_t scene, bool clickedAd);
  // GameUtility.GoToStore: the popup replaces the store for a shortage scene once marked.
  static bool GoToStoreShowsAdFreeCoin(const GameData& data, int32_t scene);

  // The limited-time row's coin offer by the offers left today: 3 -> 25 (free), 2 -> 30,
  // 1 or less -> 40 (after a rewarded video); any other value keeps `current`.
  static int32_t CoinOfferCoins(int32_t leftCount, int32_t current);
  // Whole seconds from `now` to the next local midnight (truncated).
  static int32_t SecondsToMidnight(const base::DateTime& now);
};

}  // namespace MainGame
