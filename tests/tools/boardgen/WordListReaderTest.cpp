/*
 * Feeds short word lists to the reader from a string and checks the levels it returns: the words,
 * the source line and text, and the warnings. One test covers the byte order mark and the
 * splitting of lines, the other the words that a board cannot show as written. Problems judges a
 * single word, and the warnings of a level carry the same messages.
 */
#include "tools/boardgen/WordListReader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using tools::WordListReader;
using Words = std::vector<std::string>;

// One Level object is reused for all calls, so the exact word lists below also show that Next
// leaves nothing over from the level before.
std::vector<WordListReader::Level> ReadAll(const std::string& text) {
  std::istringstream in(text);
  WordListReader reader(in);
  std::vector<WordListReader::Level> levels;
  WordListReader::Level level;
  while (reader.Next(level))
    levels.push_back(level);
  return levels;
}

TEST(WordListReaderTest, ALeadingByteOrderMarkIsNotPartOfTheFirstWord) {
  // The literal is split because a hex escape takes in every hex digit after it, and the C and A
  // of CAT are hex digits.
  const auto levels = ReadAll(
      "\xEF\xBB\xBF"
      "CAT, DOG\n\nBIRD,,FISH \r\n");
  ASSERT_EQ(levels.size(), 2u);
  EXPECT_EQ(levels[0].words, (Words{"CAT", "DOG"}));
  EXPECT_EQ(levels[0].line, 1);
  EXPECT_EQ(levels[0].text, "CAT, DOG");
  EXPECT_TRUE(levels[0].warnings.empty());
  EXPECT_EQ(levels[1].words, (Words{"BIRD", "FISH"}));
  EXPECT_EQ(levels[1].line, 3);
  // Only at the very start: a mark inside the text is a character of the word.
  const auto later = ReadAll(
      "CAT\n\xEF\xBB\xBF"
      "DOG\n");
  ASSERT_EQ(later.size(), 2u);
  EXPECT_EQ(later[1].words, (Words{"\xEF\xBB\xBF"
                                   "DOG"}));
}

TEST(WordListReaderTest, WordsABoardCannotShowAsWrittenAreReported) {
  struct Case {
    const char* word;
    Words problems;
  };
  // A word can have two problems, with the combining mark named before the missing normal form.
  const Case cases[] = {
      {"CAT", {}},
      {"\xC3\x89T\xC3\x89", {}},  // ÉTÉ, composed
      {"\xC4\xB0PEK", {}},        // İPEK
      {"ICE CREAM", {"word \"ICE CREAM\" has a space"}},
      {"NO\xC2\xA0WAY", {"word \"NO\xC2\xA0WAY\" has a space"}},  // a no-break space
      {"E\xCC\x81T\xC3\x89",                                      // E + combining acute
       {"word \"E\xCC\x81T\xC3\x89\" has a combining mark",
        "word \"E\xCC\x81T\xC3\x89\" is not in NFC"}},
      {"G\xCC\x83O",  // G + combining tilde: no composed letter, so already in NFC
       {"word \"G\xCC\x83O\" has a combining mark"}},
      {"\xE2\x84\xAB", {"word \"\xE2\x84\xAB\" is not in NFC"}},  // the angstrom sign
  };
  for (const Case& c : cases)
    EXPECT_EQ(WordListReader::Problems(c.word), c.problems) << c.word;

  const auto levels = ReadAll("CAT,ICE CREAM,DOG\n");
  ASSERT_EQ(levels.size(), 1u);
  EXPECT_EQ(levels[0].words, (Words{"CAT", "ICE CREAM", "DOG"})) << "reported, not dropped";
  EXPECT_EQ(levels[0].warnings, (Words{"word \"ICE CREAM\" has a space"}));
}

}  // namespace
