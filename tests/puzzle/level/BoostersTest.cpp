// The boosters on the board: what each one records, when it refuses (and so charges nothing),
// the automatic tip of the first levels and the free-search offer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/DebugLog.h"
#include "services/EventReportMgr.h"
#include "tests/puzzle/level/LevelFixture.h"

namespace puzzletest {
namespace {

class BoostersTest : public LevelFixture {};

TEST_F(BoostersTest, ATipRecordsTheFirstSelectableWordOnceAndRevealsItsHintsToTheEnd) {
  Start({"CAT", "DOG"}, {"CAT.", "DOGS"});
  Progress().tileHints["CAT"] = 0;
  EXPECT_TRUE(board->TipsWord());
  EXPECT_EQ(Progress().tipsWords, (std::vector<std::string>{"CAT"}));
  EXPECT_EQ(Progress().tileHints["CAT"], 2);  // length - 1
  EXPECT_EQ(Progress().tipCount, 1);
  Settle();
  // Tipped already: only the reveal again, nothing to charge.
  EXPECT_FALSE(board->TipsWord());
  EXPECT_EQ(Progress().tipCount, 1);
  EXPECT_EQ(level->dailyTaskReports.size(), 1u);
}

TEST_F(BoostersTest, EachSearchRevealsTheNextLetterUntilTheWordIsShownThenMovesOn) {
  Start({"HORSE", "DOG"}, {"HORSE", "DOG.."});
  std::vector<int> hints;
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(board->SearchWord(false));
    hints.push_back(Progress().tileHints["HORSE"]);
    Settle();
  }
  EXPECT_EQ(hints, (std::vector<int>{0, 1, 2, 3, 4}));
  ASSERT_TRUE(board->SearchWord(true));  // the sixth goes to the next word
  EXPECT_EQ(Progress().tileHints["DOG"], 0);
  EXPECT_EQ(Progress().searchCount, 5);
  EXPECT_EQ(Progress().hintCount, 1);
  Settle();
  // Tipped words and fully shown ones are skipped; nothing left: refused.
  Progress().tipsWords = {"DOG"};
  EXPECT_FALSE(board->SearchWord(false));
  EXPECT_EQ(Progress().searchCount, 5);
}

TEST_F(BoostersTest, BoostersThatNeedTheGridWaitWhileItIsBusyOrTheLevelIsOver) {
  Start({"CAT", "DOG"}, {"CAT.", "DOGS"});
  DragWord("DOG");
  Frames(3);  // tiles going
  ASSERT_FALSE(grid->ready());
  EXPECT_FALSE(board->TipsWord());
  EXPECT_FALSE(board->SearchWord(false));
  EXPECT_FALSE(board->ShuffleBoard(false));
  EXPECT_TRUE(board->LightningWord());  // the word list only: no guard
  Settle();
  level->set_levelFinish(true);
  EXPECT_FALSE(board->TipsWord());
  EXPECT_FALSE(board->ShuffleBoard(false));
  EXPECT_EQ(Progress().tipCount + Progress().searchCount + Progress().shuffleCount, 0);
}

struct LightningCase {
  const char* name;
  std::vector<std::string> words;
  std::vector<std::string> picture;
  std::map<std::string, int32_t> lit;
  int32_t group;
  const char* log;  // the steps' log line
};

TEST_F(BoostersTest, LightningListsItsStepsByTheRulesAndLogsThem) {
  const LightningCase cases[] = {
      // More unlit words than g: the selectable ones first, in the level's order.
      {"selectable first",
       {"CAT", "DOG", "EMU", "OWL", "BEE"},
       {"CAT.", "DOGS", "EMU.", "OWLX", "BEEX"},
       {},
       0,
       "CATs0e2--DOGs0e2--EMUs0e2--"},
      {"two words in group 2",
       {"CAT", "DOG", "EMU"},
       {"CAT.", "DOGS", "EMU."},
       {},
       2,
       "CATs0e2--DOGs0e2--"},
      // At most g unlit: every unlit line of the list, none of the lit ones.
      {"few unlit",
       {"CAT", "DOG", "EMU"},
       {"CAT.", "DOGS", "EMU."},
       {{"CAT", 2}},
       0,
       "DOGs0e2--EMUs0e2--"},
      // Every word lit: continue each (in the list's shuffled order) by up to three letters.
      {"continue",
       {"HORSES", "DOG"},
       {"HORSES", "DOG..."},
       {{"HORSES", 2}, {"DOG", 0}},
       0,
       "DOGs1e2--HORSESs3e5--"},
      // A two-letter word never lights past its own letters.
      {"short word", {"OX", "BE"}, {"OX", "BE"}, {}, 0, "OXs0e1--BEs0e1--"},
  };
  for (const LightningCase& c : cases) {
    SCOPED_TRACE(c.name);
    Start(c.words, c.picture);
    Progress().lightningTiles = c.lit;
    level->splashGroup = c.group;
    wordList->lightning.clear();
    base::ScopedLogCapture log;
    EXPECT_TRUE(board->LightningWord());
    EXPECT_TRUE(log.Contains(c.log)) << log.Text();
  }
}

TEST_F(BoostersTest, APlayerShuffleRegeneratesTheBoardAndAFailedOneChargesNothing) {
  Start({"CAT", "DOG"}, {"CAT.", "DOGS"});
  EXPECT_TRUE(board->ShuffleBoard(false));
  EXPECT_EQ(Progress().shuffleCount, 1);
  Settle();
  EXPECT_TRUE(grid->ready());

  std::vector<std::string> events;
  auto previous =
      MainGame::EventReportMgr::SetReporter([&](const auto& r) { events.push_back(r.eventName); });
  level->shuffleResult = false;
  const auto before = Progress().board->board;
  EXPECT_FALSE(board->ShuffleBoard(false));
  MainGame::EventReportMgr::SetReporter(std::move(previous));
  EXPECT_EQ(Progress().shuffleCount, 1);
  EXPECT_EQ(Progress().board->board, before);
  EXPECT_EQ(events, (std::vector<std::string>{"shuffle_failed"}));
  EXPECT_TRUE(grid->ready());
}

class AutoTipTest : public LevelFixture, public ::testing::WithParamInterface<int32_t> {};

TEST_P(AutoTipTest, ThreeWrongWordsInARowTipForFreeOnLevelsTwoAndThreeOnly) {
  const int32_t number = GetParam();
  std::vector<std::string> events;
  auto previous = MainGame::EventReportMgr::SetReporter([&](const auto& r) {
    if (r.eventName == "wrong_guide") events.push_back(r.argValue);
  });
  Start({"CAT", "DOG"}, {"CAT.", "DOGS"}, number);
  for (int i = 0; i < 4; ++i) {
    DragCells({{0, 2}, {0, 3}});
    Settle();
  }
  MainGame::EventReportMgr::SetReporter(std::move(previous));
  EXPECT_EQ(board->continuousErrorCount(), 4);
  const bool helped = number == 2 || number == 3;
  EXPECT_EQ(Progress().tipsWords,
            helped ? std::vector<std::string>{"CAT"} : std::vector<std::string>{});
  // Reported at exactly three; the fourth finds the word tipped already.
  EXPECT_EQ(events,
            helped ? std::vector<std::string>{std::to_string(number)} : std::vector<std::string>{});
  EXPECT_EQ(Progress().tipCount, helped ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, AutoTipTest, ::testing::Values(1, 2, 3, 4));

TEST_F(BoostersTest, TheFreeSearchOfferComesThirtySecondsAfterTheStartUnlessAWordIsFound) {
  level->searchFly = true;
  int offers = 0;
  struct OfferHost : RecordingLevelHost {
    int* offers = nullptr;
    void ShowFlySearch() override { ++*offers; }
  };
  auto offerHost = std::make_shared<OfferHost>();
  offerHost->offers = &offers;
  offerHost->searchFly = true;
  level = offerHost;
  base::Service<UI::LevelPlayHost>::Wire(level);
  Start({"CAT", "DOG"}, {"CAT.", "DOGS"});
  EXPECT_NE(board->searchTimerId(), -1);
  DragWord("DOG");  // found: no offer
  Frames(60 * 31);
  EXPECT_EQ(offers, 0);
  DragCells({{0, 3}});  // a wrong word starts it again
  Frames(60 * 29);
  EXPECT_EQ(offers, 0);
  Frames(60 * 2);
  EXPECT_EQ(offers, 1);
  EXPECT_TRUE(Progress().showedFreeSearch);
  DragCells({{0, 3}});  // once a level
  EXPECT_EQ(board->searchTimerId(), -1);
}

}  // namespace
}  // namespace puzzletest
