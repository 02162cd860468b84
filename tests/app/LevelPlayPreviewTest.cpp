// A level played through the program as a player plays it: the level preview runs headless, a
// script reads the board from the state dump and drags across each word in turn; a wrong run
// and a bonus word (twice) are judged on the way, and the level reaches its finish.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/app/BoardDump.h"
#include "tests/support/TempDir.h"

namespace apptest {
namespace {

using nlohmann::json;

constexpr const char* kTemplate = "UI/Board/LevelPlayPreview";

TEST(LevelPlayPreviewTest, AScriptPlaysTheGeneratedLevelToItsFinish) {
  testsupport::TempDir dir;
  std::string script = "wait 1.5\n";
  json state = RunTemplateScript(dir.path(), kTemplate, script);
  json board = state["board"];
  ASSERT_TRUE(board.is_object());
  ASSERT_TRUE(board["ready"].get<bool>());
  const auto words = board["words"].get<std::vector<std::string>>();

  // Two tiles side by side that spell no word: a wrong run.
  const json& first = board["cells"][0];
  std::optional<std::pair<int, int>> beside;
  for (const json& c : board["cells"]) {
    if (c["row"] == first["row"] && c["col"] == first["col"].get<int>() + 1) {
      beside = std::make_pair(c["row"].get<int>(), c["col"].get<int>());
    }
  }
  ASSERT_TRUE(beside);
  script +=
      DragStep(board, {first["row"].get<int>(), first["col"].get<int>()}, *beside) + "wait 1\n";
  // A bonus word of the preview, found twice: the second time counts for nothing.
  std::optional<BoardRun> bonus = FindWordOnBoard(board, {"LED"});
  ASSERT_TRUE(bonus) << board["model"].dump();
  for (int i = 0; i < 2; ++i) {
    script += DragStep(board, bonus->cells.front(), bonus->cells.back()) + "wait 1\n";
  }
  state = RunTemplateScript(dir.path(), kTemplate, script);
  EXPECT_EQ(state["levelPlay"]["errorCount"], 1);
  EXPECT_EQ(state["levelPlay"]["findExtraWords"], json::array({"LED"}));
  EXPECT_TRUE(state["board"]["findWords"].empty());

  // Each level word in turn, reading the board again after every drop.
  for (size_t found = 0; found < words.size(); ++found) {
    board = state["board"];
    std::vector<std::string> left;
    for (const std::string& w : words) {
      const auto& done = board["findWords"];
      if (std::find(done.begin(), done.end(), w) == done.end()) left.push_back(w);
    }
    std::optional<BoardRun> run = FindWordOnBoard(board, left);
    ASSERT_TRUE(run) << "no word left to drag on " << board["model"].dump();
    script += DragStep(board, run->cells.front(), run->cells.back()) + "wait 2\n";
    state = RunTemplateScript(dir.path(), kTemplate, script);
    EXPECT_EQ(state["board"]["findWords"].size(), found + 1);
  }
  const json& play = state["levelPlay"];
  EXPECT_EQ(play["finishCalls"], 1);
  EXPECT_TRUE(play["levelFinish"].get<bool>());
  EXPECT_EQ(play["forceStartCalls"], 0);
  EXPECT_EQ(play["errorCount"], 1);
  EXPECT_GE(play["combo"].get<int>(), 1);
}

}  // namespace
}  // namespace apptest
