// The game's wiring of the flow's services: every slot is filled, the subsystems not built are
// named placeholders that keep the game going, and the built panels open for real.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/services/GameFlowPanels.h"
#include "app/services/GameServices.h"
#include "app/services/placeholders/FlowPlaceholders.h"
#include "base/ServicePlaceholders.h"
#include "flow/game/GameAds.h"
#include "flow/screens/LevelPassHost.h"
#include "flow/shared/FlowHost.h"
#include "flow/shared/FlowPanels.h"
#include "flow/shared/OutsideServices.h"
#include "flow/shared/SideModeHosts.h"
#include "flow/shared/SkinsHost.h"
#include "framework/eventing/EventID.h"
#include "playerdata/PropMgr.h"
#include "tests/flow/shared/FlowFixture.h"

namespace MainGame::testing {
namespace {

// Works on the process-wide service slots and the list of placeholder names. Both outlive a test,
// so what a test wires it has to take down again.
class FlowServicesTest : public FlowFixture {
 protected:
  // Clears the recorded placeholder names, which would otherwise still be listed when the next
  // test reads them.
  ~FlowServicesTest() override { base::ServicePlaceholders::Reset(); }
  static bool Has(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
  }
};

TEST_F(FlowServicesTest, TheGameWiresEveryFlowSlotAndNamesEachPlaceholder) {
  app::WireGameServices();
  // A slot counts as wired whether a built subsystem or a placeholder fills it. These checks show
  // that no slot is empty; the name lists further down tell the two kinds apart.
  EXPECT_TRUE(base::Service<FlowHost>::IsWired());
  EXPECT_TRUE(base::Service<GameAds>::IsWired());
  EXPECT_TRUE(base::Service<FlowPanels>::IsWired());
  EXPECT_TRUE(base::Service<LevelPassHost>::IsWired());
  EXPECT_TRUE(base::Service<RemoteConfigHost>::IsWired());
  EXPECT_TRUE(base::Service<NativeHost>::IsWired());
  EXPECT_TRUE(base::Service<TournamentHost>::IsWired());
  EXPECT_TRUE(base::Service<DailyTaskHost>::IsWired());
  EXPECT_TRUE(base::Service<SeasonalEventsHost>::IsWired());
  EXPECT_TRUE(base::Service<CollectionsHost>::IsWired());
  EXPECT_TRUE(base::Service<SideModesHost>::IsWired());
  EXPECT_TRUE(base::Service<SkinsHost>::IsWired());
  // Read after the wiring, since this is what records the names. Built subsystems must be absent
  // from the list, so a name belongs in one of the two loops below, not in both.
  const std::vector<std::string> wired = base::ServicePlaceholders::WiredNames();
  for (const char* name :
       {"TournamentMgr", "TaskProgressIcon", "ChristmasMgr", "StampFirstUnlockGuidePanel",
        "StampPanel", "SearchGameSystem", "GardenMissionMgr"})
    EXPECT_TRUE(Has(wired, name)) << name;
  // A built subsystem is no placeholder.
  for (const char* name : {"FlowPanels",
                           "LevelPassHost",
                           "CongratulationDialogPanel",
                           "VaultStateIcon",
                           "CoinVaultShopDialogPanel",
                           "SurpriseGiftsPopPanel",
                           "RemoteConfigMgr",
                           "TopRatePanel",
                           "FeedBackPanel",
                           "WordCheckerDialogPanel",
                           "NativeMgr",
                           "DailyTaskMgr",
                           "SkinsSystem",
                           "GameThemePanel",
                           "StampActivityMgr",
                           "AccountMgr",
                           "HiddenTempleSystem",
                           "HiddenBlockGuidePanel",
                           "PetMgr",
                           "DCConfigMgr",
                           "LevelThemePanel",
                           "LevelThemeNewPanel"})
    EXPECT_FALSE(Has(wired, name)) << name;
  // Undone by hand, because the slots are global and would stay filled for the tests that follow.
  app::UnwireGameServices();
  EXPECT_FALSE(base::Service<FlowHost>::IsWired());
}

TEST_F(FlowServicesTest, PlaceholderPanelsNeverHoldTheGameUp) {
  app::placeholders::PanelsPlaceholder panels;
  int closed = 0;
  // The callback has to run inside the call itself: no frame passes before the check, so a
  // placeholder that put it off would fail here.
  panels.QueueSurpriseGiftsPanel([&] { ++closed; });
  EXPECT_EQ(closed, 1);

  // The word line paused the level's finish for the congratulation's flight: without the dialog
  // the rewards are granted and the finish goes on.
  EventRecorder events;
  // Listening has to start before the dialog is asked for, since the finish event is posted during
  // that call.
  events.Listen({EventID::AllFlyFinish});
  // The count is taken first and the gain compared, so the test does not depend on what the player
  // starts with: 3 rubies granted must give the old count plus 3.
  const int32_t rubies = PropMgr::S().GetPropCount(PropEnum::Diamond);
  panels.OpenCongratulationDialog({PropItem(PropEnum::Diamond, 3)});
  EXPECT_EQ(PropMgr::S().GetPropCount(PropEnum::Diamond), rubies + 3);
  // Exactly one event: without it the paused finish would hang.
  EXPECT_EQ(events.ids(), std::vector<EventID>{EventID::AllFlyFinish});

  app::placeholders::LevelPassPlaceholder levelPass;
  int arrived = 0;
  // There is no flight to wait for, so the arrival is reported at once and just one time. A caller
  // that goes on only when the coins have landed is not held up.
  levelPass.PlayVaultCoinAnim([&] { ++arrived; });
  EXPECT_EQ(arrived, 1);
}

TEST_F(FlowServicesTest, ARewardDialogThatCannotOpenGrantsItsRewardsAtOnce) {
  // No panel manager here: the dialog cannot open.
  app::GameFlowPanels panels;
  const int32_t coins = PropMgr::S().GetPropCount(PropEnum::Coin);
  // The built panels, not a placeholder, have to fall back here: the 200 coins land in the
  // inventory during the call, so a dialog that fails to open does not cost the player the reward.
  panels.OpenRewardCommonDialog({PropItem(PropEnum::Coin, 200)}, 0, false);
  EXPECT_EQ(PropMgr::S().GetPropCount(PropEnum::Coin), coins + 200);
}

}  // namespace
}  // namespace MainGame::testing
