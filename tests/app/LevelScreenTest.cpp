// The level screen as a player meets it: the program shows the first level headless, the
// tutorial names one word at a time, and a script that reads the board from the state dump
// swipes each named word until the tutorial ends the level and counts it; screenshots of the
// screen at the start and after two words.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/RunProgram.h"
#include "tests/support/TempDir.h"

namespace apptest {
namespace {

using nlohmann::json;

// Plays the tutorial level through the real program, with each next move worked out from the last
// dumped state. RunScript runs a script and returns the state at its end, and DragFor turns the
// word named by the tutorial into a drag over the dumped board. The script only grows: every round
// appends one drag and plays the whole script again from its first step.
class LevelScreenTest : public ::testing::Test {
 protected:
  json RunScript(const std::string& steps) {
    std::string script = (dir / "steps.txt").string();
    // The dump goes on the end of the steps, so they must finish with a newline. The temporary
    // stream closes here, before the program reads the script.
    std::ofstream(script) << steps << "dump-state " << (dir / "state.json").string() << "\n";
    testsupport::ProgramRun r =
        testsupport::RunProgram(WORDGAME_EXECUTABLE,
                                {"--headless", "--data-dir", (dir / "data").string(), "--template",
                                 "UI/Panels/MainGamePanel", "--script", script},
                                dir.path());
    // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a value.
    EXPECT_EQ(r.exitCode, 0) << r.err;
    std::ifstream in(dir / "state.json");
    std::stringstream text;
    text << in.rdbuf();
    return json::parse(text.str());
  }

  // The drag across `word` where it lies straight on the dumped board, or none.
  static std::optional<std::string> DragFor(const json& board, const std::string& word) {
    // Holds pointers into board, which must outlive the map. Its order by row, then column, makes
    // the first match the same on every call.
    std::map<std::pair<int, int>, const json*> at;
    for (const json& c : board["cells"])
      at[{c["row"].get<int>(), c["col"].get<int>()}] = &c;
    // Row and column change per letter; diagonals are not tried. From (2,3) the step {0,-1} reads
    // (2,3), (2,2), (2,1).
    const int steps[4][2] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
    for (const auto& [start, cell] : at) {
      for (const auto& step : steps) {
        std::vector<const json*> run;
        for (size_t i = 0; i < word.size(); ++i) {
          auto it = at.find({start.first + step[0] * static_cast<int>(i),
                             start.second + step[1] * static_cast<int>(i)});
          // The letter is compared as a one-character string, because a bare char would become a
          // JSON number and never match. A gap or a wrong letter leaves the run short, and the
          // size check below rejects it.
          if (it == at.end() || (*it->second)["letter"] != std::string(1, word[i])) break;
          run.push_back(it->second);
        }
        if (run.size() != word.size()) continue;
        // Halves are cut off to whole pixels: x 100 and width 45 give 122.
        auto centre = [](const json* c) {
          const json& r = (*c)["rect"];
          return std::to_string(
                     static_cast<int>(r["x"].get<double>() + r["width"].get<double>() / 2)) +
                 " " +
                 std::to_string(
                     static_cast<int>(r["y"].get<double>() + r["height"].get<double>() / 2));
        };
        return "drag " + centre(run.front()) + " " + centre(run.back()) + " 300\n";
      }
    }
    return std::nullopt;
  }

  testsupport::TempDir dir;
};

TEST_F(LevelScreenTest, TheTutorialIsPlayedWordByWordToTheEndOfTheFirstLevel) {
  std::string steps = "wait 2\n";
  json state = RunScript(steps);
  const json& level = state["level"];
  ASSERT_TRUE(level.is_object()) << state.dump();
  EXPECT_EQ(level["levelText"], "Level 1");
  // Copied out because level refers into state, which the loop replaces.
  const size_t words = level["words"].size();
  // The first, second and last hints are checked below for 1, 2 and 3, which takes at least three
  // words.
  ASSERT_GE(words, 3u);
  EXPECT_EQ(level["tutorial"]["hint"], 1);
  std::vector<int> hints;
  for (size_t i = 0; i < words; ++i) {
    const json& lv = state["level"];
    ASSERT_TRUE(lv["tutorial"].is_object()) << "word " << i << ": " << lv.dump();
    hints.push_back(lv["tutorial"]["hint"].get<int>());
    std::optional<std::string> drag = DragFor(state["board"], lv["tutorial"]["word"]);
    ASSERT_TRUE(drag) << lv["tutorial"]["word"] << " on " << state["board"].dump();
    // Added before the first drag, so it shows the untouched board; the other screenshot follows
    // the second drag and its wait.
    if (i == 0) steps += "screenshot " + (dir / "start.png").string() + "\n";
    steps += *drag + "wait 2\n";
    if (i == 1) steps += "screenshot " + (dir / "two_words.png").string() + "\n";
    state = RunScript(steps);
  }
  const json& end = state["level"];
  for (const json& w : end["words"])
    EXPECT_TRUE(w["found"].get<bool>()) << w.dump();
  EXPECT_TRUE(end["tutorialShown"].get<bool>());
  EXPECT_EQ(end["playCount"], 1);
  EXPECT_EQ(hints.front(), 1);
  EXPECT_EQ(hints[1], 2);
  EXPECT_EQ(hints.back(), 3);
  // file_size throws if the screenshot is missing, and the bound rules out an empty file.
  EXPECT_GT(std::filesystem::file_size(dir / "start.png"), 1000u);
  EXPECT_GT(std::filesystem::file_size(dir / "two_words.png"), 1000u);
}

}  // namespace
}  // namespace apptest
