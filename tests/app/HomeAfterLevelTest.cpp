// The program itself, headless: after the level-complete screen of level 1 the home screen runs
// its fly-in and ends with its Play button shown and tappable and the top bar counting the coins
// the player holds. Read off the state dump the way a player reads the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/app/RunPastStartup.h"
#include "tests/app/StateDump.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempDir.h"

namespace apptest {
namespace {

using nlohmann::json;

json ReadState(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream text;
  text << in.rdbuf();
  return json::parse(text.str());
}

TEST(HomeAfterLevel, TheFlyInEndsWithThePlayButtonShownAndTheCoinsCounted) {
  testsupport::TempDir dir;
  const std::string after = (dir / "after.json").string();
  // A new player (the animation group) finishes level 1; its level-complete screen goes home by
  // itself once its rewards are shown.
  testsupport::ProgramRun r = RunPastStartup(dir.path(), {"--data-dir", (dir / "data").string()},
                                             "open-dialog LevelPassPanel 1\n"
                                             "wait 8\n"
                                             "dump-state " +
                                                 after + "\n");
  ASSERT_EQ(r.exitCode, 0) << r.err;

  const json state = ReadState(after);
  std::vector<std::string> open;
  for (const json& p : state["panels"]["open"])
    open.push_back(p["name"]);
  EXPECT_NE(std::find(open.begin(), open.end(), "HomePanel"), open.end());
  const json* group = FindObject(state["objects"], "LevelBtn");
  ASSERT_NE(group, nullptr);
  EXPECT_DOUBLE_EQ((*group)["alpha"].get<double>(), 1.0);
  const json* play = FindObject(state["objects"], "playBtn");
  ASSERT_NE(play, nullptr);
  EXPECT_TRUE((*play)["active"].get<bool>());
  EXPECT_TRUE((*play)["interactable"].get<bool>());
  const json* coins = FindObject(state["objects"], "coinText");
  ASSERT_NE(coins, nullptr);
  EXPECT_EQ((*coins)["text"], std::to_string(state["props"]["coins"].get<int>()));
}

}  // namespace
}  // namespace apptest
