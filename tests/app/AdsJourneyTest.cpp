// Ads through the whole program, headless, over the desktop ad network with its test fill: the
// player takes free coins for a video once the rewarded waterfall has loaded; the video covers
// the screen for its view time, then pays the coins, and its revenue raises the lifetime value.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/extensions/CustomExtensions_Values.h"
#include "platform/Paths.h"
#include "platform/Preferences.h"
#include "tests/app/RunPastStartup.h"
#include "tests/app/StateDump.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempDir.h"

namespace apptest {
namespace {

using nlohmann::json;

class AdsJourneyTest : public ::testing::Test {
 protected:
  AdsJourneyTest() {
    std::filesystem::create_directories(data_);
    std::ofstream(data_ / "settings.json") << R"({"ads": {"testAd": true}})";
  }

  json ReadState(const std::string& name) const {
    std::ifstream in(dir_.path() / name);
    std::stringstream text;
    text << in.rdbuf();
    return json::parse(text.str(), nullptr, false);
  }
  std::vector<std::string> AnalyticsEvents() const {
    std::vector<std::string> names;
    std::ifstream in(data_ / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) {
      const json entry = json::parse(line, nullptr, false);
      if (!entry.is_discarded() && entry.value("call", "") == "LogEvent")
        names.push_back(entry.value("name", ""));
    }
    return names;
  }
  std::string Dump(const std::string& name) const {
    return "dump-state " + (dir_.path() / name).string() + "\n";
  }

  testsupport::TempDir dir_;
  std::filesystem::path data_ = dir_.path() / "data";
};

TEST_F(AdsJourneyTest, AFreeCoinsVideoShowsTheTestAdThenPaysAndRaisesTheLifetimeValue) {
  const std::string script =
      "open-dialog LevelPassPanel 1\n"
      "wait 11\n" +  // home, and the rewarded waterfall has started 10 s after the ad start-up
      Dump("home.json") +
      "click UIRoot/PanelRoot/TopBarPanel/SafeArea/coinGroup/addBtn\n"
      "wait 1\n" +
      Dump("dialog.json") +
      "click UIRoot/PanelRoot/FreeCoinsDialogPanel/+bgTrans/+adBtn\n"
      "wait 0.5\n" +
      Dump("ad.json") + "wait 2.5\n" + Dump("after.json");
  testsupport::ProgramRun run = RunPastStartup(dir_.path(), {"--data-dir", data_.string()}, script);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const json home = ReadState("home.json");
  const json dialog = ReadState("dialog.json");
  const json ad = ReadState("ad.json");
  const json after = ReadState("after.json");
  ASSERT_FALSE(home.is_discarded());
  ASSERT_FALSE(after.is_discarded());

  const json* panel = FindObject(dialog["objects"], "FreeCoinsDialogPanel");
  ASSERT_NE(panel, nullptr);
  const json* amount = FindObject((*panel)["children"], "+coinText");
  ASSERT_NE(amount, nullptr);
  const int paid = std::stoi((*amount)["text"].get<std::string>());
  EXPECT_GT(paid, 0);

  // The video is on screen, with its countdown and close button, and has not paid yet.
  const json* overlay = FindObject(ad["objects"], "TestAdOverlay");
  ASSERT_NE(overlay, nullptr) << "no test ad on screen";
  EXPECT_TRUE((*overlay)["active"].get<bool>());
  EXPECT_NE(FindObject((*overlay)["children"], "CloseButton"), nullptr);
  EXPECT_NE(FindObject((*overlay)["children"], "Countdown"), nullptr);
  EXPECT_EQ(ad["props"]["coins"].get<int>(), home["props"]["coins"].get<int>());

  // Two seconds later it has closed and paid.
  EXPECT_EQ(FindObject(after["objects"], "TestAdOverlay"), nullptr);
  EXPECT_EQ(after["props"]["coins"].get<int>(), home["props"]["coins"].get<int>() + paid);
  const std::vector<std::string> events = AnalyticsEvents();
  EXPECT_NE(std::find(events.begin(), events.end(), "ad_impression_revenue"), events.end());
  EXPECT_NE(std::find(events.begin(), events.end(), "reward_ad_impression"), events.end());

  platform::Paths::SetDataDir(data_);
  platform::Preferences::CloseShared();
  const double ltv = TesselFramework::CustomExtensions::StrToDouble(
      platform::Preferences::S().GetString("ad_life_value_key", "0"));
  platform::Preferences::CloseShared();
  platform::Paths::Reset();
  EXPECT_GT(ltv, 0);
}

}  // namespace
}  // namespace apptest
