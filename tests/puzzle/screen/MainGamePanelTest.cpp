// The level screen driven the way a player plays it: the booster row by progress, what a tap
// pays and counts, the first-use guide, the start of play, and the first-level tutorial through
// to the next level.
#include <gtest/gtest.h>

#include "engine/RectTransform.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/Text.h"
#include "framework/extensions/DateHelper.h"
#include "framework/pooling/ScenetPoolMgr.h"
#include "platform/Paths.h"
#include "platform/Preferences.h"
#include "presentation/localisation/I18NMgr.h"
#include "puzzle/level/GameBoard.h"
#include "puzzle/screen/NoviceGuide.h"
#include "puzzle/screen/PropBtnAnim.h"
#include "puzzle/screen/PropButton.h"
#include "puzzle/screen/PropGuide.h"
#include "puzzle/screen/WordLine.h"
#include "puzzle/screen/WordList.h"
#include "tests/puzzle/screen/ScreenFixture.h"
#include "tests/support/TempDir.h"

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
    MainGame::WireLevelScreenHost(host);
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

// The hint button's label is upper-cased by the on-screen language's rules: Cyrillic letters
// and Turkish dotless i included.
TEST_F(MainGamePanelTest, TheHintLabelIsUpperCasedInTheScreensLanguage) {
  using TesselFramework::AllLanguage;
  struct Case {
    AllLanguage language;
    const char* label;
  };
  // The language is saved with the preferences, in the fixture's own folder.
  for (const Case& c : {Case{AllLanguage::Turkish, "YARDIM"}, Case{AllLanguage::Russian, "ПОМОЩЬ"},
                        Case{AllLanguage::English, "HINT"}}) {
    TesselFramework::I18NMgr& i18n = TesselFramework::I18NMgr::ResetInstance();
    i18n.set_language(c.language);
    i18n.LoadLanguageConfig(c.language);
    host->SetShowedNoviceGuide(true);
    Open({"CAT", "DOG"});
    ASSERT_TRUE(screen->hintText);
    EXPECT_EQ(screen->hintText->text(), c.label);
    engine::Destroy(screen->gameObject());
    Frame();
  }
  TesselFramework::I18NMgr::ResetInstance();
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
  EXPECT_EQ(Progress().tileHints.size(), 1u);  // one letter of a word marked on the board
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
  Frames(60);  // the first search's hint has landed: the grid takes boosters again
  EXPECT_TRUE(search->counts->activeSelf());
  EXPECT_EQ(search->countNumber->text(), "1");
  Click(search);
  EXPECT_EQ(host->PropCount(3), 0);
  EXPECT_EQ(host->Coins(), 69);
}

TEST_F(MainGamePanelTest, ATipWhileATippedWordIsOpenDoesNothing) {
  host->SetShowedNoviceGuide(true);
  host->SetStandInPlayer(12, 500);
  Open({"CAT", "DOG", "SUN"});
  Settle();
  Click(screen->tipsPropBtn.get());
  EXPECT_EQ(host->Coins(), 400);
  ASSERT_EQ(Progress().tipsWords.size(), 1u);
  Click(screen->tipsPropBtn.get());
  EXPECT_EQ(host->Coins(), 400);
  EXPECT_EQ(Progress().tipsWords.size(), 1u);
}

TEST_F(MainGamePanelTest, LightningWithNothingToLightShowsTheMessageAndKeepsItsPrice) {
  host->SetShowedNoviceGuide(true);
  host->SetStandInPlayer(30, 1000);
  host->SetSplashUnlocked();
  Open({"CAT", "DOG", "SUN", "HAT", "PEN"});  // one lightning lights three of them
  Settle();
  EXPECT_TRUE(Shown(screen->lightningBtn.get()));
  Click(screen->lightningBtn.get());  // the owned one first
  EXPECT_EQ(host->LightningCount(), 0);
  EXPECT_EQ(host->Coins(), 1000);
  EXPECT_TRUE(host->HasEvent("use_lightning level=1"));
  // Light until nothing is left to light; then a tap keeps the coins.
  for (int i = 0; i < 10; ++i) {
    const int32_t before = host->Coins();
    Click(screen->lightningBtn.get());
    Frames(60);
    if (host->Coins() == before) break;
  }
  const int32_t coins = host->Coins();
  EXPECT_LT(coins, 1000);
  Click(screen->lightningBtn.get());
  EXPECT_EQ(host->Coins(), coins);
  // The controller lights the words that can be spelled now; at least one lightning's worth.
  int lit = 0;
  for (const auto& line : screen->wordList->wordLines())
    lit += line->ShownLetters() == line->wordStr();
  EXPECT_GE(lit, 3);
}

TEST_F(MainGamePanelTest, LightningWithoutOneOrItsPriceOpensTheOffer) {
  host->SetShowedNoviceGuide(true);
  host->SetStandInPlayer(30, 179);
  host->SetSplashUnlocked();
  host->RefreshLightningPropCount(-1);
  Open({"CAT", "DOG", "SUN"});
  Settle();
  Click(screen->lightningBtn.get());
  EXPECT_TRUE(host->HasCall("free coins"));
  EXPECT_EQ(host->Coins(), 179);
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
    MainGame::WireLevelScreenHost(host);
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
      // The box naming the word hides no tile of the board.
      Frame();
      const engine::Rect box = guide->toast->gameObject()->rectTransform()->worldRect();
      for (const auto& tile : screen->grid->allGrids()) {
        if (!tile || !tile->gameObject()->activeInHierarchy()) continue;
        EXPECT_FALSE(box.Overlaps(tile->gameObject()->rectTransform()->worldRect()))
            << word << " box " << box.y << ".." << box.yMax();
      }
      // A wrong word first: nothing is found and the hand comes back.
      Swipe(word, 1);
      EXPECT_EQ(Progress().findWords.size(), i);
      Frames(10);
      Swipe(word);
      Frames(90);  // the letters fly to the word list, then the tutorial moves on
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

// A host whose level has analytics parameters, as the game's has.
class LevelParamsHost : public TestHost {
 public:
  std::vector<EventParameter> LevelLogParams() const override {
    return {{"level", 12}, {"wordTag", std::string("t")}};
  }
};

TEST_F(MainGamePanelTest, EveryBoosterTapOfStartedPlayCountsForTheDayAndCarriesTheLevel) {
  host = std::make_shared<LevelParamsHost>();
  MainGame::WireLevelScreenHost(host);
  host->SetShowedNoviceGuide(true);
  host->SetStandInPlayer(12, 0);  // every booster shown, none affordable
  Open({"CAT", "DOG", "SUN"});
  Click(screen->searchPropBtn.get());  // play has not started: ignored
  EXPECT_EQ(host->DayUses(BoosterType::Search), 0);
  Settle();
  EXPECT_TRUE(host->HasEvent("start_game level=12 wordTag=t"));
  Click(screen->shufflePropBtn.get());
  Click(screen->searchPropBtn.get());
  Click(screen->searchPropBtn.get());
  Click(screen->tipsPropBtn.get());
  screen->hintBtn->onClick().Invoke();
  // Counted on the tap, whether it was paid, offered or given for an ad.
  for (const auto& [type, uses] :
       std::vector<std::pair<BoosterType, int>>{{BoosterType::Shuffle, 1},
                                                {BoosterType::Search, 2},
                                                {BoosterType::Tips, 1},
                                                {BoosterType::Hint, 1}})
    EXPECT_EQ(host->DayUses(type), uses) << static_cast<int>(type);
  for (const char* event : {"prop_shuffle", "prop_search", "prop_tips", "prop_hint"})
    EXPECT_TRUE(host->HasEvent(std::string(event) + " level=12 wordTag=t")) << event;
}

TEST_F(MainGamePanelTest, PlayStartKeepsItsTimeAndTheScreenItsBannerAndFeedbackLaunch) {
  host->SetShowedNoviceGuide(true);
  host->SetStandInNotificationOpenType(MainGame::MainGamePanel::kFeedbackOpenType);
  const int64_t before = TesselFramework::DateHelper::GetNowTimeStampMil();
  Open({"CAT", "DOG", "SUN"});
  EXPECT_TRUE(host->HasCall("feedback"));
  EXPECT_EQ(host->NotificationOpenType(), 0);  // acted on once
  EXPECT_TRUE(host->HasCall("banner"));
  EXPECT_EQ(host->LevelStartTime(), 0);  // not before the entry animation has played
  Settle();
  EXPECT_GE(host->LevelStartTime(), before);
  EXPECT_LE(host->LevelStartTime(), TesselFramework::DateHelper::GetNowTimeStampMil());
  // The event icons stand level with the pop-up anchor under the word list.
  EXPECT_NEAR(screen->rightActivityRoot->position().y, screen->popRootRect->position().y, 0.5);
}

TEST_F(MainGamePanelTest, LightningJumpsEarlyInTheDayBeforeTheLevelHasBegun) {
  struct Case {
    const char* name;
    bool unlocked;
    int32_t playedToday;
    std::function<void(Model::LevelProgress&)> prepare;
    bool jumps;
  };
  const std::vector<Case> cases = {
      {"fresh level", true, 2, {}, true},
      {"third level today", true, 3, {}, false},
      {"locked", false, 0, {}, false},
      {"a word found", true, 1, [](Model::LevelProgress& p) { p.findWords = {"CAT"}; }, false},
      {"lightning used", true, 1, [](Model::LevelProgress& p) { p.lightningTiles["DOG"] = 0; },
       false}};
  for (const Case& c : cases) {
    host = std::make_shared<TestHost>();
    MainGame::WireLevelScreenHost(host);
    host->SetShowedNoviceGuide(true);
    host->SetStandInPlayer(c.playedToday, 0);
    if (c.unlocked) host->SetSplashUnlocked();
    Open({"CAT", "DOG", "SUN"}, 7, c.prepare);
    Settle();
    ASSERT_TRUE(screen->lightningPropBtnAnim) << c.name;
    EXPECT_EQ(screen->lightningPropBtnAnim->jumping(), c.jumps) << c.name;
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

// Play draws no glyph and reads no effect file that the screen could have made ready when it
// opened: the tutorial's messages, the letters revealed in the word list, the word-found bursts.
TEST_F(MainGamePanelTest, OpeningPreparesWhatPlayShows) {
  const std::vector<std::string> words = {"JAZZ", "QUIZ", "OX"};
  Open(words);
  Settle();
  auto* pools = TesselFramework::ScenetPoolMgr::S();
  for (const char* effect : {"FindWordEffect", "WordLineEffect", "combo_effect_1", "LightningTrail",
                             "LightningBoom", "ToolBoom"})
    EXPECT_TRUE(pools->HasPool(effect)) << effect;
  EXPECT_TRUE(pools->HasPool(UI::GameBoard::kLetterTextPoolName)) << "the flying letters";
  const size_t glyphs = engine::GlyphAtlas::Instance().glyphCount();
  MainGame::NoviceGuide* guide = screen->noviceGuide.get();
  for (size_t i = 0; i < words.size(); ++i) {
    WaitReady();
    ASSERT_TRUE(guide->guiding());
    Swipe(guide->guidedWord());
    Frames(90);
  }
  ASSERT_EQ(Progress().findWords.size(), words.size());
  EXPECT_EQ(engine::GlyphAtlas::Instance().glyphCount(), glyphs);
}

}  // namespace
}  // namespace screentest
