// The program's start: exec of `wordgame --headless --frames 1` to the end of its first frame, as
// the program itself reports it ("startup: first frame X ms after exec (Y ms before main)"), with
// the launch moment handed over in WORDGAME_LAUNCH_NS. Counters: first_frame_ms, before_main_ms
// (the dynamic loader and static set-up) and, as the benchmark's own time, exec to exit.
// WORDGAME_STARTUP_PROGRAM names another build of the program to start instead (to compare two
// builds in turns on the same machine).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

int64_t MonotonicNs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<int64_t>(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

void BM_StartToFirstFrame(benchmark::State& state) {
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("wordgame-startup-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  std::string errFile = (dir / "stderr").string();
  std::string dataDir = (dir / "data").string();
  const char* other = std::getenv("WORDGAME_STARTUP_PROGRAM");
  std::string program = other != nullptr && *other != '\0' ? other : WORDGAME_EXECUTABLE;
  std::vector<std::string> args = {program, "--headless", "--frames", "1", "--data-dir", dataDir};
  std::vector<char*> argv;
  for (std::string& a : args)
    argv.push_back(a.data());
  argv.push_back(nullptr);

  double firstFrame = 0, beforeMain = 0;
  int runs = 0;
  for (auto _ : state) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
      env.emplace_back(*e);
    int64_t launch = MonotonicNs();
    env.push_back("WORDGAME_LAUNCH_NS=" + std::to_string(launch));
    std::vector<char*> envp;
    for (std::string& e : env)
      envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) {
      state.SkipWithError("cannot start the program");
      break;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    std::ifstream in(errFile);
    std::string line;
    double total = -1, loader = -1;
    while (std::getline(in, line)) {
      if (std::sscanf(line.c_str(), "startup: first frame %lf ms after exec (%lf ms before main)",
                      &total, &loader) == 2) {
        break;
      }
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || total < 0) {
      state.SkipWithError("the program failed or wrote no start-up line");
      break;
    }
    firstFrame += total;
    beforeMain += loader;
    ++runs;
  }
  if (runs > 0) {
    state.counters["first_frame_ms"] = firstFrame / runs;
    state.counters["before_main_ms"] = beforeMain / runs;
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(40);

}  // namespace
