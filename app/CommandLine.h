#pragma once
// The program's command-line options, read and checked before anything else happens, so bad
// input never leaves a trace in the data folder.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct RunOptions {
  bool headless = false;
  std::optional<int64_t> frames;        // stop after this many frames
  std::optional<std::string> dataDir;   // the persistent data folder
  std::optional<std::string> language;  // a language tag, checked
  std::optional<int64_t> nowUnixMs;     // --now, as milliseconds since 1970 UTC
  std::optional<std::string> screenshot;
  bool dumpState = false;
  std::optional<std::string> script;
  std::optional<std::string> templateName;  // show this UI template instead of the game
  std::optional<std::string> backendUrl;    // the back-end's base address, over the settings
  std::optional<int32_t> startArg;          // the start argument (1 .. 9) the game launches with
  bool debugTools = false;                  // the testers' overlays on for this run
  std::optional<std::string> pickFile;      // what the file picker answers (else it cancels)
};

class CommandLine {
 public:
  struct Result {
    RunOptions options;
    std::string error;  // empty when the command line is good
    bool ok() const { return error.empty(); }
  };

  // args excludes the program name.
  static Result Parse(const std::vector<std::string>& args);
  static std::string Usage();
};

}  // namespace app
