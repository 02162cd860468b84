// The home screen's daily-task star box: the bar towards the next box, the post-level count-up,
// the box that drops and opens in the reward dialog, and the bubble.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/shared/GameUtility.h"
#include "home/BubbleItem.h"
#include "playerdata/SaveDataMgr.h"
#include "playerdata/records/DailyTaskData.h"
#include "playerdata/rewards/RewardCommonDialogPanel.h"
#include "tests/home/HomeFixture.h"

namespace MainGame::testing {
namespace {

class StarBoxHost : public CountingHomeHost {
 public:
  std::vector<PropItem> rewards;
  std::vector<PropItem> GetBoxRewards(int32_t) const override { return rewards; }
  // The rewarded video: whether one starts, and the answer it will give, kept for the test.
  bool adReady = false;
  std::function<void(const std::string&, bool)> pendingAd;
  bool ShowReward(std::function<void(const std::string&, bool)> callback) override {
    pendingAd = std::move(callback);
    return adReady;
  }
};

class HomeStarBoxTest : public HomeFixture {
 protected:
  HomeStarBoxTest() { UseHomeHost(starHost); }
  void SetStars(int n) {
    PropMgr::S().AddProp(PropEnum::Star, n - PropMgr::S().GetPropCount(PropEnum::Star), false);
  }
  std::shared_ptr<StarBoxHost> starHost = std::make_shared<StarBoxHost>();
};

TEST_F(HomeStarBoxTest, TheBarShowsTheFirstBoxNotCollected) {
  SetStars(25);
  HomePanel* home = OpenHome();
  EXPECT_EQ(home->taskProgressDesc->text(), "25/20");
  EXPECT_FLOAT_EQ(home->taskProgress->fillAmount(), 1.f);
  EXPECT_EQ(home->_curBoxIndex, 0);
  EXPECT_EQ(HomePanel::StarText(7, 0), "7");
}

TEST_F(HomeStarBoxTest, PendingStarsAreCountedInAfterTheLevel) {
  SetStars(18);
  starHost->SetStarNums(5);
  HomePanel* home = OpenHome();
  EXPECT_EQ(home->taskProgressDesc->text(), "13/20");
  home->TryShowStarAnim(5);
  EXPECT_FALSE(home->m_StarAnimFinish);
  Frames(25);  // past 0.4 s
  EXPECT_EQ(home->taskProgressDesc->text(), "18/20");
  EXPECT_LT(home->taskProgress->fillAmount(), 0.9f);
  Frames(25);  // past 0.8 s
  EXPECT_NEAR(home->taskProgress->fillAmount(), 0.9f, 1e-4);
  EXPECT_TRUE(home->m_StarAnimFinish);  // no box due
}

TEST_F(HomeStarBoxTest, ADueBoxDropsAndOpensAsTheStarTaskBox) {
  SetStars(25);
  starHost->rewards = {{PropEnum::Coin, 10}};
  HomePanel* home = OpenHome();
  ASSERT_TRUE(home->HasBoxReward());
  home->TryShowStarAnim(0);
  Frames(50);  // the fill, then the 0.6 s drop
  EXPECT_TRUE(home->downBoxImg->gameObject()->activeSelf());
  Frames(45);
  auto* dialog = mgr().FindPanel<RewardCommonDialogPanel>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isStarTaskBox);
  EXPECT_FALSE(dialog->isCommon());
  EXPECT_EQ(dialog->boxId(), 0);
  EXPECT_FALSE(home->downBoxImg->gameObject()->activeSelf());
  // The fly-in waits for this dialog, and goes on once it closes.
  EXPECT_FALSE(home->m_StarAnimFinish);
  mgr().ClosePanel(dialog);
  Frames(2);
  EXPECT_TRUE(home->m_StarAnimFinish);
}

TEST_F(HomeStarBoxTest, TheBubbleTogglesWithTheBoxButton) {
  HomePanel* home = OpenHome();
  home->OnBoxBtnClick();
  EXPECT_TRUE(home->boxRewardInfo->activeSelf());
  EXPECT_TRUE(home->clickPass->activeSelf());
  home->OnBoxBtnClick();
  EXPECT_FALSE(home->boxRewardInfo->activeSelf());
  home->OnBoxBtnClick();
  home->OnClickPass();
  EXPECT_FALSE(home->_bubbleIsOpen);
  EXPECT_FALSE(home->clickPass->activeSelf());
}

TEST_F(HomeStarBoxTest, TheBubbleListsTheBoxRewardsInItsCells) {
  struct Case {
    std::vector<PropItem> rewards;
    std::vector<std::string> shown;  // the texts of the cells shown, in order
  };
  const Case cases[] = {
      {{{PropEnum::Coin, 50}, {PropEnum::Tip, 2}}, {"x50", "x2"}},
      {{{PropEnum::Coin, 1},
        {PropEnum::Tip, 2},
        {PropEnum::Search, 3},
        {PropEnum::Shuffle, 4},
        {PropEnum::Diamond, 5}},
       {"x1", "x2", "x3", "x4"}},  // one more reward than cells: the last is left out
      {{}, {}},
  };
  for (const Case& c : cases) {
    starHost->rewards = c.rewards;
    HomePanel* home = OpenHome();
    ASSERT_EQ(home->rewardsInfo.size(), 4u);
    home->OnBoxBtnClick();
    std::vector<std::string> shown;
    for (auto& cell : home->rewardsInfo)
      if (cell->gameObject()->activeSelf()) shown.push_back(cell->Num->text());
    EXPECT_EQ(shown, c.shown) << c.rewards.size();
    home->CloseSelfPanel();
    Frames(2);
  }
}

TEST_F(HomeStarBoxTest, TheCountDownShowsTheTimeToTheNextRefreshEverySecondUntilTheClose) {
  DailyTaskData& tasks = SaveDataMgr::S().GetDailyTaskData();
  const double now = GameUtility::GetUnixTotalSeconds(base::DateTime::Now());
  tasks.NextRefreshTime = now + 3 * 3600 + 20 * 60 + 30;
  HomePanel* home = OpenHome();
  EXPECT_EQ(home->taskCountDown->text(), "3h 20m");
  tasks.NextRefreshTime = now + 2 * 86400 + 5 * 3600 + 100;
  Frames(62);  // a second of real time
  EXPECT_EQ(home->taskCountDown->text(), "2d 5h");
  home->CloseSelfPanel();  // the close stops the timer; the screen goes at the frame's end
  EXPECT_EQ(home->_taskCountDownTimer, -1);
  Frames(2);
  // A refresh time already past, or never set, counts to the coming midnight.
  EXPECT_EQ(HomePanel::TaskSecondsLeft(1000, 1500.7, 9000), 500);
  EXPECT_EQ(HomePanel::TaskSecondsLeft(1000, 1000, 9000), 8000);
  EXPECT_EQ(HomePanel::TaskSecondsLeft(1000, 0, 9000), 8000);
}

TEST_F(HomeStarBoxTest, TheAdButtonGrantsCoinsOnlyForAnEarnedRewardEvenAfterTheClose) {
  PropMgr::S().AddProp(PropEnum::Coin, 100 - PropMgr::S().GetPropCount(PropEnum::Coin), false);
  HomePanel* home = OpenHome();
  ASSERT_TRUE(home->watchAdForCoinsBtn);
  // The offer belongs to the large layout's animation group, which a new player is not in.
  EXPECT_FALSE(home->watchAdForCoinsBtn->transform()->parent()->gameObject()->activeSelf());
  // No ad ready: the click is reported, nothing is shown or granted.
  home->watchAdForCoinsBtn->onClick().Invoke();
  EXPECT_EQ(host_->reports, (std::vector<std::string>{"click_homepage_rewards"}));
  ASSERT_TRUE(starHost->pendingAd);
  starHost->pendingAd("", false);
  EXPECT_EQ(PropMgr::S().GetPropCount(PropEnum::Coin), 100);
  // An ad shows; the player earns the reward after the home screen closed.
  starHost->adReady = true;
  home->OnClickAdBtn();
  EXPECT_EQ(host_->reports.back(), "homepage_rewards_show");
  home->CloseSelfPanel();
  Frames(2);
  starHost->pendingAd("", true);
  EXPECT_EQ(PropMgr::S().GetPropCount(PropEnum::Coin), 100 + HomePanel::kAdCoins);
}

TEST_F(HomeStarBoxTest, TheLargeLayoutPlaysTheAdClipAndThenShowsTheOfferOnlyInTheAnimationGroup) {
  struct Case {
    int agingGroup;  // testSuitForAgingGroup
    bool clip, offer;
  };
  const Case cases[] = {
      {2, true, true},     // large layout, animation group
      {1, true, false},    // large layout only
      {-1, false, false},  // classic
  };
  for (const Case& c : cases) {
    GameData& d = SaveDataMgr::S().GetGameData();
    d.testSuitForAgingGroup = c.agingGroup;
    d.suitForAgeGroup2 = -1;
    HomePanel* home = OpenHome();
    ASSERT_TRUE(home->watchAdSinew);
    engine::GameObject* offer = home->watchAdForCoinsBtn->transform()->parent()->gameObject();
    EXPECT_FALSE(offer->activeSelf()) << c.agingGroup;  // not before the clip completes
    engine::TrackEntry* playing = home->watchAdSinew->animationState()->GetCurrent(0);
    EXPECT_EQ(playing != nullptr, c.clip) << c.agingGroup;
    if (playing) {
      EXPECT_EQ(playing->animation().name, "animation");
      EXPECT_FALSE(playing->loop);
    }
    Frames(90);
    EXPECT_EQ(offer->activeSelf(), c.offer) << c.agingGroup;
    if (c.clip) {  // the empty clip queued behind it has taken the track back to the setup pose
      engine::TrackEntry* now = home->watchAdSinew->animationState()->GetCurrent(0);
      EXPECT_TRUE(!now || now->animation().name != "animation") << c.agingGroup;
    }
    home->CloseSelfPanel();
    Frames(2);
  }
}

}  // namespace
}  // namespace MainGame::testing
