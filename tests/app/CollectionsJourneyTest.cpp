// The profile and the stamp catalogue through the whole program against the local back-end,
// read off the state dump: a first run gives the new player a made-up name and an avatar and
// fills the stamp folder with the published list and its fourth theme's pictures; a second run
// asks for the list only and keeps the profile.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "playerdata/GameData.h"
#include "playerdata/records/StampSaveData.h"
#include "tests/app/BackendSettingsFile.h"
#include "tests/app/DumpedRun.h"
#include "tests/support/FakeBackendTest.h"
#include "tests/support/TempDir.h"

namespace apptest {
namespace {

using nlohmann::json;

class CollectionsJourneyTest : public ::testing::Test {
 protected:
  CollectionsJourneyTest() {
    std::filesystem::create_directories(data_);
    WriteBackendSettings(data_, backend_.url());
  }

  // Requests whose path starts with the prefix.
  size_t Requests(const std::string& prefix) const {
    size_t n = 0;
    for (const auto& r : backend_.Received())
      n += r.path.starts_with(prefix);
    return n;
  }
  // Runs past the start-up, waits until the pictures are in, and dumps.
  json RunOnce() {
    const std::vector<json> states = RunDumping(dir_.path(), data_, "wait 3\nDUMP\n");
    return states.empty() ? json() : states.front();
  }

  testsupport::TempDir dir_;
  std::filesystem::path data_ = dir_.path() / "data";
  fakebackend::FakeBackend backend_{
      {testsupport::FakeBackendKeys(), fakebackend::FakeBackend::DefaultFixtures(), 0}};
};

TEST_F(CollectionsJourneyTest, AFirstRunFillsTheStampFolderAndASecondAsksForTheListOnly) {
  const json first = RunOnce();
  const json& profile = first["profile"];
  ASSERT_TRUE(profile["name"].is_string()) << profile.dump();
  EXPECT_FALSE(profile["name"].get<std::string>().empty());
  EXPECT_TRUE(profile["avatar"].get<std::string>().starts_with("free_head")) << profile.dump();

  std::vector<int> themes;
  for (const json& theme : first["stamps"]["themes"])
    themes.push_back(theme["id"].get<int>());
  EXPECT_EQ(themes, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(first["stamps"]["pictures"]["listed"], 19) << first["stamps"].dump();
  EXPECT_EQ(first["stamps"]["variant"], "album");
  const std::filesystem::path folder = data_ / "Stamp";
  EXPECT_TRUE(std::filesystem::exists(folder / "stamp_config.json"));
  EXPECT_TRUE(std::filesystem::exists(folder / "head_garden_fox.png"));
  EXPECT_EQ(Requests("/stamp/list/"), 1u);
  EXPECT_EQ(Requests("/files/stamp/"), 19u);

  const json second = RunOnce();
  EXPECT_EQ(Requests("/stamp/list/"), 2u);
  EXPECT_EQ(Requests("/files/stamp/"), 19u);
  EXPECT_EQ(second["profile"]["name"], profile["name"]);
  EXPECT_EQ(second["profile"]["avatar"], profile["avatar"]);
  EXPECT_EQ(second["stamps"]["themes"].size(), 4u);
}

// A returning player of the weekly stamp group whose activity is unlocked starts on a Tuesday:
// the activity runs, its period ends on Friday 00:00 and the week's theme is counted from the
// first Sunday over the four themes (the 136th week: the published fourth).
TEST_F(CollectionsJourneyTest, TheWeeklyActivityRunsOnATuesdayWithTheWeeksTheme) {
  RunOnce();
  EditSavedRecord<MainGame::GameData>(data_, [](MainGame::GameData& data) {
    data.stampPeriodTestGroup = 1;
    data.playCount = 40;
  });
  EditSavedRecord<MainGame::StampSaveData>(
      data_, [](MainGame::StampSaveData& stamps) { stamps.activityUnlock = true; }, "stamp_sys");
  testsupport::ProgramRun run =
      RunPastStartup(dir_.path(), {"--data-dir", data_.string(), "--now", "2026-03-10T12:00:00"},
                     "wait 1\ndump-state -\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const json stamps = json::parse(run.out)["stamps"];
  EXPECT_EQ(stamps["variant"], "weekly") << stamps.dump();
  EXPECT_TRUE(stamps["active"].get<bool>());
  EXPECT_EQ(stamps["weekTheme"], 4);
  EXPECT_EQ(stamps["periodEnd"], "2026-03-13T00:00:00");
}

}  // namespace
}  // namespace apptest
