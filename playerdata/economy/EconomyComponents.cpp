/*
 * Enters the economy's panels and small UI components in the registry, under a once-flag so that
 * repeated or simultaneous calls register them a single time. A new economy screen needs its line
 * here.
 */
#include "playerdata/economy/EconomyComponents.h"

#include <mutex>

#include "engine/ui/ComponentRegistry.h"
#include "playerdata/economy/BonusDialogs.h"
#include "playerdata/economy/CoinVaultDialogs.h"
#include "playerdata/economy/FreeCoinsDialogs.h"
#include "playerdata/economy/StorePanel.h"
#include "playerdata/economy/TimeLeftItem.h"
#include "playerdata/economy/VaultStateIcon.h"
#include "presentation/panels/PanelRegistry.h"

namespace MainGame {

void RegisterEconomyTypes() {
  static std::once_flag once;
  // If the body throws, call_once leaves the flag unset and the next call starts from the first
  // line again.
  std::call_once(once, [] {
    auto& r = engine::ComponentRegistry::Instance();
    TesselFramework::RegisterPanel<FreeCoinsDialogPanel>(r);
    TesselFramework::RegisterPanel<AdFreeCoinPanel>(r);
    TesselFramework::RegisterPanel<StorePanel>(r);
    TesselFramework::RegisterPanel<CoinVaultShopDialogPanel>(r);
    TesselFramework::RegisterPanel<CoinVaultStateDialogPanel>(r);
    // Not a panel, so it goes to the component registry directly.
    r.Register<VaultStateIcon>();
    TesselFramework::RegisterPanel<CongratulationDialogPanel>(r);
    TesselFramework::RegisterPanel<SurpriseGiftsPopPanel>(r);
    TesselFramework::RegisterPanel<BeeGuideDialogPanel>(r);
    TesselFramework::RegisterPanel<BeeRewardsDialogPanel>(r);
    TesselFramework::RegisterPanel<BrillianceTipPanel>(r);
    r.Register<BeeProgressIcon>();
    r.Register<TimeLeftItem>();
  });
}

}  // namespace MainGame
