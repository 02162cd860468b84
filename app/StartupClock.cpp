/*
 * Dates the start of the process on the CLOCK_MONOTONIC scale and turns the time since then into
 * log lines. Two stamps are taken early, one by a pre-initialisation hook and one by MarkMain, and
 * stay in globals for later. Both line functions read the clock and then ask StartNs, which works
 * the start out afresh on each call. MarkMain has to run before FirstFrameLine, or the line lacks
 * its "before main" part.
 */
#include "app/StartupClock.h"

#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace app {
namespace {

constexpr int64_t kMaxLaunchAgeNs = 60'000'000'000;

// Zero means "not noted". Both start from constants, so no later set-up of globals overwrites the
// stamp that the hook writes before it.
int64_t g_mainNs = 0;
int64_t g_preinitNs = 0;

int64_t ClockNs(clockid_t clock) {
  timespec ts{};
  clock_gettime(clock, &ts);
  return static_cast<int64_t>(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

// The program's first moment of its own: the loader runs an executable's pre-initialisation
// functions before the set-up of any library, its own included.
void MarkPreinit(int, char**, char**) {
  g_preinitNs = ClockNs(CLOCK_MONOTONIC);
}
// The pointer's place in this section is what gets the function called. Nothing else refers to it,
// so without the "used" attribute it could be dropped.
[[gnu::used, gnu::section(".preinit_array")]] void (*const kMarkPreinit)(int, char**,
                                                                         char**) = MarkPreinit;

// The process's start in CLOCK_MONOTONIC terms, from /proc/self/stat (field 22: clock ticks
// since boot, CLOCK_BOOTTIME's zero).
std::optional<int64_t> KernelStartNs() {
  std::ifstream in("/proc/self/stat");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  size_t close = text.rfind(')');  // the command name may hold spaces and brackets
  if (close == std::string::npos) return std::nullopt;
  std::istringstream fields(text.substr(close + 1));
  std::string field;
  // After the name come field 3 (state) onwards; the start time is field 22.
  for (int i = 3; i <= 22 && fields >> field; ++i) {
    if (i < 22) continue;
    char* end = nullptr;
    unsigned long long ticks = std::strtoull(field.c_str(), &end, 10);
    long perSecond = sysconf(_SC_CLK_TCK);
    if (*end != '\0' || perSecond <= 0) return std::nullopt;
    int64_t startBoot = static_cast<int64_t>(ticks) * (1'000'000'000 / perSecond);
    // The process's age is measured on the boot clock and taken off the monotonic one, as the two
    // differ by time spent suspended: boot clock 500 s, start 498 s, monotonic 400 s gives 398 s.
    return ClockNs(CLOCK_MONOTONIC) - (ClockNs(CLOCK_BOOTTIME) - startBoot);
  }
  return std::nullopt;
}

}  // namespace

void StartupClock::MarkMain() {
  g_mainNs = ClockNs(CLOCK_MONOTONIC);
}

std::optional<int64_t> StartupClock::ParseLaunch(const char* text, int64_t nowNs) {
  if (!text || !*text) return std::nullopt;
  char* end = nullptr;
  long long value = std::strtoll(text, &end, 10);
  // An age of exactly 60 s still passes. Values too large for strtoll come back as its maximum and
  // fail as lying in the future; the earlier tests also keep the subtraction from overflowing.
  if (*end != '\0' || value <= 0 || value > nowNs || nowNs - value > kMaxLaunchAgeNs) {
    return std::nullopt;
  }
  return static_cast<int64_t>(value);
}

std::optional<int64_t> StartupClock::ChooseStart(std::optional<int64_t> kernelNs,
                                                 std::optional<int64_t> ownNs) {
  if (!kernelNs) return ownNs;
  // With the kernel at 5.0 s, an own moment of 5.3 s keeps 5.0, while 7.0 s wins over it.
  if (ownNs && *ownNs - *kernelNs > kExecGapNs) return ownNs;
  return kernelNs;
}

std::optional<int64_t> StartupClock::StartNs() {
  if (auto launch = ParseLaunch(std::getenv(kLaunchVariable), ClockNs(CLOCK_MONOTONIC))) {
    return launch;
  }
  std::optional<int64_t> own;
  if (g_preinitNs > 0) own = g_preinitNs;
  return ChooseStart(KernelStartNs(), own);
}

std::string StartupClock::FirstFrameLine() {
  // Read before StartNs, so that the work of finding the start is not counted.
  int64_t now = ClockNs(CLOCK_MONOTONIC);
  std::optional<int64_t> start = StartNs();
  if (!start) return "startup: first frame (the start time of the process is unknown)";
  char line[128];
  double total = static_cast<double>(now - *start) / 1e6;
  if (g_mainNs > 0) {
    double beforeMain = static_cast<double>(g_mainNs - *start) / 1e6;
    std::snprintf(line, sizeof line,
                  "startup: first frame %.1f ms after exec (%.1f ms before main)", total,
                  beforeMain);
  } else {
    std::snprintf(line, sizeof line, "startup: first frame %.1f ms after exec", total);
  }
  return line;
}

std::string StartupClock::GameReadyLine() {
  int64_t now = ClockNs(CLOCK_MONOTONIC);
  std::optional<int64_t> start = StartNs();
  if (!start) return "startup: game ready (the start time of the process is unknown)";
  char line[96];
  std::snprintf(line, sizeof line, "startup: game ready %.1f ms after exec",
                static_cast<double>(now - *start) / 1e6);
  return line;
}

}  // namespace app
