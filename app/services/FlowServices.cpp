#include <memory>

#include "app/services/GameFlowPanels.h"
#include "app/services/GameHiddenTemple.h"
#include "app/services/GameLevelPassHost.h"
#include "app/services/GameNativeHost.h"
#include "app/services/GameNotificationHost.h"
#include "app/services/GamePushTokenHost.h"
#include "app/services/GameRemoteConfig.h"
#include "app/services/GameSideModes.h"
#include "app/services/Wiring.h"
#include "app/services/placeholders/FlowPlaceholders.h"
#include "base/Service.h"
#include "collections/stamps/GameCollections.h"
#include "flow/features/FeatureLevelHost.h"
#include "flow/game/GameAds.h"
#include "flow/game/GameAdsHost.h"
#include "flow/game/GameFlowHost.h"
#include "flow/game/GameMgrStartHost.h"
#include "home/themes/SkinsSystem.h"
#include "platform/AudienceNetworkHelper.h"
#include "platform/DesktopNativeClasses.h"
#include "playerdata/FeatureServices.h"
#include "playerdata/records/DailyTaskRecordHost.h"
#include "tasks/GameDailyTasks.h"

namespace app::wiring {

void WireFlowServices() {
  using base::Service;
  using namespace MainGame;
  // The desktop's answers to the app's native classes, which the native layer's managers call.
  platform::DesktopNativeClasses::Register();
  // Built: the flow's own host (localisation, location, server time, analytics, audio, the level
  // in play), the start-up's hand-over to the game manager, the level progress's features, the
  // ad manager, the remote configuration, the native layer, the local notifications, the push
  // token, the panels that exist and the level-complete screen's themes.
  Service<FlowHost>::Wire(std::make_shared<GameFlowHost>());
  Service<GameStartHost>::Wire(std::make_shared<GameMgrStartHost>());
  Service<LevelFeatureHost>::Wire(std::make_shared<FeatureLevelHost>());
  Service<GameAds>::Wire(std::make_shared<SdkGameAds>());
  Service<SdkAdapter::AdsHost>::Wire(std::make_shared<GameAdsHost>());
  platform::AudienceNetworkHelper::Register();
  Service<FlowPanels>::Wire(std::make_shared<GameFlowPanels>());
  Service<LevelPassHost>::Wire(
      std::make_shared<GameLevelPassHost>(std::make_shared<placeholders::LevelPassPlaceholder>()));
  Service<RemoteConfigHost>::Wire(std::make_shared<app::GameRemoteConfig>());
  Service<NativeHost>::Wire(std::make_shared<app::GameNativeHost>());
  Service<SdkAdapter::NotificationHost>::Wire(std::make_shared<app::GameNotificationHost>());
  Service<NotificationBridge>::Wire(std::make_shared<app::GameNotificationBridge>());
  Service<PushTokenHost>::Wire(std::make_shared<app::GamePushTokenHost>());
  // The daily tasks: one manager behind the flow's, the player data's and its record's slots.
  auto dailyTasks = std::make_shared<GameDailyTasks>();
  Service<DailyTaskHost>::Wire(dailyTasks);
  Service<DailyTasks>::Wire(dailyTasks);
  Service<DailyTaskRecordHost>::Wire(dailyTasks);
  // The profile and the stamps: one object behind the flow's and the stamp record's slots.
  auto collections = std::make_shared<GameCollections>();
  Service<CollectionsHost>::Wire(collections);
  Service<StampRecordHost>::Wire(collections);
  // The tile skins' table, answered by the architecture's SkinsSystem.
  Service<SkinsHost>::Wire(std::make_shared<ArchitectureSkins>());
  // The hidden temple's pickaxes of a cleared main level.
  Service<HiddenTempleHost>::Wire(std::make_shared<app::GameHiddenTempleHost>());
  // Not built yet: each placeholder names itself in the start-up log and the state dump.
  Service<TournamentHost>::Wire(std::make_shared<placeholders::TournamentPlaceholder>());
  Service<SeasonalEventsHost>::Wire(std::make_shared<placeholders::SeasonalEventsPlaceholder>());
  Service<SideModesHost>::Wire(std::make_shared<app::GameSideModes>());
}

void UnwireFlowServices() {
  using base::Service;
  using namespace MainGame;
  Service<FlowHost>::Wire(nullptr);
  Service<GameStartHost>::Wire(nullptr);
  Service<LevelFeatureHost>::Wire(nullptr);
  Service<GameAds>::Wire(nullptr);
  Service<SdkAdapter::AdsHost>::Wire(nullptr);
  platform::AudienceNetworkHelper::Unregister();
  Service<FlowPanels>::Wire(nullptr);
  Service<LevelPassHost>::Wire(nullptr);
  Service<RemoteConfigHost>::Wire(nullptr);
  Service<NativeHost>::Wire(nullptr);
  Service<SdkAdapter::NotificationHost>::Wire(nullptr);
  Service<NotificationBridge>::Wire(nullptr);
  Service<PushTokenHost>::Wire(nullptr);
  Service<TournamentHost>::Wire(nullptr);
  Service<DailyTaskHost>::Wire(nullptr);
  Service<DailyTasks>::Wire(nullptr);
  Service<DailyTaskRecordHost>::Wire(nullptr);
  Service<SeasonalEventsHost>::Wire(nullptr);
  Service<CollectionsHost>::Wire(nullptr);
  Service<StampRecordHost>::Wire(nullptr);
  Service<SideModesHost>::Wire(nullptr);
  Service<SkinsHost>::Wire(nullptr);
  Service<HiddenTempleHost>::Wire(nullptr);
  platform::DesktopNativeClasses::Unregister();
}

}  // namespace app::wiring
