#pragma once
// The booster rules of the level screen that need no screen: which buttons a player's progress
// shows and which first-use guide is due, what a booster costs, and how a tap pays.
//
//   BoosterSet set = BoosterRules::ByProgress(playCount, isNewestLevel, guidesShown);
//   switch (BoosterRules::ChoosePayment(isFree, owned, coins, BoosterRules::Price(type))) ...
//
// Two numberings name the boosters: the inventory item (Tip 2, Search 3, Shuffle 4) and the
// guide and free-use type below; tips and search are swapped between them.
#include <cstdint>

#include "base/EnumNames.h"

namespace MainGame {

// The guide and free-use type of a booster (the player data's Define::PropType numbering).
enum class BoosterType : int32_t {
  Normal = 0,     // no booster
  Hint = 1,       // a search paid by a rewarded ad
  Search = 2,     // marks one more letter of a word
  Tips = 3,       // shows a whole word
  Shuffle = 4,    // rebuilds the board from the unfound words
  Lightning = 5,  // lights letters of several words in the word list
};

constexpr auto EnumNames(BoosterType) {
  using enum BoosterType;
  return base::EnumTable<BoosterType>({{Normal, "Normal"},
                                       {Hint, "Hint"},
                                       {Search, "Search"},
                                       {Tips, "Tips"},
                                       {Shuffle, "Shuffle"},
                                       {Lightning, "Lightning"}});
}

// The inventory items of the boosters (the configuration's PropEnum numbering).
enum class BoosterProp : int32_t {
  Coin = 1,
  Tip = 2,
  Search = 3,
  Shuffle = 4,
};

// The buttons shown for a player's progress and the first-use guide due in this level.
struct BoosterSet {
  bool search = false;
  bool hint = false;
  bool shuffle = false;
  bool tips = false;
  BoosterType guide = BoosterType::Normal;
};

// Which of the three first-use guides the player has already seen.
struct GuidesShown {
  bool search = false;
  bool shuffle = false;
  bool tips = false;
};

// How a tap on a booster is paid.
enum class Payment : int32_t {
  Free = 0,      // the booster is being taught in this level
  UseOwned = 1,  // one owned booster is used
  PayCoins = 2,  // the price is taken from the coins
  Offer = 3,     // neither: the free-coins offer opens and nothing changes
};

class BoosterRules {
 public:
  static constexpr int32_t kShufflePrice = 40;
  static constexpr int32_t kSearchPrice = 70;
  static constexpr int32_t kTipsPrice = 100;
  static constexpr int32_t kLightningPrice = 180;

  // p levels completed: below 3 nothing; 3 to 5 search and hint; 6 to 8 shuffle too; 9 and up
  // tips too. The guide of a stage is due only on its first level (p = 3, 6, 9), only when that
  // level is the newest unlocked one and only while the guide was never shown.
  static BoosterSet ByProgress(int32_t playCount, bool isNewestLevel, GuidesShown shown);
  // The coin price of a booster type (0 for Normal and Hint).
  static int32_t Price(BoosterType type);
  // The inventory item of a booster type; Coin for the types without one.
  static BoosterProp PropOf(BoosterType type);
  static Payment ChoosePayment(bool isFree, int32_t owned, int32_t coins, int32_t price);
};

}  // namespace MainGame
