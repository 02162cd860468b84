#pragma once
// Runs a program of the build as a user would, and collects what it printed.
//
//   testsupport::ProgramRun r = testsupport::RunProgram(VIEWBIND_EXECUTABLE, {"UI/Bad"}, dir);
//   EXPECT_EQ(r.exitCode, 2);
//   EXPECT_NE(r.err.find("..."), std::string::npos);
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

struct ProgramRun {
  int exitCode = -1;  // 128 + the signal when it was killed; -1 when it could not start
  std::string out, err;
};

// What a run may change of the caller's surroundings.
struct ProgramInput {
  std::string stdinFile;  // the program's standard input, when given
  // Environment variables set for the program (replacing the caller's of the same name).
  std::vector<std::pair<std::string, std::string>> env;
};

// Runs program with args (argv[0] is the program) in the caller's environment; standard output
// and error go through files in scratch, a folder of the test's own.
ProgramRun RunProgram(const std::string& program, std::vector<std::string> args,
                      const std::filesystem::path& scratch, const ProgramInput& input = {});

// Runs a program that reads its steps from standard input and answers each round with one line
// on standard output: sends `round` and reads the answer until `done` accepts one or `maxRounds`
// have been sent, then sends `last`, closes the input and waits for the exit. out is the last
// line the program printed (empty when none came). The wait is for the condition, not for a fixed
// time, so a busy machine only makes the run longer.
//
// With endSignal, the run is ended by that signal instead, sent while the program waits for its
// next step (the input stays open); a program still running 30 s later is killed (exit code
// 128 + SIGKILL).
ProgramRun RunProgramUntil(const std::string& program, std::vector<std::string> args,
                           const std::filesystem::path& scratch, const std::string& round,
                           const std::function<bool(const std::string& line)>& done, int maxRounds,
                           const std::string& last = "quit\n", int endSignal = 0);

// The same with rounds that follow the answers: sends `first`, then after each answer line the
// round `next` makes of it, until `next` gives none; then `last` as above. A script that plays
// the game reads the state dumped at the end of each round and decides the next move:
//
//   RunProgramSession(exe, args, dir, "wait 3\ndump-state -\n", [](const std::string& line) {
//     return Done(line) ? std::nullopt : std::optional<std::string>(NextMove(line));
//   });
ProgramRun RunProgramSession(
    const std::string& program, std::vector<std::string> args, const std::filesystem::path& scratch,
    const std::string& first,
    const std::function<std::optional<std::string>(const std::string& line)>& next,
    const std::string& last = "quit\n", int endSignal = 0);

}  // namespace testsupport
