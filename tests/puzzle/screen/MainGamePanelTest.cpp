// The level screen driven the way a player plays it: the booster row by progress, what a tap
// pays, the first-use guide, and the first-level tutorial through to the next level.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "puzzle/screen/NoviceGuide.h"
#include "puzzle/screen/PropButton.h"
#include "puzzle/screen/PropGuide.h"
#include "puzzle/screen/WordLine.h"
#include "puzzle/screen/WordList.h"
#include "tests/puzzle/screen/ScreenFixture.h"

namespace screentest {
namespace {

using MainGame::BoosterType;
using MainGame::PropButton;

class MainGamePanelTest : public ScreenFixture {
 protected:
  void Click(PropButton* b) { b->gameObject()->GetComponent<engine::Button>()->onClick().Invoke(); }
  static bool Shown(const PropButton* b) { return b->gameObject()->activeSelf(); }
};

TEST_F(MainGamePanelTest, BoostersFollowProgressAndTheGuideMakesItsBoosterFree) {
  struct Case {
    int p;
    bool search, shuffle, tips;
    BoosterType guide;
  };
  for (const Case& c : {Case{2, false, false, false, BoosterType::Normal},
                        Case{3, true, false, false, BoosterType::Search},
                        Case{6, true, true, false, BoosterType::Shuffle},
                        Case{9, true, true, true, BoosterType::Tips}}) {
    host = std::make_shared<TestHost>();
    host->SetShowedNoviceGuide(true);
    host->SetStandInPlayer(c.p, 0);
    MainGame::LevelScreenHost::Install(host);
    Open({"CAT", "DOG", "SUN"});
    Settle();
    EXPECT_EQ(Shown(screen->searchPropBtn.get()), c.search) << c.p;
    EXPECT_EQ(screen->hintBtn->gameObject()->activeSelf(), c.search) << c.p;
    EXPECT_EQ(Shown(screen->shufflePropBtn.get()), c.shuffle) << c.p;
    EXPECT_EQ(Shown(screen->tipsPropBtn.get()), c.tips) << c.p;
    EXPECT_FALSE(Shown(screen->lightningBtn.get()));  // not unlocked
    EXPECT_EQ(screen->guidePropType(), c.guide) << c.p;
    EXPECT_EQ(host->CurGuidePropType(), c.guide) << c.p;
    if (c.guide != BoosterType::Normal) {
      PropButton* guided = screen->propGuide->guided();
      ASSERT_TRUE(guided);
      EXPECT_EQ(guided->type, c.guide);
      EXPECT_TRUE(guided->free->activeSelf());
      EXPECT_FALSE(guided->coins->activeSelf());
      EXPECT_TRUE(host->InPropGuide());
    }
    engine::Destroy(screen->gameObject());
    Frame();
  }
}

TEST_F(MainGamePanelTest, SearchIsBoughtWithSeventyCoinsAndSixtyNineOpenTheOffer) {
  host->SetShowedNoviceGuide(true);
  host->SetStandInPlayer(4, 70);
  Open({"CAT", "DOG", "SUN"});
  Settle();
  PropButton* search = screen->searchPropBtn.get();
  EXPECT_EQ(search->coinsNumber->text(), "70");
  EXPECT_TRUE(search->coins->activeSelf());
  Click(search);
  EXPECT_EQ(host->Coins(), 0);
  EXPECT_TRUE(host->HasCall("search"));
  EXPECT_TRUE(host->HasEvent("prop_search"));

  host->RefreshCoins(69);
  Click(search);
  EXPECT_EQ(host->Coins(), 69);
  EXPECT_TRUE(host->HasCall("reaction 3 70"));
  EXPECT_TRUE(host->HasCall("free coins"));
  EXPECT_TRUE(host->HasEvent("insufficient_coin"));

  // An owned search is used before coins, and the badge shows the count.
  host->AddProp(3, 1);
  screen->UpdatePropButton();
  EXPECT_TRUE(search->counts->activeSelf());
  EXPECT_EQ(search->countNumber->text(), "1");
  Click(search);
  EXPECT_EQ(host->PropCount(3), 0);
  EXPECT_EQ(host->Coins(), 69);
}

TEST_F(MainGamePanelTest, ABoosterTheBoardCannotApplyCostsNothing) {
  host->SetShowedNoviceGuide(true);
  host->SetStandInPlayer(9, 500);
  host->boardChanges = false;
  Open({"CAT", "DOG", "SUN"});
  Settle();
  screen->propGuide->HideGuideProp();
  for (PropButton* b : {screen->searchPropBtn.get(), screen->shufflePropBtn.get()})
    Click(b);
  Progress().tipsWords = {"CAT"};  // a tipped word still open: the tap does nothing
  Click(screen->tipsPropBtn.get());
  EXPECT_EQ(host->Coins(), 500);
  EXPECT_TRUE(host->HasCall("shuffle"));
  EXPECT_FALSE(host->HasCall("tips"));
}

TEST_F(MainGamePanelTest, LightningWithNothingToLightShowsTheMessageAndKeepsItsPrice) {
  host->SetShowedNoviceGuide(true);
  host->SetStandInPlayer(30, 200);
  host->SetSplashUnlocked();
  Open({"CAT", "DOG", "SUN"});
  Settle();
  EXPECT_TRUE(Shown(screen->lightningBtn.get()));
  host->boardChanges = false;
  Click(screen->lightningBtn.get());
  EXPECT_EQ(host->LightningCount(), 1);
  host->boardChanges = true;
  Click(screen->lightningBtn.get());
  EXPECT_EQ(host->LightningCount(), 0);
  EXPECT_EQ(host->Coins(), 200);
  Click(screen->lightningBtn.get());
  EXPECT_EQ(host->Coins(), 20);
  EXPECT_TRUE(host->HasEvent("use_lightning level=1"));
  Click(screen->lightningBtn.get());  // 20 coins, none owned: the offer
  EXPECT_TRUE(host->HasCall("free coins"));
}

TEST_F(MainGamePanelTest, GuideOkReportsTheSecondsItWasShown) {
  host->SetShowedNoviceGuide(true);
  host->SetStandInPlayer(9, 0);
  Open({"CAT", "DOG", "SUN"});
  Settle();
  ASSERT_TRUE(screen->propGuide->guided());
  // Shown again now, so that the test knows when; 13 frames of a quarter second later, OK.
  screen->propGuide->HideGuideProp();
  screen->propGuide->GuideProp(screen->tipsPropBtn.get());
  Frames(13, 0.25);
  screen->propGuide->OnOkClick();
  EXPECT_TRUE(host->HasEvent("tips_guide_popup_OK_click time=3.25")) << host->events().back();
  EXPECT_FALSE(host->InPropGuide());
  // Still free for the rest of the level.
  EXPECT_TRUE(screen->tipsPropBtn->free->activeSelf());
}

TEST_F(MainGamePanelTest, TutorialGuidesEachWordAndStartsTheNextLevel) {
  for (const std::vector<std::string>& words :
       {std::vector<std::string>{"CAT", "DOG", "SUN"},
        std::vector<std::string>{"CAT", "DOG", "SUN", "HAT", "PEN"}}) {
    host = std::make_shared<TestHost>();
    MainGame::LevelScreenHost::Install(host);
    Open(words);
    Settle();
    MainGame::NoviceGuide* guide = screen->noviceGuide.get();
    std::vector<int> hints;
    for (size_t i = 0; i < words.size(); ++i) {
      WaitReady();
      ASSERT_TRUE(guide->guiding()) << i << " of " << words.size() << " selectable "
                                    << Progress().GetSelectableWords().size();
      hints.push_back(guide->hintIndex());
      const std::string word = guide->guidedWord();
      // A wrong word first: nothing is found and the hand comes back.
      Swipe(word, 1);
      EXPECT_EQ(Progress().findWords.size(), i);
      Frames(10);
      Swipe(word);
      ASSERT_EQ(Progress().findWords.size(), i + 1) << word;
      EXPECT_TRUE(screen->wordList->GetFindWordLine(word)->IsFind());
    }
    for (int i = 0; i < 120 && !host->HasCall("next level"); ++i)
      Frame();
    EXPECT_TRUE(host->HasCall("next level"));
    EXPECT_TRUE(host->ShowedNoviceGuide());
    std::vector<int> expected = {1, 2, 3};
    if (words.size() == 5) expected = {1, 2, 3, 3, 3};
    EXPECT_EQ(hints, expected);
    engine::Destroy(screen->gameObject());
    Frame();
  }
}

TEST_F(MainGamePanelTest, HandPassTakesHalfASecondALetterThenPausesASecond) {
  EXPECT_FLOAT_EQ(MainGame::NoviceGuide::HandPassSeconds(4), 2);
  Open({"CAT", "DOG", "SUN"});
  Settle();
  WaitReady();
  MainGame::NoviceGuide* guide = screen->noviceGuide.get();
  ASSERT_TRUE(guide->handPlaying());
  Frames(60 * 3 / 2 + 3);  // 1.5 s for three letters, then its pause begins
  EXPECT_FALSE(guide->handPlaying());
  Frames(60);
  EXPECT_TRUE(guide->handPlaying());
}

}  // namespace
}  // namespace screentest
