/*
 * Checks Format, which fills numbered items in a text and can pad each to a width and apply a
 * format specifier. Arguments come either directly or as a vector of std::any, and a malformed
 * item or an argument it cannot print ends in a FormatError.
 */
#include "base/Format.h"

#include <gtest/gtest.h>

#include "base/FormatError.h"

namespace {

using base::Format;

TEST(Format, ItemsAlignmentAndBraces) {
  EXPECT_EQ(Format("{0} of {1}", 3, 10), "3 of 10");
  EXPECT_EQ(Format("[{0,5}|{0,-5}]", 42), "[   42|42   ]");
  EXPECT_EQ(Format("{{{0}}}", "x"), "{x}");
  EXPECT_EQ(Format("{0 , 4:D2}", 7), "  07");
  EXPECT_EQ(Format("{0:D2}:{1:D2}", -5, 7), "-05:07");
  // 59.96 rounds up to 60.0 at one decimal, and 0.1 + 0.2 prints as 0.3 although the double is
  // slightly larger.
  EXPECT_EQ(Format("{0:F1} {1} {2} {3}", 59.96, 0.1 + 0.2, true, 'c'), "60.0 0.3 True c");
  EXPECT_EQ(Format("{0}{1}", "", nullptr), "");
  EXPECT_EQ(Format("{0:yyyy-MM-dd}", base::DateTime(2024, 3, 5)), "2024-03-05");
  EXPECT_EQ(Format("{0}", base::DateTime(2024, 3, 5, 7, 8, 9)), "03/05/2024 07:08:09");
  EXPECT_EQ(Format("{0}", base::TimeSpan(0, 1, 2)), "00:01:02");
  EXPECT_EQ(Format("{0:F2}", "text"), "text");  // texts ignore a format
  EXPECT_EQ(Format("plain"), "plain");
  // Widths count UTF-16 units.
  EXPECT_EQ(Format("{0,3}", "\xC3\xA9"), "  \xC3\xA9");
  // This character takes four UTF-8 bytes but two UTF-16 units, so a width of 3 adds one space.
  EXPECT_EQ(Format("{0,3}", "\xF0\x9F\x98\x80"), " \xF0\x9F\x98\x80");
  EXPECT_EQ(Format("{0:0}}}{{", 5), "5}{");  // "}}" ends the specifier as a brace
}

TEST(Format, ArgumentArrays) {
  std::vector<std::any> args{std::any(12), std::any(std::string("coins")), std::any(1.5f),
                             std::any(int64_t{1} << 40), std::any()};
  EXPECT_EQ(Format("{0} {1} {2} {3}[{4}]", args), "12 coins 1.5 1099511627776[]");
  EXPECT_THROW(Format("{0}", std::vector<std::any>{std::any(std::vector<int>{})}),
               base::FormatError);
  EXPECT_THROW(Format("{0}", std::vector<std::any>{}), base::FormatError);
}

TEST(Format, MalformedTextsThrow) {
  for (const char* bad : {"{1}", "{0", "{0}}", "}", "{a}", "{0:F2", "{0,}", "{ 0}", "{0,-}",
                          "{0:Z}", "{-1}", "{0:x{}", "{99999999999}"}) {
    // With 1.5 as the one argument, "{1}" is well formed but points past the end.
    EXPECT_THROW(Format(bad, 1.5), base::FormatError) << bad;
  }
}

}  // namespace
