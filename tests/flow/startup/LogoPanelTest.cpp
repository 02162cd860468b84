#include "flow/startup/LogoPanel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace MainGame {
namespace {

TEST(LogoPanelTest, TheBarEasesTowardTheProgressAndAlwaysCreeps) {
  struct Case {
    float shown;
    float progress;
    float next;
  };
  const Case cases[] = {
      {0.0f, 0.3f, 0.003f},    // a hundredth of the way
      {0.0f, 1.0f, 0.01f},     //
      {0.0f, 9.0f, 0.02f},     // at most 0.02 a frame
      {0.5f, 0.3f, 0.501f},    // ahead of the progress: still 0.001
      {0.98f, 1.0f, 0.981f},   //
      {0.985f, 9.0f, 0.999f},  // reaching 0.99 holds at 0.999
      {0.999f, 1.0f, 0.999f},  // held
      {1.0f, 1.0f, 1.0f},      // set by SetProgress: stays
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(LogoPanel::StepFill(c.shown, c.progress), c.next, 1e-6f)
        << c.shown << " toward " << c.progress;
  }
}

TEST(LogoPanelTest, TheBarStopsAtNinetyNinePercentHoweverLongTheBootTakes) {
  float shown = 0;
  for (int frame = 0; frame < 100000; ++frame)
    shown = LogoPanel::StepFill(shown, 0.9f);
  EXPECT_EQ(static_cast<int>(std::floor(shown * 100.0f)), 99);
}

}  // namespace
}  // namespace MainGame
