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

TEST(StartupClock, TheKernelsStartTimeServesWithoutALauncher) {
  std::optional<int64_t> start = app::StartupClock::StartNs();
  ASSERT_TRUE(start.has_value());
  EXPECT_GT(*start, 0);
}

}  // namespace
}  // namespace apptest
