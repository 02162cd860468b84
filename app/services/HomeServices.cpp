#include <memory>

#include "app/services/GameEconomyHost.h"
#include "app/services/GameMgrHomeHost.h"
#include "app/services/GameMgrPlayerDataHost.h"
#include "app/services/GameRewardLanding.h"
#include "app/services/HomePanelButtons.h"
#include "app/services/Wiring.h"
#include "app/services/placeholders/HomePlaceholders.h"
#include "base/Service.h"
#include "flow/game/HomeScreenButtons.h"
#include "home/HomeFeatureEntries.h"
#include "home/HomeHost.h"
#include "playerdata/FeatureServices.h"
#include "playerdata/PlayerDataHost.h"
#include "playerdata/economy/EconomyHost.h"
#include "playerdata/economy/GameStore.h"
#include "playerdata/rewards/RewardLanding.h"

namespace app::wiring {
namespace {

template <class Interface, class Implementation>
void WireOne() {
  base::Service<Interface>::Wire(std::make_shared<Implementation>());
}

}  // namespace

void WireHomeServices() {
  using namespace MainGame;
  // The player data's host reads the localisation manager lazily, so it is wired before the
  // localisation starts.
  WireOne<PlayerDataHost, GameMgrPlayerDataHost>();
  WireOne<RewardLanding, GameRewardLanding>();
  // The home screen sits above the game flow: it reaches the game manager through this host.
  WireOne<HomeHost, GameMgrHomeHost>();
  // The start arguments press the open home screen's buttons.
  WireOne<HomeScreenButtons, HomePanelButtons>();
  placeholders::WireHomeFeaturePlaceholders();
  // The store, the free-coin popups, the coin vault and the bonus dialogs.
  WireOne<StoreEntry, GameStore>();
  WireOne<EconomyHost, GameEconomyHost>();
}

void UnwireHomeServices() {
  using namespace MainGame;
  base::Service<PlayerDataHost>::Wire(nullptr);
  base::Service<RewardLanding>::Wire(nullptr);
  base::Service<HomeHost>::Wire(nullptr);
  placeholders::UnwireHomeFeaturePlaceholders();
  base::Service<StoreEntry>::Wire(nullptr);
  base::Service<EconomyHost>::Wire(nullptr);
  base::Service<HomeScreenButtons>::Wire(nullptr);
}

}  // namespace app::wiring
