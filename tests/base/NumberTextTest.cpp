#include "base/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "base/FormatError.h"
#include "base/Random.h"
#include "base/Rounding.h"

namespace {

using base::FormatNumber;
using base::NumberStyles;

TEST(NumberText, StandardSpecifiersOnDoubles) {
  struct Case {
    double value;
    const char* format;
    const char* expected;
  };
  const Case cases[] = {
      {1234.5678, "F2", "1234.57"},
      {1234.5678, "N2", "1,234.57"},
      {1234.5678, "N0", "1,235"},
      {-1234.5678, "N1", "-1,234.6"},
      {1234.5678, "E2", "1.23E+003"},
      {1234.5678, "e", "1.234568e+003"},
      {0.256, "P1", "25.6 %"},
      {0.5, "P", "50.00 %"},
      {2.5, "F0", "3"},        // halves away from zero
      {0.125, "F2", "0.13"},   //
      {1.005, "F2", "1.01"},   // rounded at 15 significant digits first
      {-0.001, "F2", "0.00"},  // no sign on a zero
      {0.1, "F20", "0.10000000000000000000"},
      {0.1 + 0.2, "G", "0.3"},
      {0.1 + 0.2, "R", "0.30000000000000004"},
      {0.1 + 0.2, "G17", "0.30000000000000004"},
      {1e15, "G", "1E+15"},
      {123456789012345.0, "G", "123456789012345"},
      {1234567890123456.0, "R", "1234567890123456"},
      {0.0001, "G", "0.0001"},
      {0.00001, "G", "1E-05"},
      {-0.0, "G", "0"},
      {12345.678, "G3", "1.23E+04"},
      {12345.678, "g3", "1.23e+04"},
      {std::numeric_limits<double>::max(), "R", "1.7976931348623157E+308"},
      {std::numeric_limits<double>::max(), "G", "1.79769313486232E+308"},
      {std::nan(""), "F2", "NaN"},
      {-std::numeric_limits<double>::infinity(), "G", "-Infinity"},
      {42.0, "", "42"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormatNumber(c.value, c.format), c.expected) << c.format;
}

TEST(NumberText, FloatsUseSevenDigits) {
  EXPECT_EQ(base::ToGeneralText(0.1f), "0.1");
  EXPECT_EQ(base::ToGeneralText(1.0f / 3), "0.3333333");
  EXPECT_EQ(base::ToGeneralText(16777216.0f), "1.677722E+07");
  EXPECT_EQ(base::ToRoundTripText(0.1f), "0.1");
  EXPECT_EQ(base::ToRoundTripText(16777216.0f), "16777216");
  EXPECT_EQ(base::ToRoundTripText(1.0f / 3), "0.33333334");
  EXPECT_EQ(FormatNumber(2.5f, "F0"), "3");
}

TEST(NumberText, IntegerSpecifiers) {
  EXPECT_EQ(FormatNumber(5, "D2"), "05");
  EXPECT_EQ(FormatNumber(-5, "D2"), "-05");
  EXPECT_EQ(FormatNumber(123, "D2"), "123");
  EXPECT_EQ(FormatNumber(-1, "X"), "FFFFFFFF");
  EXPECT_EQ(FormatNumber(int64_t{-1}, "X"), "FFFFFFFFFFFFFFFF");
  EXPECT_EQ(FormatNumber(uint8_t{255}, "X2"), "FF");
  EXPECT_EQ(FormatNumber(255, "x4"), "00ff");
  EXPECT_EQ(FormatNumber(1234567, "N0"), "1,234,567");
  EXPECT_EQ(FormatNumber(1234, "F"), "1234.00");
  EXPECT_EQ(FormatNumber(12345, "G2"), "1.2E+04");
  EXPECT_EQ(FormatNumber(1234, "E"), "1.234000E+003");
  EXPECT_EQ(FormatNumber(INT64_MIN, "G"), "-9223372036854775808");
  EXPECT_EQ(FormatNumber(UINT64_MAX, "N0"), "18,446,744,073,709,551,615");
}

TEST(NumberText, CustomPatterns) {
  struct Case {
    double value;
    const char* format;
    const char* expected;
  };
  const Case cases[] = {
      {1234.5, "#,##0", "1,235"},
      {0.5, "0", "1"},
      {2.5, "0", "3"},
      {3.14159, "0.00", "3.14"},
      {-0.001, "0.00", "0.00"},
      {5, "000", "005"},
      {1234567, "#,#", "1,234,567"},
      {1234567, "#,##0,,", "1"},
      {0.256, "0%", "26%"},
      {12345, "0.00E+00", "1.23E+04"},
      {0.00012345, "0.0e0", "1.2e-4"},
      {-12, "0;(0)", "(12)"},
      {0, "0;(0);zero", "zero"},
      {-0.0001, "0.0;(0.0);zero", "zero"},  // rounds to zero: the zero section
      {1.0, "0.##", "1"},
      {1.234, "0.##", "1.23"},
      {0, "#", ""},
      {123.456, "00000.0", "00123.5"},
      {5, "'x'0", "x5"},
      {5, "\\#0", "#5"},
      {1e20, "0", "100000000000000000000"},
      {-5, "0", "-5"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormatNumber(c.value, c.format), c.expected) << c.format;
  EXPECT_EQ(FormatNumber(1234567, "#,##0.00"), "1,234,567.00");
  EXPECT_EQ(FormatNumber(-42, "00000"), "-00042");
}

TEST(NumberText, MalformedSpecifiersThrow) {
  for (const char* format : {"Z", "D", "X", "C", "R1x"}) {
    if (std::string_view(format) == "R1x") continue;  // a custom pattern, not an error
    EXPECT_THROW(FormatNumber(1.5, format), base::FormatError) << format;
  }
  EXPECT_THROW(FormatNumber(1, "R"), base::FormatError);
  EXPECT_THROW(FormatNumber(1, "Q3"), base::FormatError);
  // Longer than a letter and two digits: a custom pattern (of literal letters and digits).
  EXPECT_EQ(FormatNumber(7, "F100"), "F107");
}

TEST(NumberText, ParsingWithStyles) {
  struct Case {
    const char* text;
    NumberStyles styles;
    std::optional<double> expected;
  };
  const Case cases[] = {
      {" 1,234.5 ", NumberStyles::Any, 1234.5},
      {"(12)", NumberStyles::Any, -12},
      {"12-", NumberStyles::Any, -12},
      {"+12", NumberStyles::Any, 12},
      {"1e3", NumberStyles::Float, 1000},
      {"1E-2", NumberStyles::Float, 0.01},
      {"1,2", NumberStyles::Any, 12},
      {"\xC2\xA4"
       "5",
       NumberStyles::Any, 5},
      {".5", NumberStyles::Float, 0.5},
      {"5.", NumberStyles::Float, 5},
      {"1e", NumberStyles::Float, std::nullopt},
      {".", NumberStyles::Float, std::nullopt},
      {"abc", NumberStyles::Any, std::nullopt},
      {"", NumberStyles::Any, std::nullopt},
      {"   ", NumberStyles::Any, std::nullopt},
      {"- 5", NumberStyles::Any, std::nullopt},
      {"+-5", NumberStyles::Any, std::nullopt},
      {"(5", NumberStyles::Any, std::nullopt},
      {"5)", NumberStyles::Any, std::nullopt},
      {",5", NumberStyles::Any, std::nullopt},
      {"1,000", NumberStyles::Float, std::nullopt},
      {"12 ", NumberStyles::None, std::nullopt},
      {"1\xC2\xA0", NumberStyles::Any, std::nullopt},  // no-break space is not white space here
      {"1e400", NumberStyles::Float, std::nullopt},
      {"1e-400", NumberStyles::Float, 0.0},
      {"0.000000000000000000000000000001e30", NumberStyles::Float, 1.0},
  };
  for (const Case& c : cases) {
    std::optional<double> value = base::ParseDouble(c.text, c.styles);
    EXPECT_EQ(value.has_value(), c.expected.has_value()) << "'" << c.text << "'";
    if (value && c.expected) {
      EXPECT_EQ(*value, *c.expected) << c.text;
    }
  }
  EXPECT_TRUE(std::isnan(*base::ParseDouble("NaN")));
  EXPECT_EQ(*base::ParseDouble(" -Infinity "), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(*base::ParseDouble("1,000"), 1000);  // the default styles allow groups
  // More digits than a double holds still round correctly.
  EXPECT_EQ(*base::ParseDouble("0." + std::string(900, '3')), 1.0 / 3);
  EXPECT_EQ(*base::ParseDouble("1" + std::string(850, '0') + "1e-851"), 1.0);
  EXPECT_TRUE(std::signbit(*base::ParseDouble("-0")));  // reads back the round-trip text of -0.0
  EXPECT_FALSE(base::ParseFloat("1e39"));
  EXPECT_EQ(*base::ParseFloat("0.1"), 0.1f);
}

TEST(NumberText, IntegerParsing) {
  EXPECT_EQ(base::ParseInt32(" 12 "), 12);
  EXPECT_EQ(base::ParseInt32("-2147483648"), INT32_MIN);
  EXPECT_FALSE(base::ParseInt32("2147483648"));
  EXPECT_FALSE(base::ParseInt32("1.5", NumberStyles::Any));
  EXPECT_EQ(base::ParseInt32("1.0", NumberStyles::Any), 1);
  EXPECT_EQ(base::ParseInt32("1e3", NumberStyles::Any), 1000);
  EXPECT_FALSE(base::ParseInt32("1.0"));
  EXPECT_FALSE(base::ParseInt32("1,000"));
  EXPECT_EQ(base::ParseInt32("-0"), 0);
  EXPECT_EQ(base::ParseInt64("9223372036854775807"), INT64_MAX);
  EXPECT_EQ(base::ParseInt64("-9223372036854775808"), INT64_MIN);
  EXPECT_FALSE(base::ParseInt64("9223372036854775808"));
  EXPECT_FALSE(base::ParseInt64("99999999999999999999999"));
  EXPECT_EQ(base::ParseInt32("1F", NumberStyles::HexNumber), 31);
  EXPECT_EQ(base::ParseInt32("FFFFFFFF", NumberStyles::HexNumber), -1);
  EXPECT_FALSE(base::ParseInt32("1FFFFFFFF", NumberStyles::HexNumber));
  EXPECT_FALSE(base::ParseInt32("0x1F", NumberStyles::HexNumber));
}

TEST(NumberText, RoundTripTextReadsBackExactly) {
  base::Random random(11);
  for (int i = 0; i < 2000; ++i) {
    uint64_t bits = random.NextBits();
    double value;
    std::memcpy(&value, &bits, sizeof value);
    if (!std::isfinite(value)) continue;
    std::optional<double> back = base::ParseDouble(base::ToRoundTripText(value));
    ASSERT_TRUE(back) << base::ToRoundTripText(value);
    EXPECT_EQ(*back, value) << base::ToRoundTripText(value);
  }
}

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
  const std::pair<double, double> cases[] = {{0.5, 0},  {1.5, 2},   {2.5, 2},  {3.5, 4},
                                             {-0.5, 0}, {-1.5, -2}, {2.49, 2}, {-2.51, -3}};
  for (auto [value, expected] : cases)
    EXPECT_EQ(base::RoundHalfEven(value), expected) << value;
  EXPECT_EQ(base::RoundHalfEven(2.675, 2), 2.68);  // the product 267.5 is exact, then even
  EXPECT_EQ(base::RoundHalfEven(1.125, 2), 1.12);
  EXPECT_EQ(base::RoundToInt(2.5), 2);
  EXPECT_EQ(base::RoundToInt(1e20), INT32_MAX);
  EXPECT_EQ(base::RoundToInt(std::nan("")), 0);
}

}  // namespace
