#pragma once
// How long the program takes from exec to its first frame, told in one log line at the end of
// that frame:
//
//   startup: first frame 23.4 ms after exec (9.8 ms before main)
//
// and, once the start-up chain has handed over and the game's first screen (the home screen, or
// level 1 for a new player) takes input, how long the whole cold start took:
//
//   startup: game ready 180.2 ms after exec
//
// "Before main" is the dynamic loader and the static set-up of every library. The start is the
// moment in the launch variable when a launcher gives it (WORDGAME_LAUNCH_NS: CLOCK_MONOTONIC
// nanoseconds taken just before it started the program; the start-up benchmark does this), else
// the kernel's start time of the process, which it keeps in steps of 10 ms only. A launch value
// that is not a number, lies in the future or more than a minute back is ignored.
//
// The kernel's start time is the fork, not the exec: a process that ran something else first (a
// shell script that builds the game and then execs it) would count that too. So when the
// kernel's start lies more than kExecGapNs before the program's first instruction of its own (a
// pre-initialisation hook, run after the loader and before any library's set-up), that moment
// is the start instead; the loader's own time is then not counted.
#include <cstdint>
#include <optional>
#include <string>

namespace app {

class StartupClock {
 public:
  static constexpr const char* kLaunchVariable = "WORDGAME_LAUNCH_NS";
  // A launcher that forks and execs at once leaves far less than this between the two; a
  // program's loading, even on a busy machine, takes less too.
  static constexpr int64_t kExecGapNs = 1'000'000'000;

  // Notes the entry into main; the first thing main does.
  static void MarkMain();
  // The line above, as it stands now.
  static std::string FirstFrameLine();
  // The line told when the game's first screen takes input, as it stands now:
  //   startup: game ready 180.2 ms after exec
  static std::string GameReadyLine();
  // CLOCK_MONOTONIC nanoseconds of the start (see the top of the file); null when unknown.
  static std::optional<int64_t> StartNs();
  // The launch variable's value when it is usable at nowNs.
  static std::optional<int64_t> ParseLaunch(const char* text, int64_t nowNs);
  // The start from the kernel's start time of the process and the program's own first moment
  // (either may be unknown), by the rule at the top of the file.
  static std::optional<int64_t> ChooseStart(std::optional<int64_t> kernelNs,
                                            std::optional<int64_t> ownNs);
};

}  // namespace app
