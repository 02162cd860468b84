/*
 * Covers text casing that follows the device language and the sorting of key-value pairs before
 * they are joined into a query string. The fixture pins the language to en-US, since both casing
 * and text order depend on it, and clears the override after each test. The Turkish test replaces
 * the override in its own body and relies on the same cleanup.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "framework/extensions/CustomExtensions_Values.h"
#include "platform/Device.h"

namespace TesselFramework {
namespace {

namespace CE = CustomExtensions;

class TextExtensionsTest : public ::testing::Test {
 protected:
  // A failed assertion in SetUp keeps the test body from running under an unexpected language.
  void SetUp() override { ASSERT_TRUE(platform::Device::SetLanguageOverride("en-US")); }
  void TearDown() override { platform::Device::ClearLanguageOverride(); }
};

TEST_F(TextExtensionsTest, CaseHelpers) {
  struct Case {
    const char* text;
    const char *first, *onlyFirst, *allWords, *any;
  };
  for (const Case& c : {
           Case{"", "", "", "", ""},
           Case{"hELLO wORLD", "HELLO wORLD", "Hello world", "Hello World", "HELLO WORLD"},
           Case{"a  b", "A  b", "A  b", "A  B", "A  B"},
           Case{"it's a tEST", "It's a tEST", "It's a test", "It's A Test", "It'S A TEST"},
           Case{"x\ty z ", "X\ty z ", "X\ty z ", "X\ty Z ", "X\tY Z "},
           Case{"élan vital", "Élan vital", "Élan vital", "Élan Vital", "Élan Vital"},
           Case{"😀ab cD", "😀ab cD", "😀ab cd", "😀ab Cd", "😀Ab CD"},
       }) {
    EXPECT_EQ(CE::FirstToUpper(c.text), c.first) << c.text;
    // Unlike FirstToUpper, this one also lowers the rest: "hELLO wORLD" becomes "Hello world".
    EXPECT_EQ(CE::OnlyFirstToUpper(c.text), c.onlyFirst) << c.text;
    // Only spaces separate words here, so the y after a tab stays small; other letters in a word
    // are lowered.
    EXPECT_EQ(CE::AllWordFirstToUpper(c.text), c.allWords) << c.text;
    // Any non-letter starts a new word, even an apostrophe or an emoji ("It'S"), and capitals
    // already there are kept.
    EXPECT_EQ(CE::CapitalFirstAny(c.text), c.any) << c.text;
  }
}

TEST_F(TextExtensionsTest, CaseHelpersFollowTheDeviceCulture) {
  ASSERT_TRUE(platform::Device::SetLanguageOverride("tr-TR"));
  // Turkish pairs the dotted small i with a dotted capital, so a fixed English mapping would fail
  // here.
  EXPECT_EQ(CE::FirstToUpper("istanbul"), "İstanbul");
  EXPECT_EQ(CE::OnlyFirstToUpper("iSTANBUL"), "İstanbul");
  EXPECT_EQ(CE::AllWordFirstToUpper("izmir IRMAK"), "İzmir Irmak");
  EXPECT_EQ(CE::CapitalFirstAny("iki is"), "İki İs");
}

TEST_F(TextExtensionsTest, SortDictionaryUsesCultureOrderForTexts) {
  std::vector<std::pair<std::string, std::string>> query{
      {"timestamp", "1"}, {"app_ver", "2"}, {"language", "3"}};
  auto ascending = CE::SortDictionary(query, false);
  EXPECT_EQ(CE::AppendUrlStr(ascending), "app_ver=2&language=3&timestamp=1");
  EXPECT_EQ(CE::AppendUrlStr(CE::SortDictionary(query, true)), "timestamp=1&language=3&app_ver=2");
  // Sorting returns a new sequence; the caller's order is kept.
  EXPECT_EQ(CE::AppendUrlStr(query), "timestamp=1&app_ver=2&language=3");  // input unchanged

  // Culture order, not character codes: case and punctuation weigh less than letters.
  std::vector<std::pair<std::string, int>> humps{
      {"appVer", 1}, {"appid", 2}, {"app_ver", 3}, {"Zeta", 4}, {"alpha", 5}};
  // The underscore sorts before letters, putting app_ver first; i comes before V regardless of
  // case, so appid precedes appVer. By character codes Zeta would lead the list.
  EXPECT_EQ(CE::AppendUrlStr(CE::SortDictionary(humps, false)),
            "alpha=5&app_ver=3&appid=2&appVer=1&Zeta=4");

  std::vector<std::pair<int, int>> numbers{{10, 0}, {9, 1}, {-1, 2}};
  // Integer keys compare as numbers; as text, 10 would come before 9.
  EXPECT_EQ(CE::AppendUrlStr(CE::SortDictionary(numbers, false)), "-1=2&9=1&10=0");
}

}  // namespace
}  // namespace TesselFramework
