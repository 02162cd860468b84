#pragma once
// Reading the state dump's "board" section the way a player reads the screen: where a word lies
// and where to put the finger.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/RunProgram.h"

namespace apptest {

struct BoardRun {
  std::string word;
  std::vector<std::pair<int, int>> cells;  // (row, col) in reading order
};

// The first of `words` lying straight on the dumped board, in the order it reads.
inline std::optional<BoardRun> FindWordOnBoard(const nlohmann::json& board,
                                               const std::vector<std::string>& words) {
  std::map<std::pair<int, int>, std::string> at;
  for (const nlohmann::json& c : board["cells"])
    at[{c["row"].get<int>(), c["col"].get<int>()}] = c["letter"].get<std::string>();
  const int steps[4][2] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
  for (const std::string& word : words) {
    for (const auto& [start, letter] : at) {
      for (const auto& step : steps) {
        BoardRun run{word, {}};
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

// Runs the program headless on a template with a script of steps, then returns the state it
// dumped at the end of the script. Scratch files and the data folder go into `dir`.
inline nlohmann::json RunTemplateScript(const std::filesystem::path& dir,
                                        const std::string& templateName, const std::string& steps) {
  const std::string script = (dir / "steps.txt").string();
  std::ofstream(script) << steps << "dump-state " << (dir / "state.json").string() << "\n";
  testsupport::ProgramRun r =
      testsupport::RunProgram(WORDGAME_EXECUTABLE,
                              {"--headless", "--data-dir", (dir / "data").string(), "--template",
                               templateName, "--script", script},
                              dir);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  std::ifstream in(dir / "state.json");
  std::stringstream text;
  text << in.rdbuf();
  return nlohmann::json::parse(text.str());
}

// The screen centre of a tile.
inline std::pair<double, double> TileCentre(const nlohmann::json& board, std::pair<int, int> cell) {
  for (const nlohmann::json& c : board["cells"]) {
    if (c["row"] == cell.first && c["col"] == cell.second) {
      const nlohmann::json& r = c["rect"];
      return {r["x"].get<double>() + r["width"].get<double>() / 2,
              r["y"].get<double>() + r["height"].get<double>() / 2};
    }
  }
  ADD_FAILURE() << "no tile at " << cell.first << "," << cell.second;
  return {0, 0};
}

// The script step that drags from the first cell's tile to the last one's over 300 ms.
inline std::string DragStep(const nlohmann::json& board, std::pair<int, int> from,
                            std::pair<int, int> to) {
  auto [x1, y1] = TileCentre(board, from);
  auto [x2, y2] = TileCentre(board, to);
  std::ostringstream drag;
  drag << "drag " << static_cast<int>(x1) << " " << static_cast<int>(y1) << " "
       << static_cast<int>(x2) << " " << static_cast<int>(y2) << " 300\n";
  return drag.str();
}

}  // namespace apptest
