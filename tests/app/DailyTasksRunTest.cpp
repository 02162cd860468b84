// The program itself, headless, two minutes before midnight: a returning player at level 20
// with the daily tasks unlocked gets the day's list at start-up, plays the level from the home
// screen, the level's win pays star task 300's stars, and the day renews at midnight with no
// stars left. Read off the state dump the way a player reads the screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/app/BoardDump.h"
#include "tests/app/SavedRecords.h"
#include "tests/app/StateDump.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempDir.h"

namespace apptest {
namespace {

using nlohmann::json;

class DailyTasksRunTest : public ::testing::Test {
 protected:
  // A player who has won 19 levels, stands at level 20 and has the daily tasks unlocked.
  void WriteReturningPlayer() {
    const std::filesystem::path data = dir / "data";
    std::filesystem::remove_all(data);
    WriteRecordFile(data, "GameData", "", {{"playCount", 19}});
    WriteRecordFile(data, "SaveProgressData", "m_SaveProgressData_English_Handler",
                    {{"levelNum", 20}});
    WriteRecordFile(data, "DailyTaskData", "", {{"Unlocked", true}});
  }

  // Replays `steps` from the same start and returns the state dumped at the end.
  json Replay(const std::string& steps) {
    WriteReturningPlayer();
    const std::string script = (dir / "steps.txt").string();
    const std::string out = (dir / "state.json").string();
    std::ofstream(script) << steps << "dump-state " << out << "\n";
    testsupport::ProgramRun r =
        testsupport::RunProgram(WORDGAME_EXECUTABLE,
                                {"--headless", "--lang", "en", "--now", "2026-12-24T23:58:00",
                                 "--data-dir", (dir / "data").string(), "--script", script},
                                dir.path());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    return json::parse(text.str(), nullptr, false);
  }

  static const json* DayTask(const json& state, int id) {
    for (const json& t : state["tasks"]["day"])
      if (t["id"] == id) return &t;
    return nullptr;
  }

  testsupport::TempDir dir;
};

TEST_F(DailyTasksRunTest, ALevelWonBeforeMidnightPaysItsStarsAndTheNewDayTakesThem) {
  std::string steps = "wait 3\n";
  json state = Replay(steps);
  ASSERT_FALSE(state.is_discarded());
  // The start-up renewed the day: fourteen tasks, none done, the next renewal at midnight.
  EXPECT_EQ(state["tasks"]["unlocked"], true);
  EXPECT_EQ(state["tasks"]["day"].size(), 14u);
  EXPECT_EQ(state["tasks"]["nextRefresh"]["time"], "2026-12-25T00:00:00");
  // The home screen's one-time guides of a level-20 player come first: each is answered by
  // tapping what it points at.
  for (int guide = 0; guide < 5 && state["home"]["guide"]["showing"] == true; ++guide) {
    const std::string lifted = TapOn(state, state["home"]["guide"]["lifted"].get<std::string>());
    ASSERT_FALSE(lifted.empty()) << state["home"]["guide"].dump();
    steps += lifted + "wait 2\n";
    state = Replay(steps);
  }
  const std::string play = TapOn(state, "playBtn");
  ASSERT_FALSE(play.empty()) << "no play button on the home screen";
  steps += play + "wait 3\n";
  state = Replay(steps);
  ASSERT_EQ(state["level"]["level"], 20) << state["panels"].dump();

  for (int move = 0; move < 12 && state["level"].is_object() && state["level"]["level"] == 20 &&
                     state["game"]["playCount"] == 19;
       ++move) {
    std::vector<std::string> words;
    for (const json& w : state["level"]["words"])
      if (!w["found"].get<bool>()) words.push_back(w["word"]);
    std::optional<BoardRun> run = FindWordOnBoard(state["board"], words);
    ASSERT_TRUE(run.has_value()) << state["board"].dump();
    steps += DragStep(state["board"], run->cells.front(), run->cells.back()) + "wait 2\n";
    state = Replay(steps);
  }
  ASSERT_EQ(state["game"]["playCount"], 20);
  const json* clear = DayTask(state, 300);
  ASSERT_NE(clear, nullptr);
  EXPECT_EQ((*clear)["completed"], 1);
  EXPECT_EQ((*clear)["collected"], 1);
  EXPECT_GT(state["tasks"]["stars"].get<int>(), 0);
  EXPECT_EQ(state["tasks"]["nextRefresh"]["time"], "2026-12-25T00:00:00");

  // Past midnight the day is new: nothing done, no stars, the next renewal a day later.
  state = Replay(steps + "wait 120\n");
  clear = DayTask(state, 300);
  ASSERT_NE(clear, nullptr);
  EXPECT_EQ((*clear)["completed"], 0);
  EXPECT_EQ(state["tasks"]["stars"], 0);
  EXPECT_EQ(state["tasks"]["nextRefresh"]["time"], "2026-12-26T00:00:00");
}

// The level's board is not packaged at level 20 but drawn when the level starts: two runs of the
// same steps at the same moment must meet the same board, or steps read off one run's dump miss
// in the next.
TEST_F(DailyTasksRunTest, TheSameMomentDrawsTheSameBoard) {
  std::string steps = "wait 3\n";
  json state = Replay(steps);
  for (int guide = 0; guide < 5 && state["home"]["guide"]["showing"] == true; ++guide) {
    steps += TapOn(state, state["home"]["guide"]["lifted"].get<std::string>()) + "wait 2\n";
    state = Replay(steps);
  }
  steps += TapOn(state, "playBtn") + "wait 3\n";
  const json first = Replay(steps);
  ASSERT_EQ(first["level"]["level"], 20) << first["panels"].dump();
  const json second = Replay(steps);
  ASSERT_FALSE(second["board"]["cells"].empty());
  EXPECT_EQ(first["board"]["cells"], second["board"]["cells"]);
}

}  // namespace
}  // namespace apptest
