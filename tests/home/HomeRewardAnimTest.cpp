// The home screen's post-level fly-in, its entry slide and layouts, and where rewards land:
// driven through the panel manager on the game's own templates with fixed frames (1/60 s).
#include <gtest/gtest.h>

#include <map>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/HomeIconRewardItem.h"
#include "playerdata/rewards/RewardFlyEffects.h"
#include "playerdata/rewards/TopBarPanel.h"
#include "presentation/localisation/MyText.h"
#include "presentation/widgets/CustomGridLayout.h"
#include "presentation/widgets/EffectMgr.h"
#include "presentation/widgets/FlowLights.h"
#include "presentation/widgets/UIParticlePanel.h"
#include "tests/home/HomeFixture.h"

namespace MainGame::testing {
namespace {

using TesselFramework::BackMgr;

// A game whose features left level rewards behind for the home screen.
class AnimRewardHost : public CountingHomeHost {
 public:
  // The amounts left over, by prop. A take through operator[] adds a zero entry for a prop that
  // was not listed, so the map can grow while a panel drains it.
  std::map<PropEnum, int32_t> pending;
  std::vector<PropEnum> taken;
  // std::exchange hands out the amount and leaves 0 in one step, so a second take of the same prop
  // yields nothing.
  int32_t TakeLevelReward(PropEnum prop) override {
    taken.push_back(prop);
    return std::exchange(pending[prop], 0);
  }
};

// Starts each test in the animation group and with a host that holds level rewards. Tests for the
// other layouts switch the group themselves before they open the panel.
class HomeRewardAnimTest : public HomeFixture {
 protected:
  // The body runs after the member initialisers, so rewardHost already exists here although it is
  // declared last.
  HomeRewardAnimTest() {
    UseHomeHost(rewardHost);
    AnimationGroup(true);
  }
  // Both fields are written because either one can select a large layout. Turning the group off
  // therefore gives the classic layout as well, not just a home screen without the fly-in.
  static void AnimationGroup(bool on) {
    GameData& d = SaveDataMgr::S().GetGameData();
    d.testSuitForAgingGroup = -1;
    d.suitForAgeGroup2 = on ? 1 : -1;  // the group of every new player: large layout, new anim
  }
  // Opens from the level-complete screen.
  HomePanel* OpenAfterLevel() { return OpenHome(HomeArgs{.from = 1}); }
  // Drops the amounts, so that a test can compare the order of the items alone.
  static std::vector<PropEnum> Props(const std::vector<FlyPropItem*>& items) {
    std::vector<PropEnum> props;
    for (FlyPropItem* f : items)
      props.push_back(f->propItem.propEnum);
    return props;
  }
  // Keeps the order of m_FlyItems and skips empty references. The raw pointers own nothing: hold
  // an engine::Ref instead when an item has to be looked at after the panel closes.
  static std::vector<FlyPropItem*> FlyItems(HomePanel* home) {
    std::vector<FlyPropItem*> items;
    for (const auto& ref : home->m_FlyItems)
      if (ref) items.push_back(ref.get());
    return items;
  }
  std::shared_ptr<AnimRewardHost> rewardHost = std::make_shared<AnimRewardHost>();
};

TEST_F(HomeRewardAnimTest, TheDrainReadsTheCountersInOrderAndLeavesStarsAndWordPassPending) {
  // std::map sorts by enum value, so the order written here has no effect; the expected order
  // below comes from the panel's drain.
  rewardHost->pending = {{PropEnum::GingerBread, 2}, {PropEnum::Pickaxes, 3},
                         {PropEnum::Ticket, 4},      {PropEnum::SunLight, 6},
                         {PropEnum::Butterfly, 0},   {PropEnum::Badges, 1}};
  rewardHost->SetStarNums(5);
  rewardHost->SetWordPassDelta(7);
  HomePanel* home = OpenAfterLevel();
  // Stars and word pass come from their own counters and are merged between the taken props.
  // Butterfly, with an amount of 0, gets no entry.
  const std::vector<PropItem> expected = {{PropEnum::Ticket, 4},     {PropEnum::Badges, 1},
                                          {PropEnum::SunLight, 6},   {PropEnum::Star, 5},
                                          {PropEnum::WordPass, 7},   {PropEnum::Pickaxes, 3},
                                          {PropEnum::GingerBread, 2}};
  EXPECT_EQ(home->levelPropItems, expected);
  for (const auto& [prop, left] : rewardHost->pending)
    EXPECT_EQ(left, 0) << static_cast<int>(prop);
  EXPECT_EQ(rewardHost->WordPassDelta(), 7);  // credited when its item lands
  EXPECT_TRUE(home->CheckIsHasLevelReward());
}

TEST_F(HomeRewardAnimTest, RewardsPopInTheGridThenFlyStarFirstAndWordPassIsCreditedOnLanding) {
  // The pending stars are part of the owned count, so both are set to five.
  PropMgr::S().AddProp(PropEnum::Star, 5, false);
  rewardHost->SetStarNums(5);
  rewardHost->SetWordPassDelta(7);
  rewardHost->pending = {{PropEnum::Ticket, 2}, {PropEnum::Pickaxes, 1}};
  const int32_t wordPass = PropMgr::S().GetPropCount(PropEnum::WordPass);
  HomePanel* home = OpenAfterLevel();
  EXPECT_TRUE(FlyItems(home).empty());
  Frames(24);  // 0.4 s: the items wait at scale 0 in the grid
  std::vector<FlyPropItem*> items = FlyItems(home);
  // The star moves to the front; the others keep the drain order, where the ticket came before the
  // star.
  EXPECT_EQ(Props(items), (std::vector<PropEnum>{PropEnum::Star, PropEnum::Ticket,
                                                 PropEnum::WordPass, PropEnum::Pickaxes}));
  const auto& rows = home->customGridLayout->rows();
  // Fatal on a mismatch, because the lines below index both rows.
  ASSERT_EQ(rows.size(), 2u);  // the star alone, then the three others
  EXPECT_EQ(rows[0].size(), 1u);
  EXPECT_EQ(rows[1].size(), 3u);
  EXPECT_FLOAT_EQ(items[0]->transform()->localScale().x, 0.f);
  Frames(33);  // 0.95 s: popped
  EXPECT_FLOAT_EQ(items[0]->transform()->localScale().x, 1.f);

  // A flight moves the icons inside the item, so a first icon away from its local origin shows
  // that the item has left. Comparing the item's own position would mix this up with its place in
  // the grid.
  auto moved = [](FlyPropItem* f) {
    return f->propIcons.front()->transform()->localPosition() != engine::Vector3::zero();
  };
  // The frames add up: 24 + 33 + 21 = 78, and 78 / 60 = 1.3 s. That lies between the star's start
  // at 1.2 s and the others' at 1.6 s.
  Frames(21);  // 1.3 s: the star has left at 1.2 s, the rest wait 0.4 s
  EXPECT_TRUE(moved(items[0]));
  EXPECT_FALSE(moved(items[1]));
  Frames(24);  // 1.7 s: the rest have left together
  EXPECT_TRUE(moved(items[1]) && moved(items[2]) && moved(items[3]));
  // Still the old count in mid-flight: the credit belongs to the landing, not to the take-off.
  EXPECT_EQ(PropMgr::S().GetPropCount(PropEnum::WordPass), wordPass);
  Frames(42);  // 2.4 s: landed
  EXPECT_EQ(PropMgr::S().GetPropCount(PropEnum::WordPass), wordPass + 7);
  EXPECT_EQ(rewardHost->WordPassDelta(), 0);
  EXPECT_EQ(rewardHost->GetStarNums(), 0);  // the sequence took the stars for the star box
  Frames(180);
  EXPECT_FALSE(home->IsRewardAnimRunning());
  EXPECT_FLOAT_EQ(home->levelBtnGroup->alpha(), 1.f);
}

// Two items share one row whether or not one is a star, while the star with three others in the
// test above makes rows of one and three.
TEST_F(HomeRewardAnimTest, TheGridPutsALoneSecondItemBesideTheStarAndLeavesItCentredAlone) {
  struct Case {
    int stars;
    std::map<PropEnum, int32_t> pending;
    // The expected row sizes from the top; empty means that the grid is not used and the single
    // item sits at its centre.
    std::vector<size_t> rows;
  };
  const Case cases[] = {
      {3, {{PropEnum::Ticket, 1}}, {2}},
      {3, {}, {1}},
      {0, {{PropEnum::Ticket, 1}}, {}},
      {0, {{PropEnum::Ticket, 1}, {PropEnum::SunLight, 2}}, {2}},
  };
  for (const Case& c : cases) {
    // The host outlives the panels of this loop, so both sources are set anew for each case; stars
    // from the case before would change the rows.
    rewardHost->SetStarNums(c.stars);
    rewardHost->pending = c.pending;
    HomePanel* home = OpenAfterLevel();
    Frames(24);
    std::vector<size_t> rows;
    for (const auto& row : home->customGridLayout->rows())
      rows.push_back(row.size());
    EXPECT_EQ(rows, c.rows) << c.stars << " stars, " << c.pending.size() << " others";
    if (c.rows.empty()) {
      ASSERT_EQ(FlyItems(home).size(), 1u);
      EXPECT_EQ(FlyItems(home)[0]->transform()->position(),
                home->customGridLayout->transform()->position());
    }
    mgr().ClosePanel(home);
    Frames(2);
  }
}

TEST_F(HomeRewardAnimTest, TheSkipButtonDoublesTheSpeedUntilTheNextSequence) {
  HomePanel* home = OpenAfterLevel();
  ASSERT_TRUE(home->skipGo->gameObject()->activeSelf());
  // Invoked through the button, so the listener's wiring is covered along with the handler.
  home->skipAnimBtn_Button->onClick().Invoke();
  EXPECT_FALSE(home->skipGo->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(home->_backHomeAnimSpeed, 2.f);
  Frames(180);
  mgr().ClosePanel(home);
  Frames(2);
  home = OpenAfterLevel();
  // The doubled speed must not carry over to the next sequence, even though the player skipped the
  // last one.
  EXPECT_FLOAT_EQ(home->_backHomeAnimSpeed, 1.f);
  Frames(60);
  EXPECT_FALSE(home->skipGo->gameObject()->activeSelf());  // the sequence hides it too
}

TEST_F(HomeRewardAnimTest, ClosingInTheMiddleResumesTheBackKeyAndDropsTheAfterCall) {
  rewardHost->SetStarNums(2);
  int calls = 0;
  HomePanel* home = OpenAfterLevel();
  home->AddAnimAfterCall([&calls] { ++calls; });
  // 40 frames are 0.67 s: the star is in the grid but has not reached its start at 1.2 s, so the
  // close hits a sequence with an item still waiting.
  Frames(40);
  ASSERT_TRUE(home->IsRewardAnimRunning());
  EXPECT_TRUE(BackMgr::S().isPause);
  ASSERT_EQ(FlyItems(home).size(), 1u);  // the star waits in the grid
  // The reference turns empty if the item is destroyed, so the check at the end can accept both a
  // destroyed item and one put away inactive.
  engine::Ref<FlyPropItem> star(FlyItems(home)[0]);
  mgr().ClosePanel(home);
  // Four more seconds, so that a callback or tween that outlived the panel would have time to show
  // itself.
  Frames(240);
  EXPECT_FALSE(BackMgr::S().isPause);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(!star || !star->gameObject()->activeInHierarchy());  // given back
}

TEST_F(HomeRewardAnimTest, TheAfterCallRunsOnceAtTheEndOrOnTheNextFrameWithoutASequence) {
  for (bool group : {true, false}) {
    AnimationGroup(group);
    // Captured by reference, so the panel has to be closed before this iteration ends.
    int calls = 0;
    mgr().OpenPanel<HomePanel>(HomeArgs{.from = 1});
    auto* home = mgr().FindPanel<HomePanel>();
    home->AddAnimAfterCall([&calls] { ++calls; });
    Frames(2);
    EXPECT_EQ(calls, group ? 0 : 1) << group;
    Frames(180);
    EXPECT_EQ(calls, 1) << group;
    EXPECT_FLOAT_EQ(home->levelBtnGroup->alpha(), 1.f) << group;
    EXPECT_TRUE(home->levelBtn->interactable()) << group;
    mgr().ClosePanel(home);
    Frames(2);
  }
}

TEST_F(HomeRewardAnimTest, OutsideTheAnimationGroupNothingFliesAndTheStarsStayForTheStarBox) {
  // The group decides what is shown, not what is drained: the ticket counter still goes to 0, but
  // with no sequence to take the stars, all four stay.
  AnimationGroup(false);
  rewardHost->SetStarNums(4);
  rewardHost->pending = {{PropEnum::Ticket, 2}};
  HomePanel* home = OpenAfterLevel();
  Frames(120);
  EXPECT_TRUE(FlyItems(home).empty());
  EXPECT_EQ(rewardHost->pending[PropEnum::Ticket], 0);  // drained all the same
  EXPECT_EQ(rewardHost->GetStarNums(), 4);
  EXPECT_FALSE(home->skipGo->gameObject()->activeSelf());
  EXPECT_FALSE(BackMgr::S().isPause);
}

// --- Layouts and the entry slide -------------------------------------------------------------

TEST_F(HomeRewardAnimTest, TheLayoutsPlaceTheScoreButtonTheLevelTextAndTheSideColumns) {
  struct Case {
    int agingGroup, ageGroup2;  // testSuitForAgingGroup, suitForAgeGroup2
    engine::Vector2 score;
    float scoreScale;
    int levelText;
    bool scoreLight;
    engine::Vector2 left, right;
    // A function rather than a pointer, since the expected parent exists only once the panel is
    // open.
    engine::Transform* (*themeParent)(HomePanel*);
  };
  // The return type is spelled out because a lambda converts to the function pointer above only if
  // the types match exactly.
  auto middle = [](HomePanel* h) -> engine::Transform* { return h->middleLayout.get(); };
  auto column = [](HomePanel* h) { return h->rightLayout.get(); };
  const Case cases[] = {
      {-1, 1, {0, 426}, 0.82f, 66, true, {100, 462}, {-100, 462}, middle},  // large, new anim
      {1, -1, {0, 317}, 1.f, 54, false, {100, 462}, {-100, 462}, middle},   // large
      {-1, -1, {0, -14}, 1.f, 54, false, {93, 422}, {-93, 422}, column},    // classic
  };
  for (const Case& c : cases) {
    GameData& d = SaveDataMgr::S().GetGameData();
    d.testSuitForAgingGroup = c.agingGroup;
    d.suitForAgeGroup2 = c.ageGroup2;
    HomePanel* home = OpenHome();
    Frames(30);  // past the entry slide
    auto* score = dynamic_cast<engine::RectTransform*>(home->scoreBtn->transform());
    EXPECT_EQ(score->anchoredPosition(), c.score) << c.agingGroup << c.ageGroup2;
    EXPECT_FLOAT_EQ(score->localScale().x, c.scoreScale);
    EXPECT_EQ(home->levelText->fontSize(), c.levelText);
    EXPECT_EQ(home->btnLightImg->enabled(), c.scoreLight);
    EXPECT_EQ(home->left->anchoredPosition(), c.left);
    EXPECT_EQ(home->right->anchoredPosition(), c.right);
    // The theme button changes its parent with the layout: the middle row in both large layouts,
    // the right column in the classic one.
    EXPECT_EQ(home->themeBtn->transform()->parent(), c.themeParent(home));
    mgr().ClosePanel(home);
    Frames(2);
  }
}

TEST_F(HomeRewardAnimTest, TheBottomRowIsSpacedByItsActiveButtons) {
  HomePanel* home = OpenHome();
  engine::Transform* row = home->middleLayout.get();
  auto* layout = row->gameObject()->GetComponent<engine::HorizontalLayoutGroup>();
  // Fills the row up to six children, so the largest case has enough buttons to switch on.
  while (row->childCount() < 6)
    engine::GameObject::Create("button", row);
  // The order matters: the row of five sets the margins, and the rows of six and three after it
  // must leave them alone for the padding checks at the end.
  const std::pair<int, float> cases[] = {{4, 74}, {5, 30}, {6, 122}, {3, 122}};
  for (const auto& [active, spacing] : cases) {
    for (int i = 0; i < row->childCount(); ++i)
      row->GetChild(i)->gameObject()->SetActive(i < active);
    home->JustSpaceBomBtn(row);
    EXPECT_FLOAT_EQ(layout->spacing(), spacing) << active;
  }
  home->JustSpaceBomBtn(row);
  EXPECT_EQ(layout->padding().left, -10);  // the margins from the row of five stay
  EXPECT_EQ(layout->padding().top, -20);
}

TEST_F(HomeRewardAnimTest, TheEdgesSlideInAndOnlyOutsideTheGroupTheCentreBounces) {
  for (bool group : {false, true}) {
    AnimationGroup(group);
    // A single frame is run before the first reading, to catch the edge near the start of its
    // slide.
    mgr().OpenPanel<HomePanel>();
    Frame();
    auto* home = mgr().FindPanel<HomePanel>();
    const float early = home->left->localPosition().x;
    Frames(30);
    // The slide covers 210 units; the margin of 150 leaves room for what the first frame has
    // already moved.
    EXPECT_LT(early, home->left->localPosition().x - 150) << group;  // 210 to the left at start
    EXPECT_FLOAT_EQ(home->center[0]->localScale().x, group ? 1.f : 0.95f) << group;
    if (!group) {
      EXPECT_FLOAT_EQ(home->levelBtnGroup->alpha(), 1.f);
    }
    mgr().ClosePanel(home);
    Frames(2);
  }
}

TEST_F(HomeRewardAnimTest, TheFlowLightSweepsThePlayButtonAfterEachPauseFromTheEntryOn) {
  for (bool group : {false, true}) {  // the light runs in both layouts
    AnimationGroup(group);
    HomePanel* home = OpenHome();
    ASSERT_TRUE(home->uiFlowLight);
    engine::Transform* light = home->uiFlowLight->transform();
    const float start = light->localPosition().x;
    const float end = home->uiFlowLight->m_EndPos.x;
    // With equal ends the position checks below could not tell a resting light from a moving one.
    ASSERT_LT(start, end);
    // A slide starts once per round. With a time of 1 s and an interval of 2 s, slides begin at 3
    // s and 6 s, and the checks fall on frames 170, 245 and 365: before the first slide, just
    // after it ends at 4 s, and 5 frames into the second.
    const float round = home->uiFlowLight->time + home->uiFlowLight->interval;
    Frames(static_cast<int>(round * 60) - 10);  // the first pause
    EXPECT_FLOAT_EQ(light->localPosition().x, start) << group;
    Frames(10 + static_cast<int>(home->uiFlowLight->time * 60) + 5);  // one slide
    EXPECT_FLOAT_EQ(light->localPosition().x, end) << group;
    Frames(static_cast<int>(home->uiFlowLight->interval * 60));  // the next slide has begun
    EXPECT_LT(light->localPosition().x, end) << group;
    mgr().ClosePanel(home);
    Frames(2);
  }
}

// --- Targets ---------------------------------------------------------------------------------

TEST_F(HomeRewardAnimTest, RewardsLandOnTheirIconsAndTheRestOnTheLevelButton) {
  HomePanel* home = OpenHome();
  auto at = [](engine::Component* c) { return c->transform()->position(); };
  TopBarPanel* bar = mgr().FindPanel<TopBarPanel>();
  EXPECT_EQ(home->GetPropFlyPos(PropEnum::Coin), bar->GetCoinsPosition());
  EXPECT_EQ(home->GetPropFlyPos(PropEnum::Sticker), at(home->themeBtn.get()));
  EXPECT_EQ(home->GetPropFlyPos(PropEnum::SnowEffect), at(home->themeBtn.get()));
  EXPECT_EQ(home->GetPropFlyPos(PropEnum::Star), home->starImgPos->position());
  for (PropEnum other : {PropEnum::Tip, PropEnum::Coupon, PropEnum::WordPass})
    EXPECT_EQ(home->GetPropFlyPos(other), at(home->levelBtn.get()));
  // Without the top bar a coin has no icon to go to, and the target is the zero vector rather than
  // the level button.
  mgr().ClosePanel(bar);
  Frame();
  EXPECT_EQ(home->GetPropFlyPos(PropEnum::Coin), engine::Vector3::zero());
}

TEST_F(HomeRewardAnimTest, AnIconRewardPopsWaitsAndFliesIntoItsIcon) {
  HomePanel* home = OpenHome();
  engine::Transform* target = home->themeBtn->transform();
  // The reward's amount becomes the label, here "+3", which is cleared when the flight starts.
  home->PlayIconAddAnim(PropItem(PropEnum::Butterfly, 3), target);
  ASSERT_EQ(home->m_TempAddObjs.size(), 1u);
  auto* item = home->m_TempAddObjs[0]->GetComponent<HomeIconRewardItem>();
  EXPECT_EQ(item->text->text(), "+3");
  Frames(12);  // 0.2 s into the 0.3 s pop
  EXPECT_GT(item->icon->transform()->localScale().x, 0.5f);
  Frames(54);  // 1.1 s: flying, the count gone
  EXPECT_EQ(item->text->text(), "");
  EXPECT_TRUE(item->reward->activeSelf());
  Frames(30);  // 1.6 s: landed
  EXPECT_FALSE(item->reward->activeSelf());
  EXPECT_TRUE(item->effect->activeSelf());
  EXPECT_EQ(item->effect->transform()->position(), target->position());
  // Taken before the close, because the list that holds the object belongs to the panel.
  engine::Ref<engine::GameObject> obj(home->m_TempAddObjs[0].get());
  mgr().ClosePanel(home);
  Frame();
  EXPECT_FALSE(obj);  // gone with the screen
}

TEST_F(HomeRewardAnimTest, TheDialogsRewardsFlyGroupByGroupFromFourOnAndNeverPastTheList) {
  struct Case {
    std::vector<PropItem> rewards;
    // One inner list per group, with one start position per reward. Four rewards fly in two groups
    // of two; three fly all at once, whatever the grouping; a single reward uses the first
    // position and ignores the other two.
    std::vector<std::vector<engine::Vector3>> starts;
    size_t flying;       // at 0.3 s
    size_t flyingLater;  // at 1.3 s: the second group of four, nothing of three
  };
  const PropItem tip(PropEnum::Tip, 1);
  const Case cases[] = {
      {{tip, tip, tip, tip},
       {{{100, 900, 0}, {300, 900, 0}}, {{500, 900, 0}, {700, 900, 0}}},
       2,
       2},
      {{tip, tip, tip}, {{{100, 900, 0}, {300, 900, 0}}, {{500, 900, 0}}}, 3, 0},
      {{tip}, {{{100, 900, 0}, {300, 900, 0}}, {{500, 900, 0}}}, 1, 0},
  };
  for (const Case& c : cases) {
    HomePanel* home = OpenHome();
    // Counts the items in flight under the effect panel, where these flights live, rather than
    // under the home screen. No effect panel yet means no flights.
    auto flights = [] {
      size_t n = 0;
      auto* panel = TesselFramework::EffectMgr::S()->panel();
      if (!panel) return n;
      for (auto* f : panel->gameObject()->GetComponentsInChildren<FlyPropItem>(true)) {
        // Leaves the last icon out of the count. Written as i + 1 < size because size() - 1 would
        // wrap around for an empty list.
        for (size_t i = 0; i + 1 < f->propIcons.size(); ++i)
          if (f->propIcons[i]->gameObject()->activeSelf()) {
            ++n;
            // One active icon is enough; without the break an item would count once per icon.
            break;
          }
      }
      return n;
    };
    home->ShowHomeRewardAnim(c.rewards, c.starts);
    // The checks fall at 18, 78 and 168 frames, which is 0.3 s, 1.3 s and 2.8 s.
    Frames(18);
    EXPECT_EQ(flights(), c.flying) << c.rewards.size();
    Frames(60);
    EXPECT_EQ(flights(), c.flyingLater) << c.rewards.size();
    Frames(90);
    EXPECT_EQ(flights(), 0u) << c.rewards.size();  // back in the pool
    mgr().ClosePanel(home);
    Frames(2);
  }
}

}  // namespace
}  // namespace MainGame::testing
