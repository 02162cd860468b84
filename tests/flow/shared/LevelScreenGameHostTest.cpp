// The level screen's answers in the game come from the player record and the inventory: what the
// screen changes lands there, and analytics get an event's parameters (its first one shown).
#include <gtest/gtest.h>

#include "config/PropEnum.h"
#include "flow/shared/LevelScreenGameHost.h"
#include "playerdata/GameData.h"
#include "playerdata/PropMgr.h"
#include "playerdata/SaveDataMgr.h"
#include "tests/flow/shared/FlowFixture.h"

namespace MainGame {
namespace {

// One host per test over the shared player record. data() fetches that record afresh, so a test
// can change or check it without going through the host, which proves that the host keeps no copy
// of its own.
class LevelScreenGameHostTest : public testing::FlowFixture {
 protected:
  LevelScreenGameHost host;
  GameData& data() { return SaveDataMgr::S().GetGameData(); }
};

TEST_F(LevelScreenGameHostTest, PlayerAndInventoryAreThePlayerRecords) {
  data().playCount = 6;
  EXPECT_EQ(host.PlayCount(), 6);
  EXPECT_FALSE(host.IsNoviceLevel());
  // The argument is a change and not a new total, as the -70 below shows: it takes 70 off the
  // coins just read.
  host.RefreshCoins(120);
  EXPECT_EQ(PropMgr::S().GetPropCount(PropEnum::Coin), host.Coins());
  const int32_t coins = host.Coins();
  host.RefreshCoins(-70);
  EXPECT_EQ(host.Coins(), coins - 70);
  host.AddProp(static_cast<int32_t>(PropEnum::Search), 2);
  EXPECT_EQ(host.PropCount(static_cast<int32_t>(PropEnum::Search)), 2);

  host.SetGuideShown(BoosterType::Shuffle);
  EXPECT_TRUE(data().showedShuffleGuide);
  EXPECT_TRUE(host.Guides().shuffle);
  // Showing one booster's guide must leave the others unseen.
  EXPECT_FALSE(host.Guides().search);

  host.SetSplashUnlocked();
  EXPECT_TRUE(data().splashUnlocked);
  // Unlocking the splash also leaves one lightning in stock; the refresh by -1 uses it up.
  EXPECT_EQ(host.LightningCount(), 1);
  host.RefreshLightningPropCount(-1);
  EXPECT_EQ(data().lightningPropCount, 0);

  // Asked before reporting as well, so the later true comes from this report and not from an
  // earlier one.
  EXPECT_FALSE(host.IsReportWord(3, "CAT"));
  host.ReportWord(3, "CAT");
  EXPECT_TRUE(data().IsReportWord(3, "CAT"));
}

TEST_F(LevelScreenGameHostTest, TheTutorialsEndCountsTheLevel) {
  EXPECT_TRUE(host.IsNoviceLevel());
  host.SetShowedNoviceGuide(true);
  host.FinishNoviceLevel();
  // The count goes from its novice state to 1, and the host stops treating the level as the
  // tutorial.
  EXPECT_EQ(data().playCount, 1);
  EXPECT_TRUE(data().showedNoviceGuide);
  EXPECT_FALSE(host.IsNoviceLevel());
}

TEST_F(LevelScreenGameHostTest, EventsCarryTheirFirstParameter) {
  host.ReportEvent("use_lightning", {{"level", 12}});
  // A text value appears without quotes, and an event without parameters is just its name.
  host.ReportEvent("tips_guide_popup_OK_click", {{"time", std::string("3.25")}});
  host.ReportEvent("game_page", {});
  EXPECT_NE(std::find(reports.begin(), reports.end(), "use_lightning level=12"), reports.end());
  EXPECT_NE(std::find(reports.begin(), reports.end(), "tips_guide_popup_OK_click time=3.25"),
            reports.end());
  EXPECT_NE(std::find(reports.begin(), reports.end(), "game_page"), reports.end());
}

}  // namespace
}  // namespace MainGame
