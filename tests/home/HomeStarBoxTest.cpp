// The home screen's daily-task star box: the bar towards the next box, the post-level count-up,
// the box that drops and opens in the reward dialog, and the bubble.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "playerdata/rewards/RewardCommonDialogPanel.h"
#include "tests/home/HomeFixture.h"

namespace MainGame::testing {
namespace {

class StarBoxHost : public CountingHomeHost {
 public:
  std::vector<PropItem> rewards;
  std::vector<PropItem> GetBoxRewards(int32_t) const override { return rewards; }
};

class HomeStarBoxTest : public HomeFixture {
 protected:
  HomeStarBoxTest() { HomeHost::Install(starHost); }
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

}  // namespace
}  // namespace MainGame::testing
