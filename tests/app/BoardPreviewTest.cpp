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

#include "tests/app/BoardDump.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempDir.h"

namespace apptest {
namespace {

using nlohmann::json;

class BoardPreviewTest : public ::testing::Test {
 protected:
  // Runs the preview with a script and returns the state dumped at its end.
  json RunScript(const std::string& steps) {
    return RunTemplateScript(dir.path(), "UI/Board/BoardPreview", steps);
  }

  testsupport::TempDir dir;
};

TEST_F(BoardPreviewTest, ADragAcrossAWordRemovesItAndTheBoardMatchesTheTilesAfterTheDrop) {
  json before = RunScript("wait 1.5\n")["board"];
  ASSERT_TRUE(before.is_object());
  EXPECT_TRUE(before["ready"].get<bool>());
  EXPECT_TRUE(before["findWords"].empty());
  std::optional<BoardRun> run =
      FindWordOnBoard(before, before["words"].get<std::vector<std::string>>());
  ASSERT_TRUE(run.has_value()) << before.dump();

  json after = RunScript("wait 1.5\n" + DragStep(before, run->cells.front(), run->cells.back()) +
                         "wait 2\n")["board"];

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
