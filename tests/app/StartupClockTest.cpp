#include "app/StartupClock.h"

#include <gtest/gtest.h>

#include <optional>

namespace apptest {
namespace {

TEST(StartupClock, OnlyAPlausibleLaunchMomentIsTaken) {
  constexpr int64_t kNow = 500'000'000'000;
  struct Case {
    const char* text;
    std::optional<int64_t> expected;
  };
  const Case cases[] = {
      {"499000000000", 499'000'000'000},
      {"500000000000", kNow},
      {nullptr, std::nullopt},
      {"", std::nullopt},
      {"12ms", std::nullopt},
      {"-5", std::nullopt},
      {"500000000001", std::nullopt},  // in the future
      {"400000000000", std::nullopt},  // more than a minute back
      {"99999999999999999999999", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(app::StartupClock::ParseLaunch(c.text, kNow), c.expected)
        << (c.text ? c.text : "null");
  }
}

// The kernel's start is the fork; a process that did other work before its exec (a script that
// built the game) starts where the program's own code first ran.
TEST(StartupClock, TheStartIsTheExecNotAnEarlierFork) {
  using app::StartupClock;
  constexpr int64_t kFork = 10'000'000'000;
  constexpr int64_t kLoaded = kFork + 40'000'000;  // 40 ms of loading after a prompt exec
  EXPECT_EQ(StartupClock::ChooseStart(kFork, kLoaded), kFork);
  EXPECT_EQ(StartupClock::ChooseStart(kFork, kFork + StartupClock::kExecGapNs), kFork);
  const int64_t afterBuild = kFork + 600'000'000'000;  // ten minutes of building first
  EXPECT_EQ(StartupClock::ChooseStart(kFork, afterBuild), afterBuild);
  EXPECT_EQ(StartupClock::ChooseStart(std::nullopt, kLoaded), kLoaded);
  EXPECT_EQ(StartupClock::ChooseStart(kFork, std::nullopt), kFork);
}

TEST(StartupClock, TheKernelsStartTimeServesWithoutALauncher) {
  std::optional<int64_t> start = app::StartupClock::StartNs();
  ASSERT_TRUE(start.has_value());
  EXPECT_GT(*start, 0);
}

}  // namespace
}  // namespace apptest
