// The reward fly effects: the fly item's texts, time check and coin count-up, and the counter
// fly of the trail reward.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "playerdata/PropMgr.h"
#include "playerdata/rewards/EffectCtrl.h"
#include "playerdata/rewards/RewardFlyEffects.h"
#include "playerdata/rewards/SingleRewardEffect.h"
#include "tests/home/HomeFixture.h"

namespace MainGame::testing {
namespace {

// The flash event's switch, which decides the clover tag.
class FlashHost : public RecordingHost {
 public:
  // Read on every call, so a test can flip it after the host is already in use.
  bool flashOpen = false;
  bool IsFlashEventUnlocked() const override { return flashOpen; }
};

class RewardFlyEffectsTest : public HomeFixture {
 protected:
  // The member initialiser of flash has run by the time this body does, so the host handed over
  // here already exists although it is declared further down.
  RewardFlyEffectsTest() { UseHost(flash); }
  // A pooled flying-icon group of the game's template under a fresh root.
  FlyPropItem* FlyItem(PropItem item, engine::Vector3 target = {500, 1500, 0}) {
    // Made on first use and then shared, so all fly items of one test stand under the same parent.
    if (!root) root = engine::GameObject::CreateUI("root")->transform();
    return PropMgr::S().GetRewardFlyItem(root, item, 0, {100, 100, 0}, target, nullptr);
  }
  std::shared_ptr<FlashHost> flash = std::make_shared<FlashHost>();
  engine::Transform* root = nullptr;

  // A trail reward with n icons under a fresh object.
  TrailReward* MakeTrail(int icons) {
    // The icons are attached by hand in place of a template; their number is what StartAnim later
    // divides the count by.
    auto* go = engine::GameObject::CreateUI("trail");
    auto* trail = go->AddComponent<TrailReward>();
    for (int i = 0; i < icons; ++i) {
      auto* icon = engine::GameObject::CreateUI("icon" + std::to_string(i), go->transform());
      trail->items.emplace_back(icon->AddComponent<engine::Image>());
    }
    return trail;
  }
};

TEST_F(RewardFlyEffectsTest, TheCountTextAndTheTimeCheck) {
  // A CloverGain count is shown as minutes, ten for each unit: 3 reads "+30min". The coin count is
  // shown as it is.
  EXPECT_EQ(FlyPropItem::CountText({PropEnum::CloverGain, 3}), "+30min");
  EXPECT_EQ(FlyPropItem::CountText({PropEnum::Coin, 40}), "+40");
  // The time left for a flight is the total less one interval per icon. 0.4 - 5 * 0.1 is negative
  // and 0.5 - 5 * 0.1 is nothing, and both give no value; 1.0 leaves 0.5.
  EXPECT_FALSE(FlyPropItem::FlyTime(0.4f, 0.1f, 5));  // "飞行时间不足"
  EXPECT_FALSE(FlyPropItem::FlyTime(0.5f, 0.1f, 5));
  ASSERT_TRUE(FlyPropItem::FlyTime(1.0f, 0.1f, 5));
  EXPECT_NEAR(*FlyPropItem::FlyTime(1.0f, 0.1f, 5), 0.5f, 1e-6);
}

TEST_F(RewardFlyEffectsTest, CoinsCountUpInStepsOfTheIcons) {
  // The numbers fit a step of the gain divided by one less than the icons: 40 / 4 = 10 and 7 / 2 =
  // 3 in whole numbers. The last value is the full sum whatever the division drops, hence 16 and
  // then 17. A single icon goes straight to the sum.
  EXPECT_EQ(FlyPropItem::CoinCountUp(100, 40, 5), (std::vector<int32_t>{110, 120, 130, 140, 140}));
  EXPECT_EQ(FlyPropItem::CoinCountUp(0, 7, 1), (std::vector<int32_t>{7}));
  EXPECT_EQ(FlyPropItem::CoinCountUp(10, 7, 3), (std::vector<int32_t>{13, 16, 17}));
}

TEST_F(RewardFlyEffectsTest, AFlightWithTooLittleTimeCallsBackWithoutFlying) {
  auto* go = engine::GameObject::CreateUI("fly");
  auto* item = go->AddComponent<FlyPropItem>();
  // Five icons and 0.4 s are the figures that the time check above refuses.
  for (int i = 0; i < 5; ++i)
    item->propIcons.emplace_back(
        engine::GameObject::CreateUI("i", go->transform())->AddComponent<engine::Image>());
  int called = 0;
  item->flyFinishCallback = [&] { ++called; };
  item->StartCoroutine(item->DoFlyToTarget(0.4f));
  // Three frames are 0.05 s, far less than the 0.4 s asked for, so the one call cannot come from a
  // flight that ran its course.
  Frames(3);
  EXPECT_EQ(called, 1);
}

TEST_F(RewardFlyEffectsTest, ATrailCountsTheTextUpOnEachArrival) {
  TrailReward* trail = MakeTrail(8);
  // The trail destroys itself during the loop below; the raw pointer must not be used after that,
  // while this reference turns false.
  engine::Ref<TrailReward> ref(trail);
  auto* text = engine::GameObject::CreateUI("text")->AddComponent<engine::Text>();
  std::vector<std::string> seen;
  int done = 0;
  // From 3 to 23 is 20 to add over 8 icons, so the whole-number step is 20 / 8 = 2. The start
  // value is on the text before the first frame.
  trail->StartAnim(
      0, text, 3, 23, {0, 0, 0}, {100, 500, 0}, [&] { ++done; }, 0.5f, 0.6f);
  EXPECT_EQ(trail->count(), 8);
  EXPECT_EQ(trail->delta(), 2);
  EXPECT_EQ(text->text(), "3");
  // Bounded to 120 frames, 2 s, so a trail that stays alive fails the test rather than hanging it.
  for (int f = 0; f < 120 && ref; ++f) {
    Frame();
    if (seen.empty() || seen.back() != text->text()) seen.push_back(text->text());
  }
  // Seven arrivals add 2 each, 3 + 14 = 17. The eighth sets the target itself, so the remainder of
  // the division is not lost: 23, not 19.
  EXPECT_EQ(seen, (std::vector<std::string>{"3", "5", "7", "9", "11", "13", "15", "17", "23"}));
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(ref);  // gone 0.5 s after the last arrival
}

TEST_F(RewardFlyEffectsTest, ATrailWithNothingToCountEndsAtOnce) {
  for (int target : {5, 4}) {
    TrailReward* trail = MakeTrail(8);
    int done = 0;
    // With an equal or lower target the callback runs inside StartAnim, before any frame, and a
    // null text does no harm on this path.
    trail->StartAnim(
        0, nullptr, 5, target, {}, {}, [&] { ++done; }, 1, 0.6f);
    EXPECT_EQ(done, 1) << target;
    Frame();
  }
}

TEST_F(RewardFlyEffectsTest, TheCloverTagDoublesTheShownCountOnlyWhileItsBonusApplies) {
  struct Case {
    int32_t cloverGain;
    bool flashOpen;
    std::string text;  // after the tag's 1.4 s
  };
  // Both conditions are needed: a CloverGain in stock and the flash event open. Dropping either
  // one leaves the count at 5.
  const Case cases[] = {{1, true, "+10"}, {0, true, "+5"}, {1, false, "+5"}};
  for (const Case& c : cases) {
    // The stock lasts from one row to the next, so the first row's CloverGain would otherwise
    // still count in the second.
    PropMgr::S().RemoveProp(static_cast<int32_t>(PropEnum::CloverGain));
    if (c.cloverGain > 0) PropMgr::S().AddProp(PropEnum::CloverGain, c.cloverGain, false);
    flash->flashOpen = c.flashOpen;
    FlyPropItem* item = FlyItem({PropEnum::Clover, 5});
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->countText->text(), "+5");
    item->TryAddTagEffect();
    Frames(100);
    EXPECT_EQ(item->countText->text(), c.text) << c.cloverGain << c.flashOpen;
    EXPECT_FALSE(item->tagRect->gameObject()->activeSelf());
  }
  // Sunlight has no tag while its booster is not running.
  EXPECT_EQ(FlyItem({PropEnum::SunLight, 1})->ChooseTag().bonus, 0);
  // The end point comes first, then two points on the way: here 70% of x and 60% of y, then 90% of
  // both. These two keep the start's z of 5.
  EXPECT_EQ(PropMgr::CreatePath({0, 0, 5}, {10, 20, 9}),
            (std::vector<engine::Vector3>{{10, 20, 9}, {7, 12, 5}, {9, 18, 5}}));
}

TEST_F(RewardFlyEffectsTest, ThePetFlyFliesTheFirstTwoItemsAndCallsBackAfterTheSecondLanded) {
  auto* host = engine::GameObject::CreateUI("pet")->AddComponent<engine::Image>();
  std::vector<FlyPropItem*> items = {FlyItem({PropEnum::Tip, 1}), FlyItem({PropEnum::Search, 1}),
                                     FlyItem({PropEnum::Shuffle, 1})};
  for (FlyPropItem* item : items)
    ASSERT_NE(item, nullptr);
  engine::Ref<FlyPropItem> third(items[2]);
  int done = 0;
  PropMgr::S().ShowPetRewardFly(items, host, [&] { ++done; });
  EXPECT_EQ(items[0]->transform()->localScale().x, 0);  // they pop in from nothing
  Frames(72);                                           // 1.2 s: the flights start
  EXPECT_NEAR(items[1]->transform()->localScale().x, 1, 1e-3);
  Frames(54);  // 2.1 s: both landed
  EXPECT_TRUE(items[0]->targetAnimPlayed());
  EXPECT_TRUE(items[1]->targetAnimPlayed());
  Frames(36);  // 2.7 s: the second is back in its pool, the wait runs
  EXPECT_EQ(done, 0);
  Frames(24);  // 3.1 s
  EXPECT_EQ(done, 1);
  ASSERT_TRUE(third);
  EXPECT_FALSE(third->targetAnimPlayed());  // further items do not fly
  // A host gone before the end: the rest of the sequence never runs.
  auto* gone = engine::GameObject::CreateUI("gone")->AddComponent<engine::Image>();
  PropMgr::S().ShowPetRewardFly({FlyItem({PropEnum::Tip, 1})}, gone, [&] { ++done; });
  engine::Destroy(gone->gameObject());
  // Four seconds, longer than the 3.1 s the whole sequence took above, so a late callback would
  // have shown.
  Frames(240);
  EXPECT_EQ(done, 1);
}

TEST_F(RewardFlyEffectsTest, ASingleRewardIconGrowsOnItsWayThenFadesAndGoes) {
  SingleRewardEffect* fx = PropMgr::S().CreateSingleRewardEffect();
  ASSERT_NE(fx, nullptr);
  engine::Ref<SingleRewardEffect> ref(fx);
  // The last two arguments are the flight's 1 s and the 0.5 s wait before it, so the icon arrives
  // 1.5 s after this call.
  fx->Init(PropEnum::Coupon, 120, engine::Quaternion::identity(), {100, 200, 0}, {700, 1600, 0}, 1,
           0.5f);
  EXPECT_EQ(fx->iconRect->sizeDelta().x, 120);
  Frames(24);  // 0.4 s: still waiting
  EXPECT_EQ(fx->iconRect->sizeDelta().x, 120);
  Frames(72);  // 1.6 s: arrived, full size
  EXPECT_NEAR(fx->transform()->position().y, 1600, 1e-3);
  EXPECT_NEAR(fx->iconRect->sizeDelta().x, SingleRewardEffect::kGrownSide, 1e-3);
  Frames(60);  // 2.6 s: faded out, waiting its last second
  ASSERT_TRUE(ref);
  EXPECT_NEAR(fx->icon->color().a, 0, 1e-3);
  Frames(60);
  EXPECT_FALSE(ref);
}

TEST_F(RewardFlyEffectsTest, AFrameFliesOnlyWithTheTopBarOpen) {
  int done = 0;
  EXPECT_EQ(EffectCtrl::S().CreateBoard({}, {}), nullptr);
  // The typed null pointer picks the sprite overload; a bare nullptr would fit the BoardItem one
  // as well. Without a top bar nothing is flown, yet the callback still runs at once.
  EXPECT_EQ(
      EffectCtrl::S().FlyBoard(std::shared_ptr<engine::Sprite>(), {}, {}, 0.8f, [&] { ++done; }),
      nullptr);
  EXPECT_EQ(done, 1);
  OpenHome();
  BoardItem* board = EffectCtrl::S().CreateBoard({}, {300, 300, 0});
  ASSERT_NE(board, nullptr);
  EffectCtrl::S().FlyBoard(board, {300, 300, 0}, {900, 1800, 0}, 0.8f, [&] { ++done; });
  EXPECT_TRUE(board->trail->activeSelf());
  // 40 frames are 0.67 s, short of the 0.8 s flight; the 20 after them bring it to 1 s.
  Frames(40);
  EXPECT_EQ(done, 1);
  Frames(20);
  EXPECT_EQ(done, 2);
  EXPECT_FALSE(board->trail->activeSelf());
  EXPECT_TRUE(board->collectEffect->activeSelf());
  EXPECT_NEAR(board->transform()->localScale().x, EffectCtrl::kArrivedScale, 1e-3);
}

}  // namespace
}  // namespace MainGame::testing
