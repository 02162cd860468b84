// The hidden temple through the whole program, headless, read off the state dump the way a
// player reads the screen: a player of the temple's group with 9 pickaxes opens the temple from
// the home screen, follows the first-visit guide onto the first gem, breaks the bricks over the
// other gems of the first level, and opens the box that the passed level left.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "flow/features/FunctionMgr.h"
#include "framework/storage/SerializeHelper.h"
#include "platform/Clock.h"
#include "playerdata/GameData.h"
#include "playerdata/records/FunctionData.h"
#include "tests/app/DumpedRun.h"
#include "tests/support/TempDir.h"

namespace apptest {
namespace {

using nlohmann::json;

bool TempleJourneyPanelOpen(const json& state, const std::string& panel) {
  for (const json& p : state["panels"]["open"])
    if (p["name"] == panel) return true;
  return false;
}

class HiddenTempleJourneyTest : public ::testing::Test {
 protected:
  HiddenTempleJourneyTest() { std::filesystem::create_directories(data_); }
  std::vector<json> Run(const std::string& steps) { return RunDumping(dir_.path(), data_, steps); }

  testsupport::TempDir dir_;
  std::filesystem::path data_ = dir_.path() / "data";
};

TEST_F(HiddenTempleJourneyTest, APlayerFollowsTheGuideFindsTheGemsAndOpensTheFirstBox) {
  Run("wait 1\n");  // a new player's records on the disk
  EditSavedRecord<MainGame::GameData>(data_, [](MainGame::GameData& data) {
    data.ou_hiddentempleTestGroup = 2;
    data.propsData[static_cast<int32_t>(MainGame::PropEnum::Pickaxes)].count = 9;
  });
  // The temple unlocked a moment ago, for a week: the feature record a first start leaves
  // unwritten.
  {
    using TesselFramework::SerializeHelper;
    MainGame::FunctionData features;
    features.UnlockFunction(static_cast<int32_t>(MainGame::FunctionMgr::FunctionEnum::HiddenTemple),
                            platform::Clock::NowUnixMs(), 168);
    std::ofstream(data_ / "cache" / "function_data", std::ios::binary | std::ios::trunc)
        << SerializeHelper::MakeBody(features, true);
  }
  const std::string page = "UIRoot/PanelRoot/HiddenTemplePanel/safe/";
  const std::string icon =
      "click "
      "UIRoot/PanelRoot/HomePanel/SafeArea/LeftActivity/leftLayout/hiddenTempleGo/hiddenBtn\n";
  const std::string guideTap =
      "click " + page + "top/gemGo/+rectMask/+gemMask/+gemMaskBtn\nwait 0.3\n";
  const std::vector<json> guided =
      Run("wait 3\nopen-panel HomePanel\nwait 2\n" + icon + "wait 1.5\nDUMP\n" + guideTap +
          guideTap + "wait 3\nDUMP\nwait 5\nclick " + page + "top/+boxMask\nwait 1\nDUMP\n");
  ASSERT_EQ(guided.size(), 3u);
  const json& opened = guided[0];
  ASSERT_TRUE(TempleJourneyPanelOpen(opened, "HiddenTemplePanel")) << opened["panels"].dump();
  EXPECT_EQ(opened["temple"]["level"], 0);
  EXPECT_EQ(opened["temple"]["pickaxes"], 11);  // the guide's two
  EXPECT_EQ(opened["temple"]["guideShown"], true);
  EXPECT_EQ(guided[1]["temple"]["foundGems"], json::array({0}));
  EXPECT_EQ(guided[1]["temple"]["pickaxes"], 9);
  EXPECT_EQ(guided[2]["temple"]["page"]["guiding"], false);
  EXPECT_EQ(guided[2]["temple"]["page"]["canClick"], true);

  // The other gems' bricks, from the dump, on a later visit.
  std::string steps = "wait 3\nopen-panel HomePanel\nwait 2\n" + icon + "wait 1.5\n";
  for (const json& gem : guided[2]["temple"]["gems"]) {
    if (gem["found"]) continue;
    for (const json& cell : gem["cells"])
      steps += "click " + page + "++content/+bricks/brick_" + std::to_string(cell[0].get<int>()) +
               "_" + std::to_string(cell[1].get<int>()) + "\nwait 0.2\n";
    steps += "wait 3\n";
  }
  steps += "wait 6\nDUMP\nclick " + page + "top/box/box0/+boxBtn\nwait 1.5\nDUMP\n";
  const std::vector<json> passed = Run(steps);
  ASSERT_EQ(passed.size(), 2u);
  const json& ready = passed[0];
  EXPECT_EQ(ready["temple"]["level"], 1) << ready["temple"].dump();
  EXPECT_EQ(ready["temple"]["pickaxes"], 0);
  EXPECT_EQ(ready["temple"]["claimedBoxes"], json::array());
  const json& box = passed[1];
  EXPECT_EQ(box["temple"]["claimedBoxes"], json::array({0}));
  EXPECT_TRUE(TempleJourneyPanelOpen(box, "RewardCommonDialogPanel")) << box["panels"].dump();
  EXPECT_EQ(box["props"]["coins"].get<int>(), ready["props"]["coins"].get<int>() + 100);
}

}  // namespace
}  // namespace apptest
