/*
 * Checks the CustomExtensions helpers for number text, containers, shuffling, random picks and URL
 * text by calling them directly and comparing the result or the exception type. Tests that draw
 * random numbers first install a seeded base::Random through a ScopedGlobalRandom, which must stay
 * alive for the whole test body so that the draws repeat from run to run.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/DebugLog.h"
#include "base/Random.h"
#include "framework/extensions/CustomExtensions_Values.h"

namespace TesselFramework {
namespace {

namespace CE = CustomExtensions;

TEST(NumToString, AbbreviatesWithCommaAndSuffix) {
  struct Case {
    const char* digits;
    const char* text;
  };
  // The dropped digits round the kept part: 1234567 becomes 1,235K and 9999999 carries over to
  // 10,000K. Eight digits still use K, while nine move on to M.
  for (const Case& c :
       {Case{"999", "999"}, Case{"1000", "1,000"}, Case{"123456", "123,456"},
        Case{"1000000", "1,000K"}, Case{"1234567", "1,235K"}, Case{"12345678", "12,346K"},
        Case{"9999999", "10,000K"}, Case{"123456789", "123M"}, Case{"999999999", "1,000M"},
        Case{"2147483647", "2,147M"}, Case{"1234567890123", "1,235B"},
        Case{"12345678901234567890123456789", "12,346ad"}, Case{"", ""}}) {
    EXPECT_EQ(CE::NumToString(c.digits), c.text) << c.digits;
  }
  // A stray letter and an overlong number raise different exception types. The table above accepts
  // 29 digits; 30 are out of range.
  EXPECT_THROW(CE::NumToString("12x4567"), std::invalid_argument);
  EXPECT_THROW(CE::NumToString(std::string(30, '1')), std::out_of_range);
}

TEST(CustomExtensions, RemapIsLinearAndUnclamped) {
  // 5 lies halfway through 0..10, so the result is 100 + 0.5 * 100. 20 lies at twice the input
  // range and gives 2 instead of stopping at 1.
  EXPECT_FLOAT_EQ(CE::Remap(5, 0, 10, 100, 200), 150);
  EXPECT_FLOAT_EQ(CE::Remap(20, 0, 10, 0, 1), 2);
  EXPECT_TRUE(CE::IsEmpty(U'\0'));
  EXPECT_FALSE(CE::IsEmpty('a'));
}

TEST(CustomExtensions, DictionaryMembers) {
  std::map<std::string, int> dict;
  // The result tells whether the key was already there: false for an insert, true when a value was
  // replaced.
  EXPECT_FALSE(CE::AddAndCover(dict, "a", 1));
  EXPECT_TRUE(CE::AddAndCover(dict, "a", 2));
  EXPECT_EQ(dict.at("a"), 2);
  EXPECT_EQ(CE::TryGetValue(dict, "a"), 2);
  // A missing key gives the value type's default, 0 for an int and null for a shared_ptr.
  EXPECT_EQ(CE::GetValue(dict, "missing"), 0);
  std::map<std::string, std::shared_ptr<int>> refs;
  EXPECT_EQ(CE::GetValue(refs, "none"), nullptr);

  // From here both "a" and "b" hold 2, so the lookup by value has two candidates.
  dict["b"] = 2;
  dict["c"] = 3;
  EXPECT_EQ(CE::GetKey(dict, 2), "b");  // the later of the two equal values
  EXPECT_EQ(CE::GetKey(dict, 9), "");
}

TEST(CustomExtensions, SubArrayAndSwapCheckTheirBounds) {
  const std::vector<int> data{1, 2, 3, 4};
  EXPECT_EQ(CE::SubArray(data, 1, 2), (std::vector<int>{2, 3}));
  // A start equal to the size is allowed when the count is 0. Starting at 3 with a count of 2
  // would end at 5, past the four elements.
  EXPECT_TRUE(CE::SubArray(data, 4, 0).empty());
  EXPECT_THROW(CE::SubArray(data, 3, 2), std::out_of_range);
  EXPECT_THROW(CE::SubArray(data, -1, 1), std::out_of_range);
  std::vector<int> items{1, 2, 3};
  CE::Swap(items, 0, 2);
  EXPECT_EQ(items, (std::vector<int>{3, 2, 1}));
  EXPECT_THROW(CE::Swap(items, 0, 3), std::out_of_range);
}

TEST(SortRandom, ArrayFormNeverLeavesAnElementInPlace) {
  base::ScopedGlobalRandom fixed(std::make_shared<base::Random>(11));
  for (int round = 0; round < 200; ++round) {
    std::array<int, 2> pair{1, 2};
    // Two elements have just one arrangement in which neither stays put, so the swap is certain in
    // every round.
    EXPECT_EQ(CE::SortRandom(pair), (std::array<int, 2>{2, 1}));
    // Each value equals its index at the start, so the shuffled vector can be read as a
    // permutation.
    std::vector<int> items{0, 1, 2, 3, 4, 5};
    CE::SortRandom(std::span<int>(items));
    for (int i = 0; i < 6; ++i)
      ASSERT_NE(items[i], i);
    // A single cycle: following the permutation from 0 visits every element.
    int steps = 0;
    // A full cycle over six elements passes five non-zero values before 0 returns. A short cycle
    // such as 0 to 1 to 0 would stop after one step.
    for (int at = items[0]; at != 0; at = items[at])
      ++steps;
    EXPECT_EQ(steps, 5);
  }
}

TEST(SortRandom, ListFormKeepsOrdersPossible) {
  base::ScopedGlobalRandom fixed(std::make_shared<base::Random>(5));
  // An even shuffle keeps the order in about half of the 400 rounds, near 200. The bounds lie 50
  // away, five standard deviations of 10.
  int kept = 0;
  for (int round = 0; round < 400; ++round) {
    std::vector<int> pair{1, 2};
    CE::SortRandom(pair);
    kept += pair[0] == 1;
  }
  EXPECT_GT(kept, 150);
  EXPECT_LT(kept, 250);
}

TEST(GetRandomChilds, PicksDistinctElementsAndRefusesTooMany) {
  base::ScopedGlobalRandom fixed(std::make_shared<base::Random>(3));
  const std::vector<int> list{1, 2, 3, 4, 5};
  auto picked = CE::GetRandomChilds(list, 3);
  EXPECT_EQ(picked.size(), 3u);
  // A set drops duplicates, so a size of 3 proves that the picks differ.
  EXPECT_EQ(std::set<int>(picked.begin(), picked.end()).size(), 3u);
  EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_THROW(CE::GetRandomChilds(list, 6), std::out_of_range);

  // Array form: with two elements and a count of 1, the element at index 0 is never picked.
  const std::array<int, 2> array{7, 8};
  for (int round = 0; round < 50; ++round) {
    auto one = CE::GetRandomChilds(std::span<const int>(array), 1);
    ASSERT_EQ(one, (std::vector<int>{8}));
  }
  EXPECT_THROW(CE::GetRandomChilds(std::span<const int>(array), 3), std::out_of_range);
}

}  // namespace
}  // namespace TesselFramework

namespace TesselFramework {
namespace {

namespace CE = CustomExtensions;

TEST(CustomExtensions, StrToDoubleAcceptsEveryNumberStyle) {
  struct Case {
    const char* text;
    double value;
  };
  // A trailing minus and a pair of brackets both mean a negative number. Text that is no number,
  // such as "1.2.3", gives 0 rather than an exception.
  for (const Case& c :
       {Case{" 1,234.5 ", 1234.5}, Case{"-12", -12}, Case{"12-", -12}, Case{"(3.5)", -3.5},
        Case{"1e3", 1000}, Case{"+0.25", 0.25}, Case{"abc", 0}, Case{"", 0}, Case{"1.2.3", 0}}) {
    EXPECT_EQ(CE::StrToDouble(c.text), c.value) << c.text;
  }
  EXPECT_EQ(CE::DoubleToStr(1234.5), "1234.5");
  // The sum is slightly above 0.3 as a double, and the text must not show that tail. 12.0625 is
  // exact in binary, so its round trip can be compared with ==.
  EXPECT_EQ(CE::DoubleToStr(0.1 + 0.2), "0.3");
  EXPECT_EQ(CE::StrToDouble(CE::DoubleToStr(12.0625)), 12.0625);
}

TEST(CustomExtensions, TrimHeadCharNeedsASingleCharacter) {
  EXPECT_EQ(CE::TrimHeadChar("007", "0"), "7");
  EXPECT_EQ(CE::TrimHeadChar("000", "0"), "");
  EXPECT_EQ(CE::TrimHeadChar("", "0"), "");
  EXPECT_EQ(CE::TrimHeadChar("0007", "00"), "0007");
  // "é" takes two bytes in UTF-8 but one UTF-16 unit, so it counts as a single character.
  EXPECT_EQ(CE::TrimHeadChar("ééa", "é"), "a");
  EXPECT_EQ(CE::TrimHeadChar("😀😀a", "😀"), "😀😀a");  // two UTF-16 units: never matches
}

TEST(CustomExtensions, UrlTextAndListText) {
  // A vector of pairs keeps the order given here; a map would put app_ver first.
  std::vector<std::pair<std::string, std::string>> query{
      {"timestamp", "1700000000000"}, {"app_ver", "1.0"}, {"language", "en"}};
  EXPECT_EQ(CE::AppendUrlStr(query), "timestamp=1700000000000&app_ver=1.0&language=en");
  std::map<std::string, int> numbers{{"a", 1}, {"b", -2}};
  EXPECT_EQ(CE::AppendUrlStr(numbers), "a=1&b=-2");
  EXPECT_EQ(CE::AppendUrlStr(std::map<std::string, int>{}), "");
  std::vector<std::pair<std::string, const char*>> withNull{{"k", nullptr}};
  EXPECT_EQ(CE::AppendUrlStr(withNull), "k=");

  // The separator follows each element, the last one included.
  EXPECT_EQ(CE::ToStr(std::vector<int>{1, 2}), "List ToString:1,2,");
  EXPECT_EQ(CE::ToStr(std::vector<double>{0.5}, "|"), "List ToString:0.5|");
  const std::array<std::string, 2> words{"a", "b"};
  EXPECT_EQ(CE::ToStr(std::span<const std::string>(words)), "List ToString:a,b,");
}

TEST(CustomExtensions, ProcessFuncRunTimeRunsOnceAndLogs) {
  base::ScopedLogCapture capture;
  int runs = 0;
  CE::ProcessFuncRunTime("load", [&] { ++runs; });
  EXPECT_EQ(runs, 1);
  // The measured time differs from run to run, so only the fixed start of the line is compared.
  EXPECT_TRUE(capture.Contains("load 运行用时 : ")) << capture.Text();
}

}  // namespace
}  // namespace TesselFramework
