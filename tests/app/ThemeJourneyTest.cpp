// The theme page through the whole program, headless, read off the state dump the way a player
// reads the screen: a player with the tile tab and 30 stickers opens the themes from the home
// screen, buys the yarn tiles, closes the reward and wears them.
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
#include "tests/support/TempDir.h"

namespace apptest {
namespace {

using nlohmann::json;

bool IsOpen(const json& state, const std::string& panel) {
  for (const json& p : state["panels"]["open"])
    if (p["name"] == panel) return true;
  return false;
}

class ThemeJourneyTest : public ::testing::Test {
 protected:
  ThemeJourneyTest() { std::filesystem::create_directories(data_); }

  // Runs past the start-up, then `steps`, in which "DUMP" stands for a state dump; the states
  // dumped, in order.
  std::vector<json> Run(const std::string& steps) { return RunDumping(dir_.path(), data_, steps); }

  testsupport::TempDir dir_;
  std::filesystem::path data_ = dir_.path() / "data";
};

TEST_F(ThemeJourneyTest, APlayerBuysTheYarnTilesWithStickersAndWearsThem) {
  Run("wait 1\n");  // a new player's records on the disk
  EditSavedRecord<MainGame::GameData>(data_, [](MainGame::GameData& data) {
    data.propsData[static_cast<int32_t>(MainGame::PropEnum::Sticker)].count = 30;
    // The special topics are open, which brings the tile tab (as the daily tasks do; their
    // record is not on the disk after a first start).
    data.topicUnlocked = true;
  });
  const std::string page = "UIRoot/PanelRoot/GameThemePanel/+safeArea/";
  const std::string yarn = page + "+skinGroup/skinScroll/Viewport/Content/skin_1/";
  const std::vector<json> states =
      Run("open-dialog LevelPassPanel 1\n"
          "wait 8\n"
          "click UIRoot/PanelRoot/HomePanel/SafeArea/Bottom/BottomMid/themeBtn\n"
          "wait 1\n"
          "DUMP\n"
          "click " +
          yarn +
          "+buyBtn\n"
          "wait 1\n"
          "DUMP\n"
          "click UIRoot/PanelRoot/RewardCommonDialogPanel/+safeArea/+btnContent/+claimBtn\n"
          "wait 3\n"
          "click " +
          yarn +
          "+btn\n"
          "wait 1\n"
          "DUMP\n");
  ASSERT_EQ(states.size(), 3u);
  const json& opened = states[0];
  const json& bought = states[1];
  const json& worn = states[2];
  ASSERT_TRUE(IsOpen(opened, "GameThemePanel")) << opened["panels"].dump();
  EXPECT_EQ(opened["themes"]["page"]["tab"], "BlockSkins");
  EXPECT_EQ(opened["themes"]["stickers"], 30);

  EXPECT_TRUE(IsOpen(bought, "RewardCommonDialogPanel")) << bought["panels"].dump();
  EXPECT_EQ(bought["themes"]["stickers"], 0);
  EXPECT_EQ(bought["themes"]["ownedSkins"], json::array({1}));
  EXPECT_NE(bought["themes"]["blockSkinId"], 1);  // bought, not worn

  EXPECT_FALSE(IsOpen(worn, "RewardCommonDialogPanel")) << worn["panels"].dump();
  EXPECT_EQ(worn["themes"]["blockSkinId"], 1);
  EXPECT_EQ(worn["themes"]["stickers"], 0);
}

}  // namespace
}  // namespace apptest
