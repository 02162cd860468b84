#pragma once
// Runs the program headless with its steps from standard input, a few frames and a state line at
// a time, until the start-up has finished and handed over to the first screen; then runs `rest`.
// The start-up's loads run on worker threads, so a busy machine takes more frames: the run waits
// for the hand-over itself, up to a frame cap far beyond what it needs. out is the last state
// printed: the hand-over's, or that of the last "dump-state -" step of `rest`.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/RunProgram.h"

namespace apptest {

inline constexpr int kStartupFrameCap = 6000;

inline testsupport::ProgramRun RunPastStartup(const std::filesystem::path& scratch,
                                              std::vector<std::string> args,
                                              const std::string& rest = "") {
  constexpr int kFramesARound = 5;
  args.insert(args.begin(), {"--headless", "--script", "-"});
  return testsupport::RunProgramUntil(
      WORDGAME_EXECUTABLE, std::move(args), scratch,
      "frames " + std::to_string(kFramesARound) + "\ndump-state -\n",
      [](const std::string& line) {
        const nlohmann::json state = nlohmann::json::parse(line, nullptr, false);
        return !state.is_discarded() && state["startup"]["finished"] == true &&
               !state["panels"]["open"].empty();
      },
      kStartupFrameCap / kFramesARound, rest);
}

}  // namespace apptest
