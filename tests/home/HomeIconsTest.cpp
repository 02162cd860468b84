// The home screen's feature icons and its guide chain, on the game's own template and the
// fixture's fixed clock: what a player sees of each icon after the open, what a tap does, and
// which one-time guide comes up.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "flow/features/FunctionMgr.h"
#include "framework/eventing/EnumEventSystem.h"
#include "home/ClickPass.h"
#include "home/HomeGuide.h"
#include "home/HomeStateDump.h"
#include "platform/Clock.h"
#include "playerdata/GameData.h"
#include "playerdata/PropMgr.h"
#include "playerdata/SaveDataMgr.h"
#include "playerdata/records/DailyTaskData.h"
#include "playerdata/records/FunctionData.h"
#include "playerdata/records/HangManData.h"
#include "playerdata/records/PetData.h"
#include "playerdata/records/SaveProgressData.h"
#include "playerdata/records/StampSaveData.h"
#include "presentation/localisation/I18NMgr.h"
#include "tests/home/HomeFixture.h"

namespace MainGame::testing {
namespace {

using Feature = FunctionMgr::FunctionEnum;

// The daily challenge's month is loaded; the daily tasks unlock when asked.
class ChallengeFlow : public FlowStandIns {
 public:
  bool HasDcNetInfo(const std::string&) const override { return true; }
  // Writes the unlock straight into the save record, where a test can read back that the home
  // screen asked for it.
  void UnlockDailyTask() override { SaveDataMgr::S().GetDailyTaskData().Unlocked = true; }
};

class HomeIconsTest : public HomeFixture {
 protected:
  // A null component counts as not shown, and activeInHierarchy also takes the parents into
  // account: an active button under an inactive group is not shown.
  static bool Shown(const engine::Component* c) {
    return c && c->gameObject()->activeInHierarchy();
  }
  static bool Shown(const engine::GameObject* go) { return go && go->activeInHierarchy(); }
  // The unlock is stamped with the platform clock, so its window of the given hours starts at the
  // test's present. The tests call this before OpenHome, so the screen finds the feature unlocked
  // when it opens.
  void UnlockFeature(Feature feature, int32_t hours) {
    SaveDataMgr::S().GetFunctionData().UnlockFunction(static_cast<int32_t>(feature),
                                                      platform::Clock::NowUnixMs(), hours);
  }
  // A player some days after the install who has passed `played` levels.
  void Veteran(int32_t played) {
    GameData& game = SaveDataMgr::S().GetGameData();
    game.playCount = played;
    // Five days of 86,400,000 ms each, counted back from the test clock.
    game.installTimeStamp = platform::Clock::NowUnixMs() - 5LL * 86'400'000;
  }
  // The guide belongs to the panel, so the pointer is good only while that home screen is open.
  HomeGuide* Guide(HomePanel* home) { return home->homeGuide.get(); }

  ScopedFlowStandIns challenge_{std::make_shared<ChallengeFlow>()};
};

// With the topic group on, the daily challenge leaves the big and small places altogether and
// keeps only the top button, so the two-button layout of the icon rules does not appear here.
TEST_F(HomeIconsTest, WithTopicsTheDailyChallengeMovesToTheTopButtonAlone) {
  Veteran(6);
  GameData& game = SaveDataMgr::S().GetGameData();
  game.levelThemeTestGroup = 1;
  game.topicUnlocked = true;
  game.dcUnlockTiped = true;  // no guide in the way
  game.dcMoveGuideShowed = true;
  HomePanel* home = OpenHome();
  ASSERT_NE(home, nullptr);
  EXPECT_TRUE(Shown(home->topDcBtn.get()));
  for (engine::Button* hidden : {home->bigDcBtn.get(), home->smallDcBtn.get(),
                                 home->smallTopicBtn.get(), home->bigTopicBtn.get()})
    EXPECT_FALSE(Shown(hidden)) << hidden->gameObject()->name();
  // The guide's target has to follow the button that is really visible, or the guide would lift a
  // hidden one.
  EXPECT_EQ(home->m_DcGuideObj.get(), home->topDcBtn.get());
  EXPECT_EQ(home->levelBtnGroup->gameObject()->rectTransform()->anchoredPosition().y, 770);
  const nlohmann::json dump = HomeStateJson();
  EXPECT_TRUE(dump["icons"]["topDcBtn"]["shown"].get<bool>());
  EXPECT_FALSE(dump["icons"]["bigDcBtn"]["shown"].get<bool>());
  // The top button's countdown text is the day of the month, taken from the same clock the test
  // reads.
  EXPECT_EQ(dump["icons"]["topDcBtn"]["countdown"], std::to_string(base::DateTime::Now().Day()));
}

TEST_F(HomeIconsTest, HangmanShowsOnlyInItsLanguagesAndReportsWhetherItsGuideCameFirst) {
  // The test group and the feature unlock are both set, so that later in the test the language is
  // the only thing that changes.
  SaveDataMgr::S().GetGameData().ou_hangmanTestGroup = 1;
  UnlockFeature(Feature::Hangman, 72);
  HomePanel* home = OpenHome();
  ASSERT_TRUE(Shown(home->hangmanGo.get()));
  EXPECT_TRUE(Shown(home->hangmanRed.get()));  // until the hangman home guide was seen
  // The hangman guide is the last of the chain: it showed at the open.
  ASSERT_TRUE(Guide(home)->IsShowing());
  EXPECT_EQ(Guide(home)->LiftedPath(), "hangmanBtn");
  EXPECT_TRUE(home->m_HangManGuide);
  // The first tap reports guide=0, because the guide flag is still set, and clears it. The second
  // tap therefore reports guide=1.
  home->OnHangmanBtnClick();  // the mode is not part of the game: home stays
  EXPECT_FALSE(home->m_HangManGuide);
  home->OnHangmanBtnClick();
  const auto& reports = host_->reports;
  // The first report is searched for, since it is no longer the last one; back() then pins the
  // second tap's report as the newest.
  EXPECT_NE(std::find(reports.begin(), reports.end(), "click_Hangman_icon guide=0"), reports.end());
  EXPECT_EQ(reports.back(), "click_Hangman_icon guide=1");
  mgr().ClosePanel(home);
  Frame();

  // The feature is still unlocked and the group still set; Russian alone takes the icon away at
  // the next open.
  TesselFramework::I18NMgr::S().ChangeLanguage(AllLanguage::Russian);
  home = OpenHome();
  EXPECT_FALSE(Shown(home->hangmanGo.get()));
  EXPECT_FALSE(HomeStateJson()["icons"]["hangman"]["shown"].get<bool>());
}

TEST_F(HomeIconsTest, ReachingTheStarTaskLevelGuidesToTheDailyTasksFirstAndATapHidesIt) {
  // Level 15 is the unlock level that the locked daily task button shows as "Lv.15".
  SaveDataMgr::S().GetLevelData().levelNum = 15;
  HomePanel* home = OpenHome();
  ASSERT_NE(home, nullptr);
  // OpenHome has already run two frames; these two more let the guide chain come up before it is
  // checked.
  Frames(2);
  HomeGuide* guide = Guide(home);
  ASSERT_TRUE(guide->IsShowing());
  EXPECT_EQ(guide->LiftedPath(), "dailyTaskBtn");
  EXPECT_EQ(guide->m_curHomeGuideInfo.strTips,
            TesselFramework::I18NMgr::S().GetCurrentLanguageStr("guide_check_tasks"));
  EXPECT_TRUE(SaveDataMgr::S().GetDailyTaskData().Unlocked);
  EXPECT_TRUE(TesselFramework::BackMgr::S().isPause);
  // The button is lifted above the dim, and only it.
  auto* lifted = home->dailyTaskBtn->gameObject()->GetComponent<engine::Canvas>();
  ASSERT_NE(lifted, nullptr);
  EXPECT_TRUE(lifted->overrideSorting());
  // The lift gives the button a canvas of its own, sorted 10 above the guide's canvas, which
  // carries the dim.
  EXPECT_EQ(lifted->sortingOrder(), guide->guideCanvas->sortingOrder() + 10);

  // A tap on the lifted button itself ends the guide. That must undo everything the guide took:
  // the pause of the back key and the canvas added to the button. A pause left behind would keep
  // the back key dead.
  home->dailyTaskBtn->onClick().Invoke();
  Frame();
  EXPECT_FALSE(guide->IsShowing());
  EXPECT_FALSE(TesselFramework::BackMgr::S().isPause);
  EXPECT_EQ(home->dailyTaskBtn->gameObject()->GetComponent<engine::Canvas>(), nullptr);
  EXPECT_EQ(HomeStateJson()["guide"]["showing"], false);
}

TEST_F(HomeIconsTest, ANewStepGivesBackThePreviousLiftAndAReversedTipSitsBelow) {
  HomePanel* home = OpenHome();
  HomeGuide* guide = Guide(home);
  // The last two arguments are the reversed tip and the forced guide. Not reversed puts the tip's
  // pivot at y 0; reversed puts it at 1 and flips the arrow to a y scale of -1.
  guide->AddHomeGuideInfo(
      HomeGuideInfo(home->themeBtn->gameObject()->rectTransform(), "one", false, true));
  ASSERT_NE(home->themeBtn->gameObject()->GetComponent<engine::Canvas>(), nullptr);
  EXPECT_EQ(guide->rtTips->pivot().y, 0);
  // The second step is added while the first is still showing, so the guide itself has to take the
  // canvas off the theme button.
  guide->AddHomeGuideInfo(
      HomeGuideInfo(home->settingBtn->gameObject()->rectTransform(), "two", true, false));
  Frame();
  EXPECT_EQ(home->themeBtn->gameObject()->GetComponent<engine::Canvas>(), nullptr);
  EXPECT_NE(home->settingBtn->gameObject()->GetComponent<engine::Canvas>(), nullptr);
  EXPECT_EQ(guide->rtTips->pivot().y, 1);
  EXPECT_EQ(guide->rtArrow->localScale().y, -1);
  EXPECT_TRUE(guide->clickPass->activeSelf());  // not forced: taps elsewhere go through
}

TEST_F(HomeIconsTest, ATapRelayOverNothingStillSendsItsEventAndCallback) {
  HomePanel* home = OpenHome();
  auto* relay = Guide(home)->clickPass->GetComponent<ClickPass>();
  ASSERT_NE(relay, nullptr);
  EventRecorder events;
  // Listening starts before the tap, and the whole list is compared afterwards, so a second event
  // would fail the test as much as a missing one.
  events.Listen({EventID::OnHomePanelClick});
  int calls = 0;
  relay->callback.AddListener([&calls] { ++calls; });
  engine::PointerEventData tap(engine::EventSystem::current());
  tap.position = {-500, -500};  // off the screen
  // The handler is called directly, with a position that no button can lie under, so the relay has
  // nothing to pass the tap on to.
  relay->OnPointerClick(tap);
  EXPECT_EQ(events.ids(), std::vector<EventID>{EventID::OnHomePanelClick});
  EXPECT_EQ(calls, 1);
}

TEST_F(HomeIconsTest, TheStampPeriodVariantHidesTheStampButtonUntilItsGuide) {
  GameData& game = SaveDataMgr::S().GetGameData();
  game.stampPeriodTestGroup = 1;
  HomePanel* home = OpenHome();
  EXPECT_FALSE(Shown(home->stampBtn.get()));
  SaveDataMgr::S().GetStampSaveData().stampPeriodGuideFinish = true;
  // Setting the flag in the save changes nothing on the screen by itself; this call works the
  // button out again without a new open.
  home->RefreshStampBtn();
  EXPECT_TRUE(Shown(home->stampBtn.get()));
  EXPECT_FALSE(Shown(home->stampRedPoint.get()));
  EXPECT_FALSE(Shown(home->stampLock.get()));
}

// Nothing is unlocked on the fresh save, so both locks show, each with its own level.
TEST_F(HomeIconsTest, LockedButtonsShowTheirUnlockLevel) {
  HomePanel* home = OpenHome();
  EXPECT_TRUE(Shown(home->dailyTaskLock.get()));
  EXPECT_EQ(home->starTaskUnlockLevelText->text(), "Lv.15");
  EXPECT_TRUE(Shown(home->stampLock.get()));
  EXPECT_EQ(home->stampUnlockLevelText->text(), "Lv.25");
}

}  // namespace
}  // namespace MainGame::testing

namespace MainGame::testing {
namespace {

class HomePetTest : public HomeFixture {
 protected:
  PetData& Pets() { return SaveDataMgr::S().GetPetData(); }
  // The order matters: CheckState comes last because it works out the state from the fields set
  // before it.
  void Own(PetTypeEnum pet) {
    Pets().petCount[pet] = 1;
    Pets().currentPetId = pet;
    Pets().startEatGuided = Pets().eatingGuided = true;  // no guides in the way
    Pets().CheckState(false);  // as a load works out the state of what it read
  }
};

// Walks one full round: NeedFeed, Feeding, FeedEnd and back to NeedFeed, with the face checked
// against the state up to the reward.
TEST_F(HomePetTest, StartingTheFirstEatingShowsTheEatingFaceWithAFreeFinish) {
  Own(PetTypeEnum::Hamster);
  HomePanel* home = OpenHome();
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(home->PetStateJson()["state"], "NeedFeed");
  EXPECT_EQ(home->PetStateJson()["face"], "start");
  home->petStartEat_MyButton->onClick().Invoke();
  // Thirty frames are half a second at the fixture's 60 frames a second, time for the faces to
  // change.
  Frames(30);
  EXPECT_EQ(home->PetStateJson()["state"], "Feeding");
  EXPECT_EQ(home->PetStateJson()["face"], "eating");
  EXPECT_EQ(home->compelteCostText->text(),
            TesselFramework::I18NMgr::S().GetCurrentLanguageStr("Free"));
  // The balance is taken after the eating has started, so the later comparison covers the finish
  // alone.
  const int32_t coins = PropMgr::S().GetPropCount(PropEnum::Coin);
  home->completeBtn_Button->onClick().Invoke();
  Frames(30);
  EXPECT_EQ(home->PetStateJson()["state"], "FeedEnd");
  EXPECT_EQ(home->PetStateJson()["face"], "reward");
  EXPECT_EQ(PropMgr::S().GetPropCount(PropEnum::Coin), coins);  // the first finish is free
  // The free finish is used up here, so the next one has to be paid for.
  EXPECT_FALSE(Pets().freeComplete);
  home->collectBtn_Button->onClick().Invoke();
  Frames(30);
  EXPECT_EQ(home->PetStateJson()["state"], "NeedFeed");
}

TEST_F(HomePetTest, APaidFinishStopsWhenTheCoinsDoNotCoverIt) {
  Own(PetTypeEnum::Hamster);
  Pets().freeComplete = false;
  // Starting the meal now puts the pet in the middle of eating without a tap on the start button.
  Pets().SetStartEatTime(platform::Clock::NowUnixMs());
  // Spends exactly what the save holds, which leaves zero coins whatever the starting balance is.
  PropMgr::S().CostProp(PropEnum::Coin, PropMgr::S().GetPropCount(PropEnum::Coin), false);
  HomePanel* home = OpenHome();
  EXPECT_EQ(home->PetStateJson()["state"], "Feeding");
  EXPECT_FALSE(home->completeBtn_Button->interactable());
  // Calls the handler itself, past the disabled button, to show that it checks the coins on its
  // own and leaves the state at Feeding.
  home->OnCompleteClick();
  EXPECT_EQ(home->PetStateJson()["state"], "Feeding");
}

TEST_F(HomePetTest, TheReindeerBringsTheChristmasScene) {
  Own(PetTypeEnum::Reindeer);
  HomePanel* home = OpenHome();
  // The background follows the current pet; nothing else in the setup differs from the hamster's.
  EXPECT_EQ(home->PetStateJson()["background"], "bg_xmas");
}

}  // namespace
}  // namespace MainGame::testing
