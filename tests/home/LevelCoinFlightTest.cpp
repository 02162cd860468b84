// The game manager's coin flights over the open top bar: the level's coin reward bursts into the
// counter before the level-complete screen opens, and coins won elsewhere fly from where they
// were won to a counter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/DebugLog.h"
#include "engine/GameObject.h"
#include "flow/game/GameMgr.h"
#include "flow/game/GameScreens.h"
#include "flow/levels/GameProgressMgr.h"
#include "framework/eventing/EventPayload.h"
#include "playerdata/PropMgr.h"
#include "playerdata/SaveDataMgr.h"
#include "playerdata/rewards/FlyPropAnim.h"
#include "playerdata/rewards/TopBarPanel.h"
#include "tests/home/HomeFixture.h"

namespace MainGame::testing {
namespace {

class LevelCoinFlightTest : public HomeFixture {
 protected:
  LevelCoinFlightTest() : game(GameMgr::ResetInstance()) {
    previousRecorder_ =
        GameScreens::SetRecorder([this](const std::string& a) { screens.push_back(a); });
  }
  ~LevelCoinFlightTest() override { GameScreens::SetRecorder(std::move(previousRecorder_)); }

  int32_t Coins() const { return PropMgr::S().GetPropCount(PropEnum::Coin); }
  TopBarPanel* OpenTopBar() {
    OpenHome();
    return mgr().FindPanel<TopBarPanel>();
  }

  GameMgr& game;
  std::vector<std::string> screens;

 private:
  GameScreens::Recorder previousRecorder_;
};

TEST_F(LevelCoinFlightTest, TheLevelsCoinsBurstIntoTheTopBarBeforeTheLevelCompleteScreenOpens) {
  ASSERT_NE(OpenTopBar(), nullptr);
  // The player has just reached level 4, the furthest one: the old coin group earns 25.
  SaveDataMgr::S().GetLevelData().levelNum = 4;
  SaveDataMgr::S().GetLevelData().unlockLevel = 4;
  GameProgressMgr::ResetInstance().SetLevelNum();
  EventRecorder events;
  events.Listen({EventID::OnPlayAddCoinAni});
  const int32_t before = Coins();

  game.DoLevelPassReward(3, "T3");
  EXPECT_EQ(Coins(), before + 25);
  ASSERT_EQ(events.ids(), std::vector<EventID>{EventID::OnPlayAddCoinAni});
  Frames(static_cast<int>(GameMgr::kFinishedLevelSeconds * 60) + 2);
  EXPECT_TRUE(screens.empty());  // the coins are still flying
  Frames(4 * 60);
  EXPECT_EQ(screens, (std::vector<std::string>{"open LevelPassPanel"}));
}

TEST_F(LevelCoinFlightTest, CoinsFlyFromWhereTheyWereWonToTheCounterAndFinishOnce) {
  TopBarPanel* bar = OpenTopBar();
  ASSERT_NE(bar, nullptr);
  EventRecorder events;
  events.Listen({EventID::OnPlayAddCoinAni});
  base::ScopedLogCapture log;
  const int32_t before = Coins();
  int finished = 0;

  engine::GameObject* flight = game.PlayAddCoinsFlyAnimWithPos(
      40, bar->transform(), bar->GetCoinsPosition(), bar->sortOrder() + 1, [&] { ++finished; });
  ASSERT_NE(flight, nullptr);
  EXPECT_EQ(flight->transform()->parent(), bar->transform());
  EXPECT_NE(flight->GetComponent<FlyPropAnim>(), nullptr);
  EXPECT_EQ(Coins(), before + 40);
  ASSERT_EQ(events.ids(), std::vector<EventID>{EventID::OnPlayAddCoinAni});
  const auto* coins = TesselFramework::PayloadOf<AddCoinAnimation>(events.args()[0]);
  ASSERT_NE(coins, nullptr);
  EXPECT_EQ(coins->before, before);
  EXPECT_EQ(coins->added, 40);
  EXPECT_EQ(finished, 0);
  Frames(4 * 60);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(log.Contains("coin fly finish"));

  // Without a root nothing flies: the coins are added and the caller goes on at once.
  EXPECT_EQ(game.PlayAddCoinsFlyAnimWithPos(10, nullptr, {}, 0, [&] { ++finished; }), nullptr);
  EXPECT_EQ(Coins(), before + 50);
  EXPECT_EQ(finished, 2);
}

}  // namespace
}  // namespace MainGame::testing
