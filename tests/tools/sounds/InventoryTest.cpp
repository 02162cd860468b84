// The inventory file: what it accepts, and the line and reason it names for what it refuses.
#include "tools/sounds/Inventory.h"

#include <gtest/gtest.h>

namespace sounds {
namespace {

const std::string kHeader = "# comment\nname\tkind\tseconds\tpeak_db\twhere\n";

TEST(InventoryTest, ReadsEntriesWithTheirKinds) {
  std::string error;
  // The blank line and the comment between the entries are skipped, and the "\r" at the end is not
  // part of the last column.
  auto entries = ParseInventory(kHeader +
                                    "btn_click\tclick\t0.030\t-10\tbuttons\n"
                                    "\n"
                                    "# music below\n"
                                    "day_bgm1\tmusic\t42.667\t-12.5\thome\r\n",
                                "t.tsv", &error);
  ASSERT_TRUE(entries) << error;
  ASSERT_EQ(entries->size(), 2u);
  EXPECT_EQ((*entries)[0].name, "btn_click");
  EXPECT_EQ((*entries)[0].kind->name, "click");
  EXPECT_DOUBLE_EQ((*entries)[0].seconds, 0.030);
  EXPECT_DOUBLE_EQ((*entries)[0].peakDb, -10);
  EXPECT_EQ((*entries)[0].line, 3);
  // Channels and looping are not columns of the file; they come from the kind that the entry
  // points to.
  EXPECT_EQ((*entries)[1].kind->channels, 2);
  EXPECT_TRUE((*entries)[1].kind->loops);
  EXPECT_EQ((*entries)[1].where, "home");
}

TEST(InventoryTest, RefusesBadLinesNamingThem) {
  struct Case {
    std::string line;
    std::string expected;  // part of the message
  };
  // Each line has one fault. The first lacks a column, while the last ends in a tab: its fifth
  // column exists but is empty, so it gets a different message. A peak of -1 is refused because it
  // is louder than -3.
  const Case cases[] = {
      {"a\tclick\t0.03\t-10", "t.tsv:3: 5 tab-separated columns expected, found 4"},
      {"a b\tclick\t0.03\t-10\tx", "t.tsv:3: 'a b' is not a clip name"},
      {"a\tbeep\t0.03\t-10\tx", "t.tsv:3: a: unknown kind 'beep'"},
      {"a\tclick\tlong\t-10\tx", "seconds 'long' is not a positive number"},
      {"a\tclick\t-1\t-10\tx", "seconds '-1' is not a positive number"},
      {"a\tclick\t0.03\tloud\tx", "peak_db 'loud' is not a number"},
      {"a\tclick\t0.03\t-1\tx", "peak_db -1 is above -3 dBFS"},
      {"a\tclick\t0.03\t-10\t", "a: says nowhere where it plays"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(ParseInventory(kHeader + c.line + "\n", "t.tsv", &error)) << c.line;
    EXPECT_NE(error.find(c.expected), std::string::npos) << c.line << " gave: " << error;
  }
}

TEST(InventoryTest, RefusesATwiceListedNameAndAMissingHeader) {
  std::string error;
  EXPECT_FALSE(
      ParseInventory(kHeader + "a\tclick\t0.03\t-10\tx\na\tpop\t0.1\t-6\ty\n", "t.tsv", &error));
  EXPECT_EQ(error, "t.tsv:4: 'a' is listed twice");
  EXPECT_FALSE(ParseInventory("name\tkind\tseconds\n", "t.tsv", &error));
  // rfind with position 0 can match only at the start, so this checks how the message begins.
  EXPECT_EQ(error.rfind("t.tsv:1: the first line must be the header", 0), 0u) << error;
  EXPECT_FALSE(ParseInventory("# only a comment\n", "t.tsv", &error));
  // No single line is at fault here, so the message has no line number.
  EXPECT_EQ(error, "t.tsv: no header line");
}

TEST(InventoryTest, SeriesSplitTheTrailingNumber) {
  EXPECT_EQ(SeriesName("select_m3"), "select_m");
  EXPECT_EQ(SeriesNumber("select_m3"), 3);
  EXPECT_EQ(SeriesName("continuous12"), "continuous");
  // All digits at the end belong to the number, so this is 12 and not 2.
  EXPECT_EQ(SeriesNumber("continuous12"), 12);
  EXPECT_EQ(SeriesName("btn_click"), "btn_click");
  // Without digits at the end the name stays whole and the number is -1.
  EXPECT_EQ(SeriesNumber("btn_click"), -1);
}

TEST(InventoryTest, KindsKeepTheLengthsOfTheLook) {
  EXPECT_DOUBLE_EQ(FindKind("click")->minSeconds, 0.020);
  // The bound leaves a little room above 0.040 instead of asking for an exact value.
  EXPECT_LE(FindKind("click")->maxSeconds, 0.0401);
  EXPECT_DOUBLE_EQ(FindKind("chime")->maxSeconds, 0.400);
  EXPECT_DOUBLE_EQ(FindKind("fanfare")->maxSeconds, 2.0);
  EXPECT_DOUBLE_EQ(FindKind("music")->minSeconds, 30.0);
  // An unknown kind gives a null pointer, so a caller has to test the result before reading the
  // limits.
  EXPECT_EQ(FindKind("nothing"), nullptr);
}

}  // namespace
}  // namespace sounds
