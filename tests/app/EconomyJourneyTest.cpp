// The economy through the whole program, headless, with the test ad on, read off the state dump
// the way a player reads the screen: a player short of coins takes free coins from the top bar's
// add button for a video; a player of the vault group with 600 coins is offered the vault when a
// level starts, buys it, and the next won level drops coins into it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/storage/SerializeHelper.h"
#include "playerdata/GameData.h"
#include "tests/app/DumpedRun.h"
#include "tests/app/RunPastStartup.h"
#include "tests/app/StateDump.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempDir.h"

namespace apptest {
namespace {

using nlohmann::json;

std::vector<std::string> PanelsShown(const json& state) {
  std::vector<std::string> names;
  for (const json& p : state["panels"]["open"])
    names.push_back(p["name"]);
  return names;
}

bool HasPanelOpen(const json& state, const std::string& panel) {
  const std::vector<std::string> open = PanelsShown(state);
  return std::find(open.begin(), open.end(), panel) != open.end();
}

class EconomyJourneyTest : public ::testing::Test {
 protected:
  EconomyJourneyTest() {
    std::filesystem::create_directories(data_);
    std::ofstream(data_ / "settings.json") << R"({"ads": {"testAd": true}})";
  }

  // Runs past the start-up, then `steps`, in which "DUMP" stands for a state dump; the states
  // dumped, in order.
  std::vector<json> Run(const std::string& steps) { return RunDumping(dir_.path(), data_, steps); }

  // The player record of the data folder, changed by `edit` and written back.
  void EditPlayerRecord(const std::function<void(MainGame::GameData&)>& edit) {
    EditSavedRecord<MainGame::GameData>(data_, edit);
  }

  testsupport::TempDir dir_;
  std::filesystem::path data_ = dir_.path() / "data";
};

TEST_F(EconomyJourneyTest, ThePlayerTakesFreeCoinsForAVideoFromTheTopBar) {
  // Home after the first level, then the top bar's add button, then the dialog's video.
  const std::vector<json> states =
      Run("open-dialog LevelPassPanel 1\n"
          "wait 8\n"
          "DUMP\n"
          "click UIRoot/PanelRoot/TopBarPanel/SafeArea/coinGroup/addBtn\n"
          "wait 1\n"
          "DUMP\n"
          "click UIRoot/PanelRoot/FreeCoinsDialogPanel/+bgTrans/+adBtn\n"
          "wait 5\n"
          "DUMP\n");
  ASSERT_EQ(states.size(), 3u);
  const json& home = states[0];
  const json& dialog = states[1];
  const json& after = states[2];
  ASSERT_TRUE(HasPanelOpen(home, "HomePanel"));
  ASSERT_TRUE(HasPanelOpen(dialog, "FreeCoinsDialogPanel"));
  const json* panel = FindObject(dialog["objects"], "FreeCoinsDialogPanel");
  ASSERT_NE(panel, nullptr);
  const json* amount = FindObject((*panel)["children"], "+coinText");
  ASSERT_NE(amount, nullptr);
  const int paid = std::stoi((*amount)["text"].get<std::string>());
  EXPECT_GT(paid, 0);
  EXPECT_EQ(after["props"]["coins"].get<int>(), home["props"]["coins"].get<int>() + paid);
  EXPECT_FALSE(HasPanelOpen(after, "FreeCoinsDialogPanel"));
  EXPECT_EQ(FindObject(after["objects"], "TestAdOverlay"), nullptr);
}

TEST_F(EconomyJourneyTest, TheVaultIsOfferedBoughtAndFilledByAWonLevel) {
  Run("wait 1\n");  // a new player's records on the disk
  EditPlayerRecord([](MainGame::GameData& data) {
    data.coinVaultTestGroup = 1;
    data.propsData[static_cast<int32_t>(MainGame::PropEnum::Coin)].count = 600;
    // The level-complete screen with its buttons (not the one that goes home by itself).
    data.testSuitForAgingGroup = 0;
    data.homeUIAndAnimTestGroup = 0;
    data.suitForAgeGroup2 = 0;
  });
  // The level starts again: the offer opens at once. The player buys it, closes both dialogs
  // and wins the level.
  const std::vector<json> states =
      Run("wait 2\n"
          "DUMP\n"
          "click UIRoot/PanelRoot/CoinVaultShopDialogPanel/bg/+buyBtn\n"
          "wait 1\n"
          "DUMP\n"
          "back\nwait 1\nback\nwait 1\n"
          "open-dialog LevelPassPanel 1\n"
          "wait 6\n"
          "DUMP\n");
  ASSERT_EQ(states.size(), 3u);
  const json& offered = states[0];
  const json& bought = states[1];
  const json& won = states[2];
  ASSERT_TRUE(HasPanelOpen(offered, "CoinVaultShopDialogPanel")) << offered["panels"].dump();
  EXPECT_EQ(offered["props"]["coins"].get<int>(), 600);
  EXPECT_EQ(bought["props"]["coins"].get<int>(), 200);
  EXPECT_TRUE(HasPanelOpen(bought, "CoinVaultStateDialogPanel")) << bought["panels"].dump();
  // The level-complete screen's vault icon counts the level's 10 coins.
  const json* icon = FindObject(won["objects"], "vaultStateIcon");
  ASSERT_NE(icon, nullptr);
  EXPECT_TRUE((*icon)["active"].get<bool>());
  const json* count = FindObject((*icon)["children"], "+coinText");
  ASSERT_NE(count, nullptr);
  EXPECT_EQ((*count)["text"], "10");
}

}  // namespace
}  // namespace apptest
