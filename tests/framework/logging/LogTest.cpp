/*
 * Checks which messages Log lets through and the exact text it writes, by capturing the output and
 * comparing it whole. The set of enabled channels is static state in Log, so the LogTest fixture
 * saves it before each test and puts it back afterwards. Tests that don't set it count on the
 * default set. The LogExtension tests work on local flag values and leave the enabled set alone.
 */
#include "framework/logging/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "base/DebugLog.h"
#include "framework/logging/LogExtension.h"

namespace TesselFramework {
namespace {

class LogTest : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = Log::CurLogFlag(); }
  void TearDown() override { Log::set_CurLogFlag(saved_); }
  Log::LogFlag saved_ = Log::None;
};

TEST_F(LogTest, DefaultSetIsNormalWarningError) {
  EXPECT_EQ(Log::CurLogFlag(), Log::Normal | Log::Warning | Log::Error);
  // The three flags are the bits 1, 2 and 4. The comparison by name would still hold if a bit
  // moved; this one would not.
  EXPECT_EQ(static_cast<int>(Log::CurLogFlag()), 7);
}

TEST_F(LogTest, DefaultSetFiltersByChannel) {
  base::ScopedLogCapture capture;
  Log::Log_Game("game line");
  Log::e("error line", Log::Error);
  Log::e(std::runtime_error("exception line"), Log::Exception);
  Log::i("normal line");
  Log::w("warning line");
  Log::i("no channel", Log::None);
  Log::Log_FrameWork("framework line");
  // Three of the seven calls get through. The game, exception and framework lines are outside the
  // default set, and None shares no bit with it.
  EXPECT_EQ(capture.Text(), "error line\nnormal line\nwarning line\n");
}

TEST_F(LogTest, AnyBitOfAMultiChannelMessageLetsItThrough) {
  Log::set_CurLogFlag(Log::Game);
  base::ScopedLogCapture capture;
  // Normal is off here, but the shared Game bit is enough. Normal with Net shares nothing with the
  // set.
  Log::i("both", Log::Normal | Log::Game);
  Log::i("neither", Log::Normal | Log::Net);
  EXPECT_EQ(capture.Text(), "both\n");
}

TEST_F(LogTest, AllWritesEveryOperation) {
  Log::set_CurLogFlag(Log::ALL);
  base::ScopedLogCapture capture;
  Log::i("1");
  Log::log("2");
  Log::w("3");
  Log::e("4");
  Log::e(std::runtime_error("5"));
  Log::Log_SDK("6");
  Log::ErrorLog_SDK("7");
  Log::Log_Net("8");
  Log::ErrorLog_Net("9");
  Log::Log_AD("10");
  Log::ErrorLog_AD("11");
  Log::Log_FrameWork("12");
  Log::ErrorLog_FrameWork("13");
  Log::Log_Game("14");
  Log::ErrorLog_Game("15");
  Log::Log_Editor("16");
  Log::Log_Android("17");
  // The numbers are red, green, blue and alpha, so 0, 1, 1 comes out as 00FFFF.
  Log::Log_TmpEvent("18", 0, 1, 1, 1);
  EXPECT_EQ(capture.Text(),
            "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n14\n15\n16\n17\n"
            "<color=#00FFFF>18</color>\n");
}

TEST_F(LogTest, ColourHelpersWrapTheMessage) {
  base::ScopedLogCapture capture;
  Log::logYellow("x", Log::Normal);
  Log::logGreen("g");
  Log::logRed("r");
  Log::logBlue("b");
  Log::logMagenta("m");
  Log::logCyan("c");
  // The colour helpers filter by channel too: Game is off in the default set, so this line must
  // not appear below.
  Log::logCyan("hidden", Log::Game);
  EXPECT_EQ(capture.Text(),
            "<color=#FFEB04>x</color>\n<color=#00FF00>g</color>\n<color=#FF0000>r</color>\n"
            "<color=#0000FF>b</color>\n<color=#FF00FF>m</color>\n<color=#00FFFF>c</color>\n");
}

TEST_F(LogTest, AddColorClampsAndRounds) {
  struct Case {
    float r, g, b;
    const char* hex;
  };
  const Case cases[] = {
      {0.5f, 0.25f, 0.75f, "8040BF"},  // 127.5 → 128, 63.75 → 64, 191.25 → 191
      {-1.0f, 2.0f, 1.0f, "00FFFF"},   // clamped
      {0.1f, 0.2f, 0.3f, "1A334C"},    // 25.5 → 26 (even), 51, 76.5 → 76 (even)
  };
  for (const Case& c : cases) {
    // The alpha of 0 leaves no trace, as the tag carries six hex digits for red, green and blue
    // only.
    EXPECT_EQ(Log::AddColor("m", c.r, c.g, c.b, 0.0f),
              std::string("<color=#") + c.hex + ">m</color>")
        << c.hex;
  }
}

TEST_F(LogTest, FormattedErrorsAndColourValues) {
  base::ScopedLogCapture capture;
  // The arguments after the channel fill the numbered places in order and may differ in type.
  Log::LogErrorFormat("{0} of {1}", Log::Error, 3, "ten");
  Log::LogErrorFormat("{0} hidden", Log::Game, 1);
  Log::log("c", engine::Color(1, 0, 1), Log::Normal);
  Log::Log_TmpEvent("t", engine::Color(0, 1, 1));  // the TMP_Event channel is off
  EXPECT_EQ(capture.Text(), "3 of ten\n<color=#FF00FF>c</color>\n");
}

TEST(LogExtensionTest, FlagOperations) {
  Log::LogFlag set = Log::Warning;
  // AddFlag returns the new set and also changes the variable passed in, so each step below builds
  // on the one before.
  EXPECT_EQ(LogExtension::AddFlag(set, Log::Normal), Log::Normal | Log::Warning);
  EXPECT_EQ(set, Log::Normal | Log::Warning);
  EXPECT_EQ(LogExtension::AddFlag(set, {Log::Game, Log::Net}),
            Log::Normal | Log::Warning | Log::Game | Log::Net);
  EXPECT_EQ(LogExtension::RemoveFlag(set, Log::Warning), Log::Normal | Log::Game | Log::Net);
  // Removing a flag that isn't set changes nothing.
  EXPECT_EQ(LogExtension::RemoveFlag(set, Log::AD), Log::Normal | Log::Game | Log::Net);

  // 6 is Warning with Error, and 2 is Warning alone.
  const auto six = static_cast<Log::LogFlag>(6);
  const auto two = static_cast<Log::LogFlag>(2);
  // The list form asks for any of the flags: six lacks Normal but has Error. An empty list
  // therefore gives false, even for ALL.
  EXPECT_TRUE(LogExtension::IsHasFlag(six, {Log::Normal, Log::Error}));
  EXPECT_FALSE(LogExtension::IsHasFlag(two, {Log::Normal, Log::Error}));
  EXPECT_FALSE(LogExtension::IsHasFlag(Log::ALL, {}));
  EXPECT_TRUE(LogExtension::IsHasFlag(six, Log::Warning));
  EXPECT_FALSE(LogExtension::IsHasFlag(six, Log::Normal));
}

}  // namespace
}  // namespace TesselFramework
