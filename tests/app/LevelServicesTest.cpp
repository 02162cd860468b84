// The program's wiring of the level group: the board, the in-level controller and the level
// screen read the game's own hosts (one host answers for the controller and the screen), the
// bonus words count through the game's host, and the subsystems that are not built yet are
// listed placeholders that never hold the level up.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/services/GameBonusRewardDialog.h"
#include "app/services/GameServices.h"
#include "base/Service.h"
#include "base/ServicePlaceholders.h"
#include "flow/features/BonusRewardDialog.h"
#include "flow/features/WordFeatureHost.h"
#include "flow/game/GameBoardHost.h"
#include "flow/game/LevelScreenGameHost.h"
#include "flow/game/WordFeatureGameHost.h"
#include "puzzle/board/BoardHost.h"
#include "puzzle/level/LevelPlayHost.h"
#include "puzzle/screen/LevelScreenHost.h"

namespace {

class LevelServicesTest : public ::testing::Test {
 protected:
  LevelServicesTest() { app::WireGameServices(); }
  ~LevelServicesTest() override { app::UnwireGameServices(); }

  static bool Listed(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
  }
};

TEST_F(LevelServicesTest, TheLevelReadsTheGamesOwnHosts) {
  EXPECT_NE(dynamic_cast<MainGame::GameBoardHost*>(&UI::Board::BoardHost::Current()), nullptr);
  EXPECT_NE(dynamic_cast<MainGame::LevelScreenGameHost*>(&MainGame::LevelScreenHost::Current()),
            nullptr);
  EXPECT_EQ(static_cast<UI::LevelPlayHost*>(&MainGame::LevelScreenHost::Current()),
            &UI::LevelPlayHost::Current());
  EXPECT_NE(dynamic_cast<MainGame::WordFeatureGameHost*>(&MainGame::WordFeatureHost::Current()),
            nullptr);
}

TEST_F(LevelServicesTest, TheBonusDialogIsTheGamesOwn) {
  EXPECT_FALSE(Listed(base::ServicePlaceholders::WiredNames(), "CongratulationDialogPanel"));
  EXPECT_NE(
      dynamic_cast<app::GameBonusRewardDialog*>(&base::Service<MainGame::BonusRewardDialog>::Get()),
      nullptr);
}

TEST_F(LevelServicesTest, UnwiringLeavesNoLevelSlotWired) {
  app::UnwireGameServices();
  EXPECT_FALSE(base::Service<UI::Board::BoardHost>::IsWired());
  EXPECT_FALSE(base::Service<UI::LevelPlayHost>::IsWired());
  EXPECT_FALSE(base::Service<MainGame::LevelScreenHost>::IsWired());
  EXPECT_FALSE(base::Service<MainGame::WordFeatureHost>::IsWired());
  EXPECT_FALSE(base::Service<MainGame::BonusRewardDialog>::IsWired());
  EXPECT_THROW(UI::Board::BoardHost::Current(), base::ServiceNotWired);
  app::WireGameServices();
}

}  // namespace
