/*
 * Checks which finished-level counts allow an interstitial, which cap applies, and how remote text
 * overwrites the rule lists. The count test collects the allowed counts into a set and compares it
 * with the full expected set, so an extra count fails as surely as a missing one. The text tests
 * overwrite lists in one instance and compare them with a second, untouched instance that still
 * holds the built-in table.
 */
#include "flow/game/InterstitialRules.h"

#include <gtest/gtest.h>

#include <set>

namespace MainGame {
namespace {

using Country = InterstitialRules::Country;
using ListKind = InterstitialRules::ListKind;

// The finished-level counts in [1, 40] after which an interstitial may show.
std::set<int32_t> InterLevels(const InterstitialRules& rules, std::optional<Country> country,
                              ListKind kind, int32_t testLevel = 6) {
  std::set<int32_t> levels;
  for (int32_t n = 1; n <= 40; ++n) {
    // Both ends of 1 to 40 are tested, and 40 lies beyond the alternating stretches checked below,
    // so the steady part after them is covered too.
    if (rules.IsInterLevel(country, kind, n, testLevel)) levels.insert(n);
  }
  return levels;
}

// Both ends are included: Range(6, 8) gives 6, 7 and 8.
std::set<int32_t> Range(int32_t from, int32_t to) {
  std::set<int32_t> out;
  for (int32_t n = from; n <= to; ++n)
    out.insert(n);
  return out;
}

TEST(InterstitialRulesTest, TheAlternatingStretchThenEveryLevel) {
  InterstitialRules rules;
  // Brazil (8, 16): 8, 10, 12, 14, 16, then every count from 17; 7 and 9 never.
  std::set<int32_t> brazil{8, 10, 12, 14, 16};
  brazil.merge(Range(17, 40));
  EXPECT_EQ(InterLevels(rules, Country::Brazil, ListKind::Default), brazil);
  EXPECT_FALSE(rules.IsInterLevel(Country::Brazil, ListKind::Default, 7, 6));
  EXPECT_FALSE(rules.IsInterLevel(Country::Brazil, ListKind::Default, 9, 6));
  // Indonesia and the United States (6, 6): every count from 6.
  EXPECT_EQ(InterLevels(rules, Country::Indonesia, ListKind::Default), Range(6, 40));
  EXPECT_EQ(InterLevels(rules, Country::America, ListKind::Default), Range(6, 40));
  // Other countries: from the record's test level on.
  EXPECT_EQ(InterLevels(rules, std::nullopt, ListKind::Default), Range(6, 40));
  EXPECT_EQ(InterLevels(rules, std::nullopt, ListKind::Rules2, 9), Range(9, 40));
  // The group lists: the United States in list 1 is (11, 20).
  std::set<int32_t> us1{11, 13, 15, 17, 19};
  // 20 is missing because it lies nine past 11, an odd distance; from 21 on the stretch is over
  // and parity no longer matters.
  us1.merge(Range(21, 40));
  EXPECT_EQ(InterLevels(rules, Country::America, ListKind::Rules1), us1);
}

TEST(InterstitialRulesTest, CapsAreTheRulesOrFiftyElsewhere) {
  InterstitialRules rules;
  EXPECT_EQ(rules.GetInterCaps(Country::Mexico, ListKind::Default), 50);
  EXPECT_EQ(rules.GetInterCaps(std::nullopt, ListKind::Rules1), 50);
  // Entry 1 of a list is Mexico's, so the changed cap must come back for that country and that
  // list.
  rules.m_InterRules2[1].caps = 70;
  EXPECT_EQ(rules.GetInterCaps(Country::Mexico, ListKind::Rules2), 70);
}

TEST(InterstitialRulesTest, TheRemoteTextOfTheTableReproducesTheTable) {
  const InterstitialRules builtIn;
  InterstitialRules rules;
  // Filler that differs from the built-in rules, so a list the text failed to write would show up
  // in the comparisons below.
  rules.m_DefaultRules.fill({1, 2, 3});
  rules.m_InterRules1.fill({1, 2, 3});
  rules.m_InterRules2.fill({1, 2, 3});
  EXPECT_EQ(rules.ApplyCloudConfig("8_16_50,8_16_50,6_6_50,6_6_50|"
                                   "8_16_50,8_16_50,6_6_50,11_20_50|"
                                   "8_16_50,8_16_50,11_20_50,11_50_50"),
            3);
  EXPECT_EQ(rules.m_DefaultRules, builtIn.m_DefaultRules);
  EXPECT_EQ(rules.m_InterRules1, builtIn.m_InterRules1);
  EXPECT_EQ(rules.m_InterRules2, builtIn.m_InterRules2);
}

TEST(InterstitialRulesTest, MalformedRemoteTextChangesOnlyWhatIsWellFormed) {
  const InterstitialRules builtIn;
  struct Case {
    const char* text;
    InterstitialRules::RuleList expectDefault;
    InterstitialRules::RuleList expectRules1;
  };
  const InterstitialRules::RuleList def = builtIn.m_DefaultRules;
  const InterstitialRules::RuleList one = builtIn.m_InterRules1;
  // Groups are split by a bar, entries by a comma and the numbers of an entry by an underscore.
  // The count of groups is checked first, then the count of entries in each group, then each entry
  // alone.
  const Case cases[] = {
      // Two or four groups: nothing.
      {"1_2_3,1_2_3,1_2_3,1_2_3|||", def, one},
      {"1_2_3,1_2_3,1_2_3,1_2_3|1_2_3,1_2_3,1_2_3,1_2_3", def, one},
      // Empty text: nothing.
      {"", def, one},
      // A group of three entries is skipped, the others apply.
      {"1_2_3,1_2_3,1_2_3|9_9_9,,,|", def, {{{9, 9, 9}, one[1], one[2], one[3]}}},
      // Empty and malformed entries keep their rules.
      {"2_4_30,,x_1_2,7_7||", {{{2, 4, 30}, def[1], def[2], def[3]}}, one},
  };
  for (const Case& c : cases) {
    // A new instance for each case, since rules changed by one text would otherwise remain for the
    // next.
    InterstitialRules rules;
    rules.ApplyCloudConfig(c.text);
    EXPECT_EQ(rules.m_DefaultRules, c.expectDefault) << c.text;
    EXPECT_EQ(rules.m_InterRules1, c.expectRules1) << c.text;
    EXPECT_EQ(rules.m_InterRules2, builtIn.m_InterRules2) << c.text;
  }
}

}  // namespace
}  // namespace MainGame
