/*
 * Pins the JSON form of boards, level progress and level info. The tests cover both directions:
 * the exact text or member order that is written, and what reading does with null, absent and
 * unknown members. A record filled with sample values goes through text and back, and the second
 * text must equal the first. Renaming or reordering a serialized field of LevelProgress makes
 * these tests fail.
 */
#include <gtest/gtest.h>

#include "base/Json.h"
#include "puzzle/model/LevelInfo.h"
#include "puzzle/model/LevelProgress.h"
#include "tests/puzzle/model/BoardTestUtil.h"
#include "tests/support/JsonSameText.h"

namespace {

using Model::LevelProgress;
using Model::Board::BoardData;

// Names come out in iteration order, so comparing the vector checks the order of the members as
// well as their presence.
std::vector<std::string> Keys(const base::Json& object) {
  std::vector<std::string> keys;
  for (auto it = object.begin(); it != object.end(); ++it)
    keys.push_back(it.key());
  return keys;
}

TEST(LevelProgressJsonTest, BoardWritesEmptyCellsAsNul) {
  const BoardData board = puzzle_test::Picture({"BC", "A."});
  const std::string text = base::ToJson(board);
  EXPECT_EQ(text, R"({"rows":2,"cols":2,"board":[["A","\u0000"],["B","C"]]})");
  const auto back = base::FromJson<BoardData>(text);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->board, board.board);
  // The text form marks the same empty cell with '-', so the two formats cannot be swapped for
  // each other.
  EXPECT_EQ(back->ToString(), "2,2,A:-:B:C");
}

TEST(LevelProgressJsonTest, FreshRecordInFieldOrder) {
  const base::Json json = base::ToJsonValue(LevelProgress{});
  EXPECT_EQ(Keys(json), (std::vector<std::string>{"level",
                                                  "topic",
                                                  "words",
                                                  "findWords",
                                                  "findExtraWords",
                                                  "tileHints",
                                                  "tipsWords",
                                                  "board",
                                                  "lightningTiles",
                                                  "startFreeDegree",
                                                  "totalFreeDegree",
                                                  "shuffleCount",
                                                  "searchCount",
                                                  "hintCount",
                                                  "tipCount",
                                                  "startVerticalWords",
                                                  "startHorizontalWords",
                                                  "startForwardWords",
                                                  "startReverseWords",
                                                  "comboMax",
                                                  "isDc",
                                                  "dcDate",
                                                  "topicWords",
                                                  "titleWord",
                                                  "showedFreeSearch",
                                                  "stampTicket",
                                                  "stampTickets",
                                                  "beeWords",
                                                  "wordLineObjs"}));
  // The combo counter starts at 1, so a fresh record differs from one filled with zeros.
  EXPECT_EQ(json["comboMax"], 1);
  // Optional members without a value are written as null and not left out, which keeps the key
  // list above the same for each record.
  EXPECT_TRUE(json["board"].is_null());
  EXPECT_TRUE(json["stampTicket"].is_null());
  // An empty map still has to be an object, not null or an array.
  EXPECT_TRUE(json["tileHints"].is_object());
}

TEST(LevelProgressJsonTest, RoundTrip) {
  LevelProgress progress;
  progress.level = 31;
  progress.topic = "Kitchen";
  // The last word starts with a letter outside ASCII, so the round trip covers escaping or
  // encoding of such letters too.
  progress.words = {"PAN", "POT", "\u00C9PICE"};
  progress.findWords = {"POT"};
  progress.findExtraWords = {"TOP"};
  progress.tileHints = {{"PAN", 1}};
  progress.tipsWords = {"PAN"};
  // The empty cells beside the column send NUL characters through the round trip as well.
  progress.board = puzzle_test::Picture({"N..", "A..", "PAN"});
  progress.lightningTiles = {{"PAN", 2}};
  progress.startFreeDegree = 2;
  progress.totalFreeDegree = 5;
  progress.shuffleCount = 1;
  progress.comboMax = 3;
  progress.isDc = true;
  progress.dcDate = base::DateTime(2026, 3, 9);
  progress.topicWords = {"COOK"};
  progress.titleWord = "FOOD";
  progress.showedFreeSearch = true;
  progress.stampTicket = MainGame::WordLineObjData{0, "PAN", 2};
  progress.stampTickets = {{0, "PAN", 2}};
  progress.beeWords = {"POT"};
  progress.wordLineObjs = {{4, "PAN", 0}, {4, "PAN", 1}};
  progress.GetSelectableWords();  // fills the cache, which is not written

  const std::string text = base::ToJson(progress);
  EXPECT_TRUE(testsupport::WritesAsTheTree(progress));
  EXPECT_TRUE(testsupport::WritesAsTheTree(LevelProgress{}));
  // The search runs over the whole text, and none of the values set above contains "m_". A hit
  // would therefore mean that a member with that prefix, such as a cache, is being written.
  EXPECT_EQ(text.find("m_"), std::string::npos);
  std::string error;
  const auto back = base::FromJson<LevelProgress>(text, &error);
  // Stops the test here on a parse failure, since the lines below dereference the optional.
  ASSERT_TRUE(back.has_value()) << error;
  // Comparing texts covers all written members at once, but a member missing from the writer would
  // be absent from both texts and go unnoticed. The key list in FreshRecordInFieldOrder guards
  // against that.
  EXPECT_EQ(base::ToJson(*back), text);
  EXPECT_EQ(back->board->board, progress.board->board);
  EXPECT_EQ(back->dcDate, progress.dcDate);
  EXPECT_EQ(back->wordLineObjs, progress.wordLineObjs);
}

TEST(LevelProgressJsonTest, MissingMembersKeepTheirDefaults) {
  // Three cases in one input: "unknown" has no matching field and must be skipped with its whole
  // array, a null board reads as no board, and the absent comboMax keeps its default of 1 and does
  // not fall to 0.
  const auto back = base::FromJson<LevelProgress>(R"({"level":7,"unknown":[1,2],"board":null})");
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->level, 7);
  EXPECT_EQ(back->comboMax, 1);
  EXPECT_FALSE(back->board.has_value());

  // LevelInfo is read from an object with just these four members, so a short record is enough for
  // a successful parse.
  const auto info = base::FromJson<Model::LevelInfo>(
      R"({"levelNumber":3,"uniqueId":1003,"title":"Sea","words":["FISH","WAVE"]})");
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->uniqueId, 1003);
  EXPECT_EQ(info->words, (std::vector<std::string>{"FISH", "WAVE"}));
}

}  // namespace
