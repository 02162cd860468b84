#pragma once
// The coin vault's states without its icon or dialogs:
//
//   state        condition                                          icon        click
//   NotOffered   vaultFirstShowTime <= 0 (bought or not)            hidden      -
//   Offered      offered, not bought, less than 2 days since        offer face  offer dialog
//   Expired      offered, not bought, 2 days or more since (final)  hidden      -
//   Filling      bought, vaultCoinCount < the draw need             coin face   vault dialog (play)
//   Ready        bought, vaultCoinCount >= the draw need            blinking    vault dialog (open)
//
//   VaultState s = VaultRules::StateOf(GameData, EconomyHost::Current().GetVaultDrawNeed(), now);
//
// The offer window is measured from the first offer taken as a local date-time (the framework's
// stamp rule) to the local clock. The ready icon blinks on a 1 s tick: BlinkTick says which face
// a tick shows (the coin face on the second tick of four, the open face on the fourth).
#include <cstdint>
#include <optional>

#include "base/DateTime.h"

namespace MainGame {

class GameData;

enum class VaultState : int32_t {
  NotOffered = 0,
  Offered = 1,
  Expired = 2,
  Filling = 3,
  Ready = 4,
};

// A face of the bought vault's icon.
enum class VaultFace : int32_t {
  Coin = 0,  // the count on the coin face
  Open = 1,  // the ready-to-open face
};

class VaultRules {
 public:
  static constexpr double kOfferDays = 2.0;

  static VaultState StateOf(const GameData& data, int32_t drawNeed, const base::DateTime& now);
  // Seconds from now to the end of the offer window (first offer + 2 days); negative after it.
  static double OfferSecondsLeft(const GameData& data, const base::DateTime& now);
  // One blink tick with the counter as it was: the counter after the tick, and the face to show
  // (none: the face stays).
  struct Blink {
    int32_t counter;
    std::optional<VaultFace> face;
  };
  static Blink BlinkTick(int32_t counter);
};

}  // namespace MainGame
