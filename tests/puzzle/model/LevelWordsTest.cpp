/*
 * Checks the cleaning of a level's word list: empty entries are filtered out and counted, and
 * repeats are found by comparing words in upper case under a given culture, with the first
 * spelling kept. The duplicate cases also capture the log, so the returned list and the reported
 * line are checked together.
 */
#include "puzzle/model/LevelWords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/DebugLog.h"

namespace {

using Model::LevelWords;
using Words = std::vector<std::string>;

TEST(LevelWordsTest, EmptyWordsAreLeftOut) {
  EXPECT_EQ(LevelWords::WithoutEmpty({"", "CAT"}), (Words{"CAT"}));
  EXPECT_EQ(LevelWords::WithoutEmpty({"CAT", "", "DOG", ""}), (Words{"CAT", "DOG"}));
  EXPECT_EQ(LevelWords::CountEmpty({"CAT", "", "DOG", ""}), 2u);
  EXPECT_EQ(LevelWords::CountEmpty({" "}), 0u) << "a blank is a letter, not an empty word";
}

TEST(LevelWordsTest, DuplicatesCompareInTheLanguagesUpperCase) {
  struct Case {
    Words words;
    const char* culture;
    Words kept;
    const char* line;  // the log line, empty for none
  };
  const Case cases[] = {
      {{"CAT", "DOG"}, "en", {"CAT", "DOG"}, ""},
      {{"CAT", "DOG", "CAT"}, "en", {"CAT", "DOG"}, "CAT"},
      {{"cat", "DOG", "Cat", "dog", "CAT"}, "en", {"cat", "DOG"}, "Cat, dog, CAT"},
      // Turkish: i and İ are one letter, ı and I another.
      {{"\xC4\xB0PEK", "ipek", "IPEK"}, "tr", {"\xC4\xB0PEK", "IPEK"}, "ipek"},
      {{"KIZ", "k\xC4\xB1z", "kiz"}, "tr-TR", {"KIZ", "kiz"}, "k\xC4\xB1z"},
      // Elsewhere i and I are one letter, and İ stays apart.
      {{"\xC4\xB0PEK", "ipek", "IPEK"}, "en", {"\xC4\xB0PEK", "ipek"}, "IPEK"},
  };
  for (const Case& c : cases) {
    // A fresh capture for each case keeps one case's log line out of the next comparison.
    base::ScopedLogCapture capture;
    EXPECT_EQ(LevelWords::DropDuplicates(c.words, c.culture), c.kept) << c.line;
    // An empty line means a list without repeats must log nothing at all.
    const std::string expected =
        *c.line ? std::string("[LevelWords] duplicate words dropped: ") + c.line + "\n" : "";
    EXPECT_EQ(capture.Text(), expected);
  }
  const Words words{"A", "B", "a", "C", "b"};
  // The indexes are those of the later spellings: a at 2 repeats A at 0, and b at 4 repeats B at
  // 1.
  EXPECT_EQ(LevelWords::FindDuplicates(words, ""), (std::vector<size_t>{2, 4}));
  EXPECT_EQ(LevelWords::DuplicateList(words, {2, 4}), "a, b");
}

}  // namespace
