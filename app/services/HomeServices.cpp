#include <memory>

#include "app/services/GameEconomyHost.h"
#include "app/services/GameMgrHomeHost.h"
#include "app/services/GameMgrPlayerDataHost.h"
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
  // The home screen sits above the game flow: it reaches the game manager through this host.
  WireOne<HomeHost, GameMgrHomeHost>();
  // The start arguments press the open home screen's buttons.
  WireOne<HomeScreenButtons, HomePanelButtons>();
  WireOne<DailyTasks, placeholders::DailyTasksPlaceholder>();
  WireOne<TournamentGems, placeholders::TournamentGemsPlaceholder>();
  WireOne<NotificationBridge, placeholders::NotificationBridgePlaceholder>();
  WireOne<SunLightBooster, placeholders::SunLightBoosterPlaceholder>();
  // The store, the free-coin popups, the coin vault and the bonus dialogs.
  WireOne<StoreEntry, GameStore>();
  WireOne<EconomyHost, GameEconomyHost>();
  WireOne<StampAlbum, placeholders::StampAlbumPlaceholder>();
  WireOne<HomeLevelRewards, placeholders::HomeLevelRewardsPlaceholder>();
  WireOne<HomeFeatureEntries, placeholders::HomeFeatureEntriesPlaceholder>();
}

void UnwireHomeServices() {
  using namespace MainGame;
  base::Service<PlayerDataHost>::Wire(nullptr);
  base::Service<HomeHost>::Wire(nullptr);
  base::Service<DailyTasks>::Wire(nullptr);
  base::Service<TournamentGems>::Wire(nullptr);
  base::Service<NotificationBridge>::Wire(nullptr);
  base::Service<SunLightBooster>::Wire(nullptr);
  base::Service<StoreEntry>::Wire(nullptr);
  base::Service<EconomyHost>::Wire(nullptr);
  base::Service<StampAlbum>::Wire(nullptr);
  base::Service<HomeLevelRewards>::Wire(nullptr);
  base::Service<HomeFeatureEntries>::Wire(nullptr);
  base::Service<HomeScreenButtons>::Wire(nullptr);
}

}  // namespace app::wiring
