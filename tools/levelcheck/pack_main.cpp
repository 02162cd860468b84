// levelpack: the game's level files from the plain lists (Packer.h).
//
//   levelpack [--all-words DIR] LEVELS_DIR CONTENT_DIR           writes every file
//   levelpack --check LEVELS_DIR CONTENT_DIR                     exit 1 when a file differs
#include <cstring>
#include <iostream>
#include <string>

#include "base/DebugLog.h"
#include "platform/Paths.h"
#include "tools/levelcheck/Packer.h"

int main(int argc, char** argv) {
  levelcheck::PackOptions options;
  int arg = 1;
  while (arg < argc && argv[arg][0] == '-') {
    if (std::strcmp(argv[arg], "--check") == 0) {
      options.check = true;
      ++arg;
    } else if (std::strcmp(argv[arg], "--all-words") == 0 && arg + 1 < argc) {
      options.allWordsDir = argv[arg + 1];
      arg += 2;
    } else {
      break;
    }
  }
  if (argc - arg != 2) {
    std::cerr << "usage: levelpack [--check] [--all-words DIR] LEVELS_DIR CONTENT_DIR\n";
    return 2;
  }
  options.levelsDir = argv[arg];
  options.contentDir = argv[arg + 1];
  // The codec logs every compression; only warnings and errors matter here.
  base::SetDebugLogSink([](base::LogLevel level, std::string_view line) {
    if (level != base::LogLevel::Info) std::cerr << line << '\n';
  });
  platform::Paths::SetContentDir(options.contentDir);  // the content key is read from there
  return levelcheck::Pack(options, std::cout) == 0 ? 0 : 1;
}
