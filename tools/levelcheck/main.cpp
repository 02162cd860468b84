// levelcheck: checks the packed level files and answers the level maker's board questions.
//
//   levelcheck --probe < LEVELS                     one "ok"/"over" line per level (Probe.h)
//   levelcheck [--sample N] CONTENT_DIR DATA_DIR    checks every language's files (Checks.h);
//                                                   exit 1 on a fault, each named with its file
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "base/DebugLog.h"
#include "platform/Paths.h"
#include "tools/levelcheck/Checks.h"
#include "tools/levelcheck/Probe.h"

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--probe") == 0)
    return levelcheck::RunProbe(std::cin, std::cout);
  int sample = 1;
  int arg = 1;
  if (argc == 5 && std::strcmp(argv[1], "--sample") == 0) {
    sample = std::max(1, std::atoi(argv[2]));
    arg = 3;
  }
  if (argc - arg != 2) {
    std::cerr << "usage: levelcheck --probe | levelcheck [--sample N] CONTENT_DIR DATA_DIR\n";
    return 2;
  }
  // The codec logs every file it decodes; the readers' errors are what matter here.
  base::SetDebugLogSink([](base::LogLevel level, std::string_view line) {
    if (level != base::LogLevel::Info) std::cerr << line << '\n';
  });
  platform::Paths::SetContentDir(argv[arg]);  // the content key is read from there
  const int faults = levelcheck::RunChecks(argv[arg], argv[arg + 1], sample, std::cout);
  std::cout << faults << " faults\n";
  return faults == 0 ? 0 : 1;
}
