// The testers' performance readout: the 30-frame rate, the red marks, whole megabytes.
#include <gtest/gtest.h>

#include <string>

#include "debug/PerfReadout.h"
#include "debug/WordTest.h"

namespace {

MainGame::PerfReadout::Sample ReadoutSample(int64_t drawCalls) {
  MainGame::PerfReadout::Sample s;
  // Thirty frames of 1/50 s last 0.6 s, and 30 / 0.6 gives the 50.0 expected at the thirtieth
  // frame.
  s.frameSeconds = 1.0f / 50;
  s.drawCalls = drawCalls;
  s.vertices = 400;
  s.triangles = 200;
  // 4194303 bytes in all; the readout drops the fraction and shows 3 MB, where rounding would show
  // 4.
  s.gcBytes = 3 * 1048576 + 1048575;  // just under 4 MB
  s.systemBytes = 100 * 1048576;
  return s;
}

TEST(PerfReadoutTest, TheRateShowsFromTheThirtiethFrameAndTheMarksAreRed) {
  MainGame::PerfReadout readout;
  for (int frame = 1; frame < 30; ++frame) {
    readout.Frame(ReadoutSample(12));
    // The 30 characters cover the whole rate line, its line break and the "Dr" that starts the
    // next line.
    ASSERT_EQ(readout.statsText().substr(0, 30), "FPS: <color=red>0.0</color>\nDr") << frame;
  }
  readout.Frame(ReadoutSample(12));
  EXPECT_EQ(readout.statsText(),
            "FPS: 50.0\nDraw Calls: 12.0\nVertices: 400\nTriangles: 200\n"
            "GC Memory: 3 MB\nSystem Memory: 100 MB\n");

  // Above 100 draw calls the count turns red; a zero keeps the last count.
  readout.Frame(ReadoutSample(101));
  EXPECT_NE(readout.statsText().find("Draw Calls: <color=red>101.0</color>\n"), std::string::npos);
  readout.Frame(ReadoutSample(0));
  EXPECT_NE(readout.statsText().find("Draw Calls: <color=red>101.0</color>\n"), std::string::npos);
  // Exactly 100 is still unmarked, which pins the limit as strictly above 100.
  readout.Frame(ReadoutSample(100));
  EXPECT_NE(readout.statsText().find("Draw Calls: 100.0\n"), std::string::npos);
}

}  // namespace

namespace {

TEST(WordTestLevelText, ALevelThatIsNoNumberIsLevelZero) {
  // Surrounding spaces are accepted, but one stray character voids the whole text, so "3a" is 0
  // and not 3. 99999999999 exceeds the int32_t maximum of 2147483647 and also gives 0, while a
  // negative number is kept.
  const std::pair<std::string, int32_t> cases[] = {
      {"12", 12}, {" 7 ", 7}, {"x", 0}, {"", 0}, {"3a", 0}, {"99999999999", 0}, {"-2", -2}};
  for (const auto& [text, level] : cases)
    EXPECT_EQ(MainGame::WordTest::ParseLevel(text), level) << text;
}

}  // namespace
