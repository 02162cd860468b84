#include "base/Text.h"

#include <gtest/gtest.h>

#include "base/CaseMap.h"
#include "base/Regex.h"
#include "base/Utf16.h"

namespace {

const char* const kEmoji = "\xF0\x9F\x98\x80";  // U+1F600, two UTF-16 units

TEST(Utf16, LengthsAndSubstringsNeverSplitAPair) {
  const std::string text = std::string("a") + kEmoji + "b";  // units: a, hi, lo, b
  EXPECT_EQ(base::Utf16Length(text), 4u);
  EXPECT_EQ(base::Utf16Length("\xC3\xA9t\xC3\xA9"), 3u);
  EXPECT_EQ(base::ToUtf16(text).size(), 4u);
  EXPECT_EQ(base::ToUtf8(base::ToUtf16(text)), text);
  struct Case {
    size_t start, length;
    std::string expected;
  };
  const Case cases[] = {
      {0, 1, "a"},
      {0, 2, "a"},  // the end falls inside the pair: before it
      {0, 3, "a" + std::string(kEmoji)},
      {2, 2, kEmoji + std::string("b")},  // the start falls inside the pair: before it
      {3, 10, "b"},
      {9, 1, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(base::Utf16Substring(text, c.start, c.length), c.expected)
        << c.start << "," << c.length;
  }
  EXPECT_EQ(base::Utf16Substring(text, 1), kEmoji + std::string("b"));
}

TEST(Utf16, MalformedInputBecomesReplacementCharacters) {
  EXPECT_FALSE(base::IsValidUtf8("\xC3"));
  EXPECT_FALSE(base::IsValidUtf8("\xED\xA0\x80"));  // an encoded surrogate
  EXPECT_FALSE(base::IsValidUtf8("\xC0\xAF"));      // overlong
  EXPECT_TRUE(base::IsValidUtf8("\xEF\xBF\xBD ok"));
  EXPECT_EQ(base::ToUtf16("a\xFF"
                          "b"),
            u"a\uFFFDb");
  EXPECT_EQ(base::ToUtf8(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
  EXPECT_EQ(base::Utf16Length("\xF0\x9F\x98"), 3u);  // a cut-off character: one per byte
}

TEST(Text, TrimUsesTheUnicodeWhiteSpaceSet) {
  EXPECT_EQ(base::Trim(" \t\r\n x y \xC2\xA0\xE3\x80\x80"), "x y");
  EXPECT_EQ(base::Trim("\xE2\x80\x8Bx"), "\xE2\x80\x8Bx");  // U+200B is not white space
  EXPECT_EQ(base::TrimStart("  x  "), "x  ");
  EXPECT_EQ(base::TrimEnd("  x  "), "  x");
  EXPECT_EQ(base::Trim("   "), "");
  EXPECT_EQ(base::Trim("007", "0"), "7");
  EXPECT_EQ(base::TrimStart("000", "0"), "");
  EXPECT_EQ(base::Trim("\xC3\xA9x\xC3\xA9", "\xC3\xA9"), "x");
}

TEST(Text, SplitKeepsEmptyPieces) {
  using V = std::vector<std::string>;
  EXPECT_EQ(base::Split("a,,b,", ','), (V{"a", "", "b", ""}));
  EXPECT_EQ(base::Split("", ','), (V{""}));
  EXPECT_EQ(base::Split("a--b", "--"), (V{"a", "b"}));
  EXPECT_EQ(base::Split("ab", ""), (V{"ab"}));
  EXPECT_EQ(base::SplitAny("a;b,c", ",;"), (V{"a", "b", "c"}));
  EXPECT_EQ(base::Join("&", {"a=1", "b=2"}), "a=1&b=2");
  EXPECT_EQ(base::Replace("aaa", "aa", "b"), "ba");
  EXPECT_EQ(base::Replace("abc", "", "x"), "abc");
  EXPECT_TRUE(base::StartsWith("Resources/x", "Resources/"));
  EXPECT_TRUE(base::EndsWith("a.json", ".json"));
  EXPECT_TRUE(base::Contains("abc", "bc"));
  EXPECT_FALSE(base::Contains("abc", "C"));
}

TEST(CaseMap, CulturesAndTheTurkishI) {
  struct Case {
    const char* culture;
    const char* upper;  // of "iı"
    const char* lower;  // of "Iİ"
  };
  const Case cases[] = {
      {"tr-TR", "\xC4\xB0I", "\xC4\xB1i"},
      {"az", "\xC4\xB0I", "\xC4\xB1i"},
      {"en-US", "II", "ii"},
      {"", "I\xC4\xB1", "i\xC4\xB0"},  // invariant leaves the dotless and dotted forms
  };
  for (const Case& c : cases) {
    EXPECT_EQ(base::ToUpper("i\xC4\xB1", c.culture), c.upper) << c.culture;
    EXPECT_EQ(base::ToLower("I\xC4\xB0", c.culture), c.lower) << c.culture;
  }
  EXPECT_EQ(base::ToUpperInvariant("stra\xC3\x9F"
                                   "e \xC3\xA9t\xC3\xA9"),
            "STRA\xC3\x9F"
            "E \xC3\x89T\xC3\x89");
  EXPECT_EQ(base::ToLowerInvariant("\xCE\xA3\xCE\xA3"), "\xCF\x83\xCF\x83");  // no final-sigma rule
  EXPECT_EQ(base::ToTitleCase("hELLO wORLD", "en"), "Hello World");
  EXPECT_EQ(base::ToTitleCase("istanbul", "tr"), "\xC4\xB0stanbul");
  // A culture that does not parse whole falls back to the root rules; Dutch titles "ij" as one
  // letter; a malformed byte becomes U+FFFD, a word boundary of its own.
  EXPECT_EQ(base::ToTitleCase("istanbul", "tr-TR!x"), "Istanbul");
  EXPECT_EQ(base::ToTitleCase("a\xFF"
                              "b ijssel",
                              "nl"),
            "A\xEF\xBF\xBD"
            "B IJssel");
  EXPECT_EQ(base::ToTitleCase("", ""), "");
}

TEST(Regex, UnicodeClassesAnchorsAndReplacement) {
  const base::Regex wordStart("\\b\\w");
  auto upper = [](const base::RegexMatch& m) { return base::ToUpperInvariant(m.value); };
  EXPECT_EQ(wordStart.Replace("it's a tEST", upper), "It'S A TEST");
  EXPECT_EQ(wordStart.Replace("\xC3\xA9t\xC3\xA9 \xC3\xA0", upper), "\xC3\x89t\xC3\xA9 \xC3\x80");

  const base::Regex email("^[\\w-]+@[\\w-]+\\.(com|net|org|edu|mil|tv|biz|info)$");
  EXPECT_TRUE(email.IsMatch("a-b@x.com"));
  EXPECT_TRUE(email.IsMatch("a@x.com\n"));  // $ also matches before a final line feed
  EXPECT_FALSE(email.IsMatch("a@x.com\n\n"));
  EXPECT_FALSE(email.IsMatch("a@x.y.com"));
  EXPECT_FALSE(email.IsMatch("a@x.com\r"));

  const base::Regex tag("<([^<]*)>");
  std::vector<base::RegexMatch> all = tag.Matches("x<a>y<\xC3\xA9>");
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[1].index, 5u);  // byte offsets
  EXPECT_EQ(all[1].groups[1].value, "\xC3\xA9");
  EXPECT_EQ(tag.Replace("<a><b>", "[$1$$]"), "[a$][b$]");
  EXPECT_EQ(base::Regex("(?<w>\\d+)").Replace("a12", "${w}-$0-$9"), "a12-12-$9");
  EXPECT_EQ(base::Regex("x*").Replace("ab", "-"), "-a-b-");
  EXPECT_FALSE(base::Regex("q").Match("abc").success);
  EXPECT_TRUE(base::Regex("ABC", base::RegexOptions::IgnoreCase).IsMatch("xabcx"));
  EXPECT_FALSE(base::Regex::TryCreate("(unclosed"));
  EXPECT_THROW(base::Regex("[z-a]"), std::invalid_argument);
}

}  // namespace
