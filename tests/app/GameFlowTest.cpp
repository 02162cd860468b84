// The game as a new player meets it, headless: the logo, the first level's tutorial played word
// by word, the second level played to its level-complete screen, its next button into level 3;
// then a second start on the same data folder comes back to the saved progress on the home
// screen. Every move is read off the state dump the way a player reads the screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/app/BoardDump.h"
#include "tests/app/StateDump.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempDir.h"

namespace apptest {
namespace {

using nlohmann::json;

class GameFlowTest : public ::testing::Test {
 protected:
  // Replays `steps` from a fresh start (the data folder wiped, so the replay is the same game)
  // and returns the state dumped at the end.
  json Replay(const std::string& steps) {
    std::filesystem::remove_all(dir / "data");
    return Run(steps);
  }

  // Runs `steps` on whatever the data folder holds.
  json Run(const std::string& steps) {
    const std::string script = (dir / "steps.txt").string();
    std::ofstream(script) << steps << "dump-state " << (dir / "state.json").string() << "\n";
    testsupport::ProgramRun r = testsupport::RunProgram(
        WORDGAME_EXECUTABLE,
        {"--headless", "--data-dir", (dir / "data").string(), "--script", script}, dir.path());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    return ReadJson(dir / "state.json");
  }

  static json ReadJson(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream text;
    text << in.rdbuf();
    return json::parse(text.str());
  }

  static std::vector<std::string> OpenPanels(const json& state) {
    std::vector<std::string> names;
    for (const json& p : state["panels"]["open"])
      names.push_back(p["name"]);
    return names;
  }

  // The words of the level on screen still to find; the tutorial's named word first.
  static std::vector<std::string> WordsToFind(const json& level) {
    std::vector<std::string> words;
    if (level["tutorial"].is_object()) words.push_back(level["tutorial"]["word"]);
    for (const json& w : level["words"])
      if (!w["found"].get<bool>()) words.push_back(w["word"]);
    return words;
  }

  // Drags each word of the current level until `level` is no longer on screen; returns the
  // steps and leaves the last state in `state`.
  std::string PlayLevel(std::string steps, json& state, int level) {
    for (int move = 0; move < 12; ++move) {
      const json& lv = state["level"];
      if (!lv.is_object() || lv["level"] != level) return steps;
      std::optional<BoardRun> run = FindWordOnBoard(state["board"], WordsToFind(lv));
      if (!run) {
        ADD_FAILURE() << "no word of level " << level << " on " << state["board"].dump();
        return steps;
      }
      steps += DragStep(state["board"], run->cells.front(), run->cells.back()) + "wait 2\n";
      state = Replay(steps);
    }
    ADD_FAILURE() << "level " << level << " did not end: " << state["level"].dump();
    return steps;
  }

  testsupport::TempDir dir;
};

TEST_F(GameFlowTest, ANewPlayerPlaysThroughTheFirstLevelsAndComesBackToTheSavedProgress) {
  const std::string logo = (dir / "logo.json").string();
  std::string steps = "frames 6\ndump-state " + logo + "\nwait 3\n";
  json state = Replay(steps);
  EXPECT_EQ(OpenPanels(ReadJson(logo)), std::vector<std::string>{"LogoPanel"});

  // A new player starts straight in level 1, whose tutorial names one word at a time.
  EXPECT_EQ(OpenPanels(state), (std::vector<std::string>{"TopBarPanel", "MainGamePanel"}));
  EXPECT_EQ(state["game"]["level"], 1);
  EXPECT_EQ(state["game"]["playCount"], 0);
  ASSERT_TRUE(state["level"]["tutorial"].is_object()) << state["level"].dump();

  // The tutorial level ends straight into the next one.
  steps = PlayLevel(steps, state, 1);
  EXPECT_EQ(OpenPanels(state), (std::vector<std::string>{"TopBarPanel", "MainGamePanel"}));
  EXPECT_EQ(state["game"]["level"], 2);
  EXPECT_EQ(state["game"]["playCount"], 1);
  EXPECT_FALSE(state["level"]["tutorial"].is_object());

  // Level 2 ends on the level-complete screen, over the finished level.
  steps = PlayLevel(steps, state, 2);
  EXPECT_EQ(OpenPanels(state),
            (std::vector<std::string>{"TopBarPanel", "LevelPassPanel", "MainGamePanel"}));
  EXPECT_EQ(state["game"]["finishLevel"], 2);
  EXPECT_EQ(state["game"]["playCount"], 2);
  EXPECT_GT(state["game"]["brillianceScore"].get<int>(), 0);

  const json* next = FindObject(state["objects"], "nextBtn");
  ASSERT_NE(next, nullptr);
  const json& r = (*next)["rect"];
  // Its buttons fade in after the bars (the screen opens 0.8 s after the last word).
  steps += "wait 2\ntap " +
           std::to_string(static_cast<int>(r["x"].get<double>() + r["width"].get<double>() / 2)) +
           " " +
           std::to_string(static_cast<int>(r["y"].get<double>() + r["height"].get<double>() / 2)) +
           "\nwait 3\n";
  state = Replay(steps);
  EXPECT_EQ(OpenPanels(state), (std::vector<std::string>{"TopBarPanel", "MainGamePanel"}));
  EXPECT_EQ(state["level"]["level"], 3);

  // A second start on the same folder: the progress was saved; a returning player starts home.
  state = Run("wait 3\n");
  EXPECT_EQ(OpenPanels(state), (std::vector<std::string>{"TopBarPanel", "HomePanel"}));
  EXPECT_EQ(state["game"]["level"], 3);
  EXPECT_EQ(state["game"]["playCount"], 2);
}

// A found word is written on its green pill: the label's rectangle is the pill's, so the word
// sits in its middle (the lines of the word list, from the dump).
TEST_F(GameFlowTest, AFoundWordsLabelIsCentredOnItsPill) {
  std::string steps = "wait 3\n";
  json state = Replay(steps);
  ASSERT_TRUE(state["level"]["tutorial"].is_object()) << state["level"].dump();
  const std::string word = state["level"]["tutorial"]["word"];
  std::optional<BoardRun> run = FindWordOnBoard(state["board"], {word});
  ASSERT_TRUE(run.has_value()) << state["board"].dump();
  steps += DragStep(state["board"], run->cells.front(), run->cells.back()) + "wait 2\n";
  state = Replay(steps);

  // The pill ("Find") whose label ("Text") shows the word.
  std::vector<const json*> pills;
  std::function<void(const json&)> walk = [&](const json& list) {
    for (const json& o : list) {
      if (o["name"] == "Find") {
        for (const json& c : o["children"])
          if (c["name"] == "Text" && c.value("text", "") == word) pills.push_back(&o);
      }
      walk(o["children"]);
    }
  };
  walk(state["objects"]);
  ASSERT_EQ(pills.size(), 1u) << word;
  const json& pill = (*pills[0])["rect"];
  const json* label = nullptr;
  for (const json& c : (*pills[0])["children"])
    if (c["name"] == "Text") label = &c["rect"];
  ASSERT_NE(label, nullptr);
  auto centre = [](const json& r, const char* at, const char* size) {
    return r[at].get<double>() + r[size].get<double>() / 2;
  };
  // The label stands on the pill's face, a few pixels above its shaded bottom edge.
  EXPECT_NEAR(centre(*label, "x", "width"), centre(pill, "x", "width"), 1.0) << label->dump();
  EXPECT_NEAR(centre(*label, "y", "height"), centre(pill, "y", "height"), 4.0) << label->dump();
  EXPECT_NEAR((*label)["width"].get<double>(), pill["width"].get<double>(), 1.0);
}

}  // namespace
}  // namespace apptest
