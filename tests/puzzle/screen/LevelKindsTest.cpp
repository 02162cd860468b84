// The level screen in each level kind: a daily challenge's date, its title of pieces around the
// hidden word and its buttons; a special-topic level's two home buttons and its tip; a feature
// level's title; the menu of the older home-screen variant.
#include <gtest/gtest.h>

#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "puzzle/screen/DialogArgs.h"
#include "puzzle/screen/WordLine.h"
#include "puzzle/screen/WordList.h"
#include "tests/puzzle/screen/ScreenFixture.h"

namespace screentest {
namespace {

// A host whose level kind and daily-challenge state the test sets.
class KindHost : public TestHost {
 public:
  bool IsInChallenge() const override { return challenge; }
  bool IsInThemeLevel() const override { return topics; }
  bool IsFunctionLevelMode() const override { return feature; }
  bool IsTestHomePanel() const override { return homeVariant; }
  bool IsDcReady() const override { return dcReady; }
  bool HasClickDc() const override { return clickedDc; }
  bool TodayPlayedDc() const override { return playedToday; }
  bool IsDcToday() const override { return dcToday; }
  std::vector<EventParameter> DcTodayParams() const override { return {{"month", 3}, {"day", 14}}; }
  bool ChallengeDayFinished() const override { return dayFinished; }
  int32_t CurrentLevelNum() override { return level; }
  bool IsTestNewThemeTopic() const override { return newTopics; }
  bool TakeShowThemeTip() override { return std::exchange(themeTip, false); }
  void OpenDialog(int32_t uiID, TesselFramework::PanelArgs args) override {
    std::string line = "dialog " + std::to_string(uiID);
    if (const auto* day = args.Find<MainGame::DCRewardArgs>())
      line += " " + day->yearMonth + " " + std::to_string(day->day);
    Note(line);
  }

  bool challenge = false, topics = false, feature = false, homeVariant = true, dcReady = true;
  bool clickedDc = false, playedToday = false, dcToday = false, dayFinished = false;
  bool themeTip = false, newTopics = false;
  int32_t level = 1;
};

class LevelKindsTest : public ScreenFixture {
 protected:
  LevelKindsTest() {
    kinds = std::make_shared<KindHost>();
    kinds->SetShowedNoviceGuide(true);
    kinds->SetStandInPlayer(12, 0);
    host = kinds;
    MainGame::WireLevelScreenHost(host);
  }
  // A daily challenge of CAT, DOG and SUN whose title is `pieces`, CAT its hidden word.
  void OpenChallenge(std::vector<std::string> pieces, std::vector<std::string> found = {}) {
    kinds->challenge = true;
    Open({"CAT", "DOG", "SUN"}, 7, [&](Model::LevelProgress& p) {
      p.isDc = true;
      p.topicWords = pieces;
      p.titleWord = "CAT";
      p.findWords = found;
      p.dcDate = base::DateTime(2026, 3, 14);
    });
    Settle();
  }
  static bool Shown(const engine::Ref<engine::Button>& b) { return b->gameObject()->activeSelf(); }
  static void Click(const engine::Ref<engine::Button>& b) { b->onClick().Invoke(); }

  std::shared_ptr<KindHost> kinds;
};

TEST_F(LevelKindsTest, ADailyChallengeShowsItsDateAndItsTitleAroundTheHiddenWord) {
  OpenChallenge({"the", "?", "and", "the hat"});
  EXPECT_EQ(screen->levelText->text(), "March 14");
  EXPECT_EQ(screen->newTitleText_Text->text(), "");
  const auto& pieces = screen->dcTitlePieces();
  ASSERT_EQ(pieces.size(), 4u);
  EXPECT_EQ(pieces[0]->GetComponent<engine::Text>()->text(), "The");
  auto* line = pieces[1]->GetComponent<UI::WordLine>();
  ASSERT_TRUE(line);
  EXPECT_EQ(line->ShownLetters(), "___");
  EXPECT_EQ(pieces[3]->GetComponent<engine::Text>()->text(), "The hat");
  // It fits: scale 1, the pieces side by side 15 apart, centred in the title's band.
  EXPECT_FLOAT_EQ(screen->dcTitleScale(), 1);
  float preferred = 0;
  for (const auto& p : pieces)
    preferred += p->rect().width;
  preferred += 15 * 3;
  EXPECT_FLOAT_EQ(line->Width(), 58 * 3 + 14);
  EXPECT_FLOAT_EQ(pieces[0]->anchoredPosition().x, -preferred / 2);
  EXPECT_FLOAT_EQ(pieces[1]->anchoredPosition().x, -preferred / 2 + pieces[0]->rect().width + 15);
  EXPECT_FLOAT_EQ(pieces[3]->anchoredPosition().x + pieces[3]->rect().width, preferred / 2);
  EXPECT_FLOAT_EQ(pieces[2]->anchoredPosition().y, -screen->dcTextRoot->rect().height / 2);
  // The hidden word is no row of the list, yet finding it fills its line in the title.
  for (const auto& l : screen->wordList->wordLines()) {
    EXPECT_EQ(l->transform()->parent() == screen->dcTextRoot->transform(), l->wordStr() == "CAT")
        << l->wordStr();
  }
  screen->wordList->ShowFind("CAT");
  EXPECT_TRUE(line->IsFind());
}

TEST_F(LevelKindsTest, ALongChallengeTitleShrinksInStepsUntilItFits) {
  OpenChallenge({"a very long title", "?", "that cannot fit", "on one line of the screen",
                 "at its full size"},
                {"CAT"});
  const float room = screen->dcTextRoot->rect().width - 100;
  const float scale = screen->dcTitleScale();
  EXPECT_LT(scale, 1);
  const auto& pieces = screen->dcTitlePieces();
  EXPECT_EQ(pieces[1]->GetComponent<UI::WordLine>()->ShownLetters(), "CAT");  // found already
  // The scaled row fits the room, and one step larger would not.
  const float left = pieces.front()->anchoredPosition().x;
  const float right = pieces.back()->anchoredPosition().x + pieces.back()->rect().width * scale;
  EXPECT_LE(right - left, room + 0.01f);
  EXPECT_GT((right - left) / scale * (scale + 0.02f), room);
  EXPECT_FLOAT_EQ(pieces[2]->localScale().x, scale);
}

TEST_F(LevelKindsTest, ChallengeButtonsFollowTheLevelKindAndTheirLightsWaitForATap) {
  struct Case {
    bool challenge, homeVariant, clickedDc, playedToday;
    bool menu, home, dc, dcBack, light, redDot;
  };
  for (const Case& c : {
           // The older variant: menu and the challenge's entry; its light until tapped once.
           Case{false, false, false, false, true, true, true, false, true, false},
           Case{false, false, true, false, true, true, true, false, false, true},
           Case{false, false, true, true, true, true, true, false, false, false},
           // The home-screen variant keeps the home button and drops menu and entry.
           Case{false, true, false, false, false, true, false, false, true, false},
           // Inside the challenge: its back and prize buttons, no home button.
           Case{true, true, true, true, false, false, false, true, false, false},
       }) {
    kinds->challenge = c.challenge;
    kinds->homeVariant = c.homeVariant;
    kinds->clickedDc = c.clickedDc;
    kinds->playedToday = c.playedToday;
    Open({"CAT", "DOG", "SUN"});
    Settle();
    EXPECT_EQ(Shown(screen->menuBtn), c.menu) << c.challenge << c.homeVariant;
    EXPECT_EQ(Shown(screen->backHomeBtn), c.home) << c.challenge << c.homeVariant;
    EXPECT_EQ(Shown(screen->dcBtn), c.dc) << c.challenge << c.homeVariant;
    EXPECT_EQ(Shown(screen->dcBackBtn), c.dcBack);
    EXPECT_EQ(Shown(screen->dcRewardBtn), c.dcBack);
    EXPECT_EQ(screen->dcBtnLightImg->gameObject()->activeSelf(), c.light) << c.clickedDc;
    EXPECT_EQ(screen->dcBtnRedDotObj->activeSelf(), c.redDot) << c.clickedDc << c.playedToday;
    if (c.homeVariant) {  // the mission button takes the menu's corner
      EXPECT_EQ(screen->newMissionBtn->transform()->parent(), screen->topRoot.get());
      EXPECT_EQ(screen->newMissionBtn->gameObject()->rectTransform()->anchoredPosition(),
                (engine::Vector2{265, -74}));
    }
    engine::Destroy(screen->gameObject());
    Frame();
  }
  // Without a ready challenge none of its buttons shows.
  kinds->challenge = false;
  kinds->homeVariant = false;
  kinds->dcReady = false;
  Open({"CAT", "DOG", "SUN"});
  Settle();
  EXPECT_FALSE(Shown(screen->dcBtn));
  EXPECT_FALSE(Shown(screen->dcBackBtn));
}

TEST_F(LevelKindsTest, ChallengeButtonsAndTheMenuDoWhatTheySay) {
  kinds->homeVariant = false;
  Open({"CAT", "DOG", "SUN"});
  Settle();
  Click(screen->menuBtn);
  EXPECT_TRUE(host->HasCall("dialog 8"));
  Click(screen->dcBtn);
  EXPECT_TRUE(host->HasEvent("click_DC_enter month=3 day=14"));
  EXPECT_TRUE(host->HasCall("play daily challenge"));
  engine::Destroy(screen->gameObject());
  Frame();

  OpenChallenge({"?"});
  // The prize light breathes: its alpha moves between 1 and 0.3 until the button is tapped.
  engine::Image* light = screen->dcRewardBtnLightImg.get();
  ASSERT_TRUE(light->gameObject()->activeSelf());
  Frames(30);
  EXPECT_LT(light->color().a, 0.99f);
  EXPECT_GE(light->color().a, 0.3f - 1e-4f);
  Click(screen->dcRewardBtn);
  EXPECT_TRUE(host->HasCall("dialog 10 202603 14"));
  EXPECT_TRUE(host->HasEvent("click_DC_gifts"));
  EXPECT_TRUE(host->HasClickDcReward());
  EXPECT_FALSE(light->gameObject()->activeSelf());
  Click(screen->dcBackBtn);
  EXPECT_TRUE(host->HasCall("stop daily challenge"));
}

TEST_F(LevelKindsTest, BoostersInADailyChallengeAlsoReportTheChallengeDay) {
  struct Case {
    std::function<void(MainGame::MainGamePanel&)> tap;
    const char* event;
  };
  const Case cases[] = {{[](MainGame::MainGamePanel& p) { p.OnShuffleClick(); }, "prop_shuffle"},
                        {[](MainGame::MainGamePanel& p) { p.OnSearchClick(); }, "prop_search"},
                        {[](MainGame::MainGamePanel& p) { p.OnTipsClick(); }, "prop_tips"},
                        {[](MainGame::MainGamePanel& p) { p.OnHintClick(); }, "prop_hint"}};
  for (bool challenge : {false, true}) {
    if (challenge) {
      OpenChallenge({"?"});
    } else {
      Open({"CAT", "DOG", "SUN"});
      Settle();
    }
    for (const Case& c : cases) {
      c.tap(*screen);
      Frames(90);  // the board takes the next booster once this one has played
      EXPECT_TRUE(host->HasEvent(c.event)) << c.event;
      EXPECT_EQ(host->HasEvent(std::string("DC_") + c.event + " month=3 day=14"), challenge)
          << c.event << (challenge ? " in a challenge" : " in a main level");
    }
    engine::Destroy(screen->gameObject());
    Frame();
  }
}

TEST_F(LevelKindsTest, TheChallengeGuideShowsOnceAndAWonDayOpensItsPrizesAtTheStart) {
  OpenChallenge({"?"});
  EXPECT_TRUE(host->HasCall("dialog 11"));
  EXPECT_TRUE(host->DcGuideShowed());
  EXPECT_FALSE(host->HasCall("dialog 10 202603 14"));
  engine::Destroy(screen->gameObject());
  Frame();

  // Entered again on the same day after winning it: every word found, the day finished.
  kinds->dcToday = true;
  kinds->dayFinished = true;
  OpenChallenge({"?"}, {"CAT", "DOG", "SUN"});
  EXPECT_EQ(std::count(host->calls().begin(), host->calls().end(), "dialog 11"), 1);
  EXPECT_TRUE(host->HasCall("dialog 10 202603 14"));
}

TEST_F(LevelKindsTest, ASpecialTopicLevelHasItsOwnHomeAndItsBackButtonLeadsToTheTopics) {
  kinds->topics = true;
  kinds->themeTip = true;
  Open({"CAT", "DOG", "SUN"});
  Settle();
  EXPECT_EQ(screen->levelText->text(), "Special topics");  // as the English table has it
  // The topic set-up hides the level text's box; the top bar shows it again (no bars here).
  EXPECT_TRUE(screen->levelText->transform()->parent()->gameObject()->activeSelf());
  EXPECT_TRUE(Shown(screen->themeLvHomeBtn));
  Click(screen->backHomeBtn);
  EXPECT_TRUE(host->HasCall("stop theme level"));
  EXPECT_FALSE(host->HasCall("home"));
  Click(screen->themeLvHomeBtn);
  EXPECT_TRUE(host->HasCall("clear playing theme"));
  EXPECT_TRUE(host->HasCall("home"));
  EXPECT_TRUE(screen->extraBtn->gameObject()->activeSelf());
  // The tip stands 3 s after the start of play.
  EXPECT_TRUE(screen->themeTipObj->activeSelf());
  Frames(60 * 3);
  EXPECT_FALSE(screen->themeTipObj->activeSelf());
}

TEST_F(LevelKindsTest, TheNewTopicListPlaysItsTopicsWithoutBonusWords) {
  kinds->topics = true;
  kinds->newTopics = true;
  Open({"CAT", "DOG", "SUN"});
  Settle();
  EXPECT_FALSE(screen->extraBtn->gameObject()->activeSelf());
}

TEST_F(LevelKindsTest, AFeatureLevelNamesItselfAndItsFirstTitleIsInTitleCase) {
  kinds->feature = true;
  for (int32_t level : {1, 2}) {
    kinds->level = level;
    Open({"CAT", "DOG", "SUN"}, 7, [](Model::LevelProgress& p) { p.topic = "snow day"; });
    Settle();
    EXPECT_EQ(screen->levelText->text(), "Christmas");
    EXPECT_EQ(screen->newTitleText_Text->text(), level == 1 ? "Snow  Day" : "Snow  day");
    EXPECT_EQ(screen->titleText->text(), screen->newTitleText_Text->text());
    engine::Destroy(screen->gameObject());
    Frame();
  }
}

}  // namespace
}  // namespace screentest
