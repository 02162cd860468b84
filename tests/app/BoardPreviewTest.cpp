// The board as a player meets it: the program shows the board preview headless, a script drags
// across a listed word of the generated board, and after the drop the level's board and the
// tiles on screen agree.
#include <gtest/gtest.h>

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

class BoardPreviewTest : public ::testing::Test {
 protected:
  // Runs the preview with a script and returns the state dumped at its end.
  json RunScript(const std::string& steps) {
    std::string script = (dir / "steps.txt").string();
    std::ofstream(script) << steps << "dump-state " << (dir / "state.json").string() << "\n";
    testsupport::ProgramRun r =
        testsupport::RunProgram(WORDGAME_EXECUTABLE,
                                {"--headless", "--data-dir", (dir / "data").string(), "--template",
                                 "UI/Board/BoardPreview", "--script", script},
                                dir.path());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    std::ifstream in(dir / "state.json");
    std::stringstream text;
    text << in.rdbuf();
    return json::parse(text.str());
  }

  struct Run {
    std::string word;
    std::vector<std::pair<int, int>> cells;
  };
  // The first listed word lying straight on the dumped board, in the order it reads.
  static std::optional<Run> FindWord(const json& board) {
    std::map<std::pair<int, int>, std::string> at;
    for (const json& c : board["cells"])
      at[{c["row"].get<int>(), c["col"].get<int>()}] = c["letter"].get<std::string>();
    const int steps[4][2] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
    for (const json& w : board["words"]) {
      std::string word = w.get<std::string>();
      for (const auto& [start, letter] : at) {
        for (const auto& step : steps) {
          Run run{word, {}};
          bool ok = true;
          for (size_t i = 0; i < word.size() && ok; ++i) {
            std::pair<int, int> p{start.first + step[0] * static_cast<int>(i),
                                  start.second + step[1] * static_cast<int>(i)};
            auto it = at.find(p);
            ok = it != at.end() && it->second == std::string(1, word[i]);
            run.cells.push_back(p);
          }
          if (ok) return run;
        }
      }
    }
    return std::nullopt;
  }
  static std::pair<double, double> Centre(const json& board, std::pair<int, int> cell) {
    for (const json& c : board["cells"]) {
      if (c["row"] == cell.first && c["col"] == cell.second) {
        const json& r = c["rect"];
        return {r["x"].get<double>() + r["width"].get<double>() / 2,
                r["y"].get<double>() + r["height"].get<double>() / 2};
      }
    }
    ADD_FAILURE() << "no tile at " << cell.first << "," << cell.second;
    return {0, 0};
  }

  testsupport::TempDir dir;
};

TEST_F(BoardPreviewTest, ADragAcrossAWordRemovesItAndTheBoardMatchesTheTilesAfterTheDrop) {
  json before = RunScript("wait 1.5\n")["board"];
  ASSERT_TRUE(before.is_object());
  EXPECT_TRUE(before["ready"].get<bool>());
  EXPECT_TRUE(before["findWords"].empty());
  std::optional<Run> run = FindWord(before);
  ASSERT_TRUE(run.has_value()) << before.dump();

  auto [x1, y1] = Centre(before, run->cells.front());
  auto [x2, y2] = Centre(before, run->cells.back());
  std::ostringstream drag;
  drag << "wait 1.5\n"
       << "drag " << static_cast<int>(x1) << " " << static_cast<int>(y1) << " "
       << static_cast<int>(x2) << " " << static_cast<int>(y2) << " 300\n"
       << "wait 2\n";
  json after = RunScript(drag.str())["board"];

  EXPECT_EQ(after["findWords"], json::array({run->word}));
  EXPECT_EQ(after["cells"].size(), before["cells"].size() - run->word.size());
  EXPECT_TRUE(after["ready"].get<bool>());
  // The level's board and the tiles: the same letter in every place, each tile resting on its
  // cell's row and column (a tile's height and width apart, the bottom row on the grid's floor).
  std::vector<std::string> model = after["model"].get<std::vector<std::string>>();
  size_t letters = 0;
  for (const std::string& line : model)
    for (char ch : line)
      letters += ch != '.';
  EXPECT_EQ(letters, after["cells"].size());
  const json& first = after["cells"][0];
  double w = first["rect"]["width"].get<double>(), h = first["rect"]["height"].get<double>();
  double x0 = first["rect"]["x"].get<double>() - w * first["col"].get<int>();
  double y0 = first["rect"]["y"].get<double>() - h * first["row"].get<int>();
  for (const json& c : after["cells"]) {
    int row = c["row"], col = c["col"];
    ASSERT_LT(static_cast<size_t>(row), model.size());
    EXPECT_EQ(std::string(1, model[static_cast<size_t>(row)][static_cast<size_t>(col)]),
              c["letter"].get<std::string>())
        << row << "," << col;
    EXPECT_NEAR(c["rect"]["x"].get<double>(), x0 + w * col, 0.5) << row << "," << col;
    EXPECT_NEAR(c["rect"]["y"].get<double>(), y0 + h * row, 0.5) << row << "," << col;
  }
  // Gravity holds: no letter above an empty cell.
  for (size_t r = 1; r < model.size(); ++r)
    for (size_t c = 0; c < model[r].size(); ++c)
      if (model[r][c] != '.') {
        EXPECT_NE(model[r - 1][c], '.') << r << "," << c;
      }
}

}  // namespace
}  // namespace apptest
