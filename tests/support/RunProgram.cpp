/*
 * Starts programs with posix_spawn and collects their exit code and output. RunProgram lets the
 * output go to files and reads them after the exit, while RunProgramSession talks through two
 * pipes, one answer line for each round; RunProgramUntil is a session that repeats the same round.
 * The pointer arrays handed to the spawn refer to strings held by the calling function, so those
 * strings must stay unchanged until it returns.
 */
#include "tests/support/RunProgram.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include <fstream>
#include <sstream>

extern char** environ;

namespace testsupport {
namespace {

// A file that cannot be opened reads as an empty string.
std::string Slurp(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The caller's environment with input's variables set over it.
std::vector<std::string> Environment(const ProgramInput& input) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry(*e);
    bool replaced = false;
    // The "=" keeps longer names apart: setting PATH drops "PATH=/bin" but leaves "PATHEXT=x" in
    // place.
    for (const auto& [name, value] : input.env)
      replaced = replaced || entry.rfind(name + "=", 0) == 0;
    if (!replaced) env.push_back(entry);
  }
  for (const auto& [name, value] : input.env)
    env.push_back(name + "=" + value);
  return env;
}

// argv and envp views of strings that outlive them.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& s : strings)
    pointers.push_back(s.data());
  // The spawned program finds the end of argv and envp by this null entry.
  pointers.push_back(nullptr);
  return pointers;
}

// Blocks until the program ends and reaps it. An exit with 2 gives 2; death by SIGKILL (9) gives
// 128 + 9 = 137.
int ExitCode(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The exit code once the program ends, killing it after `seconds`.
int ExitCodeWithin(pid_t pid, int seconds) {
  // Polls every 10 ms, so 30 seconds make 3,000 polls.
  for (int i = 0; i < seconds * 100; ++i) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid)
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    usleep(10'000);
  }
  // The blocking wait after the kill reaps the program, so it does not stay behind as a zombie.
  kill(pid, SIGKILL);
  return ExitCode(pid);
}

bool WriteAll(int fd, const std::string& text) {
  // A pipe may take only part of the text at once, so the loop goes on from the first unsent byte.
  size_t sent = 0;
  while (sent < text.size()) {
    const ssize_t n = ::write(fd, text.data() + sent, text.size() - sent);
    if (n <= 0) return false;
    sent += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

ProgramRun RunProgram(const std::string& program, std::vector<std::string> args,
                      const std::filesystem::path& scratch, const ProgramInput& input) {
  // Must come before Pointers: inserting moves the strings and would leave the pointers dangling.
  args.insert(args.begin(), program);
  std::vector<char*> argv = Pointers(args);
  std::vector<std::string> env = Environment(input);
  std::vector<char*> envp = Pointers(env);
  std::string outFile = (scratch / "stdout").string(), errFile = (scratch / "stderr").string();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  if (!input.stdinFile.empty())
    posix_spawn_file_actions_addopen(&actions, 0, input.stdinFile.c_str(), O_RDONLY, 0);
  pid_t pid = 0;
  ProgramRun r;
  // posix_spawn does not search PATH, so program has to be a path to the executable.
  int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return r;
  // The wait comes before the reads, so both files hold everything the program wrote.
  r.exitCode = ExitCode(pid);
  r.out = Slurp(outFile);
  r.err = Slurp(errFile);
  return r;
}

ProgramRun RunProgramUntil(const std::string& program, std::vector<std::string> args,
                           const std::filesystem::path& scratch, const std::string& round,
                           const std::function<bool(const std::string& line)>& done, int maxRounds,
                           const std::string& last, int endSignal) {
  int sent = 0;
  return RunProgramSession(
      program, std::move(args), scratch, round,
      [&](const std::string& line) -> std::optional<std::string> {
        // The session sends the first round itself, so sent counts answered rounds. With maxRounds
        // 3, answers one and two bring sent to 1 and 2 and send another round; the third brings it
        // to 3 and ends the run.
        if (done(line) || ++sent >= maxRounds) return std::nullopt;
        return round;
      },
      last, endSignal);
}

ProgramRun RunProgramSession(
    const std::string& program, std::vector<std::string> args, const std::filesystem::path& scratch,
    const std::string& first,
    const std::function<std::optional<std::string>(const std::string& line)>& next,
    const std::string& last, int endSignal) {
  // A program that ended early closes its input; the write then fails instead of stopping the
  // test process.
  std::signal(SIGPIPE, SIG_IGN);
  args.insert(args.begin(), program);
  std::vector<char*> argv = Pointers(args);
  std::vector<std::string> env = Environment({});
  std::vector<char*> envp = Pointers(env);
  int toProgram[2], fromProgram[2];
  ProgramRun r;
  if (pipe(toProgram) != 0) return r;
  if (pipe(fromProgram) != 0) {
    close(toProgram[0]);
    close(toProgram[1]);
    return r;
  }
  const std::string errFile = (scratch / "stderr").string();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, toProgram[0], 0);
  posix_spawn_file_actions_adddup2(&actions, fromProgram[1], 1);
  posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  // These closes run in the program after the dup2 actions. If it kept the write end of its own
  // input, it would never see that input end.
  for (int fd : {toProgram[0], toProgram[1], fromProgram[0], fromProgram[1]})
    posix_spawn_file_actions_addclose(&actions, fd);
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // The program has its own copies of these ends. Left open here, fromProgram[1] would keep
  // readLine from ever reaching the end of the output.
  close(toProgram[0]);
  close(fromProgram[1]);
  if (rc != 0) {
    close(toProgram[1]);
    close(fromProgram[0]);
    return r;
  }
  std::FILE* answers = fdopen(fromProgram[0], "r");
  // One line of the answers; false at the end of them.
  auto readLine = [answers](std::string& line) {
    line.clear();
    int c = 0;
    while ((c = std::fgetc(answers)) != EOF && c != '\n')
      line.push_back(static_cast<char>(c));
    // A last line without a newline still counts: "ab" at the end of the output gives true once,
    // and the next call gives false.
    return c != EOF || !line.empty();
  };
  std::string line;
  // Stops when next gives no round, when a write fails or when the output ends. Each round must be
  // answered by exactly one line, or later answers would be paired with the wrong round.
  for (std::optional<std::string> round = first; round && WriteAll(toProgram[1], *round);) {
    if (!readLine(line)) break;
    r.out = line;
    round = next(line);
  }
  if (endSignal != 0) {
    kill(pid, endSignal);
    r.exitCode = ExitCodeWithin(pid, 30);
  } else {
    WriteAll(toProgram[1], last);
  }
  // Closing the input lets a program that reads to its end finish. The lines still to come are
  // then drained, and the last of them becomes out.
  close(toProgram[1]);
  while (readLine(line))
    r.out = line;
  std::fclose(answers);
  // Waits only after the drain, since a program blocked on a full pipe could not exit. With
  // endSignal it was already reaped above, and a second wait would find no such process.
  if (endSignal == 0) r.exitCode = ExitCode(pid);
  r.err = Slurp(errFile);
  return r;
}

}  // namespace testsupport
