/*
 * Runs Utilities::ParseStringToColor over one table of texts and expected colours, with a fallback
 * that no parsed row can yield, so a refused text is told apart from a parsed one.
 */
#include "framework/extensions/Utilities.h"

#include <gtest/gtest.h>

#include <string>

namespace Utility {
namespace {

TEST(UtilitiesTest, ParseStringToColorReadsHtmlColoursAndFallsBack) {
  const engine::Color fallback{0.25f, 0.5f, 0.75f, 1};
  struct Case {
    std::string text;
    engine::Color expected;
  };
  // Short forms double each hex digit: "#f80" reads as FF, 88, 00, so green is 136 / 255. "#FF80"
  // has four digits and is red, green, blue, alpha.
  const Case cases[] = {
      {"#FF8000", {1, 128 / 255.0f, 0, 1}},
      {"#f80", {1, 136 / 255.0f, 0, 1}},
      {"#F808", {1, 136 / 255.0f, 0, 136 / 255.0f}},
      {"#FF800080", {1, 128 / 255.0f, 0, 128 / 255.0f}},
      {"red", {1, 0, 0, 1}},
      {"White", {1, 1, 1, 1}},
      {"", fallback},
      {"FF8000", fallback},
      {"#FF80", {1, 1, 136 / 255.0f, 0}},
      {"#FF80G0", fallback},
      {"#FF8000F", fallback},
      {"not a colour", fallback},
  };
  for (const Case& c : cases) {
    const engine::Color got = Utilities::ParseStringToColor(c.text, fallback);
    EXPECT_NEAR(got.r, c.expected.r, 1e-6) << c.text;
    EXPECT_NEAR(got.g, c.expected.g, 1e-6) << c.text;
    EXPECT_NEAR(got.b, c.expected.b, 1e-6) << c.text;
    EXPECT_NEAR(got.a, c.expected.a, 1e-6) << c.text;
  }
}

}  // namespace
}  // namespace Utility
