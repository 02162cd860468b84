// The reward fly effects: the fly item's texts, time check and coin count-up, and the counter
// fly of the trail reward.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "playerdata/rewards/RewardFlyEffects.h"
#include "tests/home/HomeFixture.h"

namespace MainGame::testing {
namespace {

class RewardFlyEffectsTest : public HomeFixture {
 protected:
  // A trail reward with n icons under a fresh object.
  TrailReward* MakeTrail(int icons) {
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
  EXPECT_EQ(FlyPropItem::CountText({PropEnum::CloverGain, 3}), "+30min");
  EXPECT_EQ(FlyPropItem::CountText({PropEnum::Coin, 40}), "+40");
  EXPECT_FALSE(FlyPropItem::FlyTime(0.4f, 0.1f, 5));  // "飞行时间不足"
  EXPECT_FALSE(FlyPropItem::FlyTime(0.5f, 0.1f, 5));
  ASSERT_TRUE(FlyPropItem::FlyTime(1.0f, 0.1f, 5));
  EXPECT_NEAR(*FlyPropItem::FlyTime(1.0f, 0.1f, 5), 0.5f, 1e-6);
}

TEST_F(RewardFlyEffectsTest, CoinsCountUpInStepsOfTheIcons) {
  EXPECT_EQ(FlyPropItem::CoinCountUp(100, 40, 5), (std::vector<int32_t>{110, 120, 130, 140, 140}));
  EXPECT_EQ(FlyPropItem::CoinCountUp(0, 7, 1), (std::vector<int32_t>{7}));
  EXPECT_EQ(FlyPropItem::CoinCountUp(10, 7, 3), (std::vector<int32_t>{13, 16, 17}));
}

TEST_F(RewardFlyEffectsTest, AFlightWithTooLittleTimeCallsBackWithoutFlying) {
  auto* go = engine::GameObject::CreateUI("fly");
  auto* item = go->AddComponent<FlyPropItem>();
  for (int i = 0; i < 5; ++i)
    item->propIcons.emplace_back(
        engine::GameObject::CreateUI("i", go->transform())->AddComponent<engine::Image>());
  int called = 0;
  item->flyFinishCallback = [&] { ++called; };
  item->StartCoroutine(item->DoFlyToTarget(0.4f));
  Frames(3);
  EXPECT_EQ(called, 1);
}

TEST_F(RewardFlyEffectsTest, ATrailCountsTheTextUpOnEachArrival) {
  TrailReward* trail = MakeTrail(8);
  engine::Ref<TrailReward> ref(trail);
  auto* text = engine::GameObject::CreateUI("text")->AddComponent<engine::Text>();
  std::vector<std::string> seen;
  int done = 0;
  trail->StartAnim(
      0, text, 3, 23, {0, 0, 0}, {100, 500, 0}, [&] { ++done; }, 0.5f, 0.6f);
  EXPECT_EQ(trail->count(), 8);
  EXPECT_EQ(trail->delta(), 2);
  EXPECT_EQ(text->text(), "3");
  for (int f = 0; f < 120 && ref; ++f) {
    Frame();
    if (seen.empty() || seen.back() != text->text()) seen.push_back(text->text());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"3", "5", "7", "9", "11", "13", "15", "17", "23"}));
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(ref);  // gone 0.5 s after the last arrival
}

TEST_F(RewardFlyEffectsTest, ATrailWithNothingToCountEndsAtOnce) {
  for (int target : {5, 4}) {
    TrailReward* trail = MakeTrail(8);
    int done = 0;
    trail->StartAnim(
        0, nullptr, 5, target, {}, {}, [&] { ++done; }, 1, 0.6f);
    EXPECT_EQ(done, 1) << target;
    Frame();
  }
}

}  // namespace
}  // namespace MainGame::testing
