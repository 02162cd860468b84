/*
 * Derives the vault's state from the saved fields and a given time, and steps the blink counter,
 * which the caller keeps between ticks.
 */
#include "playerdata/economy/VaultRules.h"

#include "base/TimeSpan.h"
#include "framework/extensions/DateHelper.h"
#include "playerdata/GameData.h"

namespace MainGame {

double VaultRules::OfferSecondsLeft(const GameData& data, const base::DateTime& now) {
  const base::DateTime offered =
      TesselFramework::DateHelper::GetLocalZoneDateTimeFromStampMil(data.vaultFirstShowTime);
  return (offered.AddDays(kOfferDays) - now).TotalSeconds();
}

VaultState VaultRules::StateOf(const GameData& data, int32_t drawNeed, const base::DateTime& now) {
  if (data.vaultFirstShowTime <= 0) return VaultState::NotOffered;
  // Tested before the offer window, so a bought vault cannot expire.
  if (data.gotVault)
    return data.vaultCoinCount < drawNeed ? VaultState::Filling : VaultState::Ready;
  // Exactly 0 seconds left already counts as expired.
  return OfferSecondsLeft(data, now) > 0 ? VaultState::Offered : VaultState::Expired;
}

VaultRules::Blink VaultRules::BlinkTick(int32_t counter) {
  // From 0 the counter runs 1, 2, 3, 0, with Coin on the second step and Open on the fourth.
  if (counter == 1) return {counter + 1, VaultFace::Coin};
  if (counter == 3) return {0, VaultFace::Open};
  return {counter + 1, std::nullopt};
}

}  // namespace MainGame
