// The dictionary dialog's pages and texts.
#include <gtest/gtest.h>

#include "puzzle/screen/DictionaryPages.h"

namespace {

using MainGame::DictionaryPages;
using MainGame::WordDefinitions;

const std::vector<std::string> kWords = {"CAT", "DOG", "BIRD"};
// Found in the opposite order to kWords, so a list built in found order would read DOG, CAT and
// fail.
const std::vector<std::string> kFound = {"DOG", "CAT"};

TEST(DictionaryPagesTest, ListedWordsPageInListOrder) {
  DictionaryPages p;
  // BIRD is not found and drops out, so the count is out of 2; DOG is the last of the two, hence
  // no right arrow.
  p.Open(1, "DOG", kWords, kFound, {});
  EXPECT_EQ(p.list(), (std::vector<std::string>{"CAT", "DOG"}));
  EXPECT_EQ(p.CountText(), "2/2");
  EXPECT_TRUE(p.LeftShown());
  EXPECT_FALSE(p.RightShown());
  p.Page(-1);
  EXPECT_EQ(p.word(), "CAT");
  EXPECT_EQ(p.CountText(), "1/2");
  EXPECT_FALSE(p.LeftShown());
  p.Page(-1);  // before the first: unchanged
  EXPECT_EQ(p.word(), "CAT");
}

TEST(DictionaryPagesTest, AWordOutsideTheListCountsZero) {
  DictionaryPages p;
  p.Open(1, "EMU", kWords, kFound, {});
  EXPECT_EQ(p.CountText(), "0/2");
  EXPECT_FALSE(p.CountShown());  // no "0/2" on screen
  EXPECT_TRUE(p.LeftShown());
  EXPECT_TRUE(p.RightShown());
  // Outside the list the position is 0: a step back has nowhere to go, while a step forward lands
  // on the first entry.
  p.Page(-1);
  EXPECT_EQ(p.word(), "EMU");
  p.Page(+1);
  EXPECT_EQ(p.word(), "CAT");
  EXPECT_TRUE(p.CountShown());
}

TEST(DictionaryPagesTest, BonusWordsAndOtherScenes) {
  DictionaryPages p;
  p.Open(2, "ACT", kWords, kFound, {"ACT"});
  EXPECT_EQ(p.CountText(), "1/1");
  EXPECT_FALSE(p.LeftShown());
  EXPECT_FALSE(p.RightShown());
  p.Open(7, "CAT", kWords, kFound, {"X", "Y"});  // keeps the list it had
  EXPECT_EQ(p.list(), (std::vector<std::string>{"ACT"}));
  // CAT is outside the kept list, yet this step does not land on ACT, unlike EMU's step forward in
  // scene 1.
  p.Page(1);
  EXPECT_EQ(p.word(), "CAT");
}

TEST(DictionaryPagesTest, WordTitleAndDefinitions) {
  // The verb's empty text is skipped without using up a number, so the adjective becomes 2.
  WordDefinitions info{"gato", 1, {{"n", "a cat"}, {"v", ""}, {"adj", "feline"}}};
  EXPECT_EQ(DictionaryPages::WordTitle("gato", &info), "gato(m.)");
  info.existGender = 0;
  EXPECT_EQ(DictionaryPages::WordTitle("gata", &info), "gata(f.)");
  info.existGender = 2;
  EXPECT_EQ(DictionaryPages::WordTitle("cat", &info), "cat");
  EXPECT_EQ(DictionaryPages::WordTitle("cat", nullptr), "cat");
  EXPECT_EQ(DictionaryPages::DefinitionText(info), "1.(n) a cat\r\n\r\n2.(adj) feline\r\n\r\n");
}

}  // namespace
