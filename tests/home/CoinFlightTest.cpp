// The coin flights: the burst into the top bar (which adds the coins it shows), a prop flying to
// its counter, and the flying-icon component's three entries with their callbacks and ends.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/eventing/EventPayload.h"
#include "playerdata/PropMgr.h"
#include "playerdata/rewards/FlyPropAnim.h"
#include "playerdata/rewards/TopBarPanel.h"
#include "tests/home/HomeFixture.h"

namespace MainGame::testing {
namespace {

class CoinFlightTest : public HomeFixture {
 protected:
  void SetCoins(int32_t coins) {
    PropMgr::S().AddProp(PropEnum::Coin, coins - PropMgr::S().GetPropCount(PropEnum::Coin), false);
  }
  // A flying group of n icons (each with a trail child) and n arrival effects.
  FlyPropAnim* MakeAnim(int icons) {
    auto* go = engine::GameObject::CreateUI("anim");
    auto* anim = go->AddComponent<FlyPropAnim>();
    for (int i = 0; i < icons; ++i) {
      auto* icon = engine::GameObject::CreateUI("icon", go->transform());
      engine::GameObject::CreateUI("trail", icon->transform())->SetActive(false);
      anim->propIcon.emplace_back(icon->AddComponent<engine::Image>());
      anim->propRect.emplace_back(icon->GetComponent<engine::RectTransform>());
      anim->flyFinishEffect.emplace_back(engine::GameObject::CreateUI("fx", go->transform()));
    }
    return anim;
  }
  EventRecorder events;
};

TEST_F(CoinFlightTest, IconsScatterOnACircleAtTheirIndexTimesTheStep) {
  struct Case {
    int index, step;
    float radius, x, y;
  };
  const Case cases[] = {{0, 45, 80, 80, 0},
                        {2, 45, 100, 0, 100},
                        {3, 60, 140, -140, 0},
                        {1, 30, 120, 120 * std::sqrt(3.f) / 2, 60}};
  for (const Case& c : cases) {
    const engine::Vector3 p = FlyPropAnim::ScatterPosition(c.index, c.radius, c.step);
    EXPECT_NEAR(p.x, c.x, 1e-3) << c.index << " " << c.step;
    EXPECT_NEAR(p.y, c.y, 1e-3) << c.index << " " << c.step;
    EXPECT_EQ(p.z, 0);
  }
}

TEST_F(CoinFlightTest, TheBurstAddsTheCoinsCountsTheTopBarUpAndFinishesOnce) {
  SetCoins(50);
  OpenHome();
  TopBarPanel* bar = mgr().FindPanel<TopBarPanel>();
  ASSERT_NE(bar, nullptr);
  events.Listen({EventID::OnPlayAddCoinAni, EventID::OnAdCoin, EventID::OnCoinRefresh});
  int finished = 0;
  engine::GameObject* burst = PropMgr::S().OldAddCoinsAnim(
      100, [&] { ++finished; }, false, nullptr);
  ASSERT_NE(burst, nullptr);
  EXPECT_EQ(burst->transform()->parent(), bar->transform());
  EXPECT_EQ(PropMgr::S().GetPropCount(PropEnum::Coin), 150);
  // The count-up starts from the coins before; the add itself does not refresh the counters.
  ASSERT_EQ(events.ids(), (std::vector<EventID>{EventID::OnPlayAddCoinAni, EventID::OnAdCoin}));
  const auto* coins = TesselFramework::PayloadOf<AddCoinAnimation>(events.args()[0]);
  ASSERT_NE(coins, nullptr);
  EXPECT_EQ(coins->before, 50);
  EXPECT_EQ(coins->added, 100);
  events.Clear();
  auto* anim = burst->GetComponent<FlyPropAnim>();
  ASSERT_NE(anim, nullptr);
  EXPECT_EQ(anim->canvas->sortingOrder(), bar->sortOrder() + 2);
  Frames(60);  // 1 s: every icon took off and the first ones landed
  EXPECT_EQ(finished, 0);
  Frames(120);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(events.ids(), (std::vector<EventID>{EventID::OnCoinRefresh}));
  EXPECT_EQ(bar->coinText->text(), "150");
  // The burst stays in place with its icons landed and their effects shown.
  ASSERT_TRUE(anim);
  for (auto& icon : anim->propIcon)
    EXPECT_FALSE(icon->gameObject()->activeSelf());
  for (auto& effect : anim->flyFinishEffect)
    EXPECT_TRUE(effect->activeSelf());
  Frames(120);
  EXPECT_EQ(finished, 1);
}

TEST_F(CoinFlightTest, WithoutATopBarOnlyTheCoinsAreAdded) {
  for (bool onlyEffect : {false, true}) {
    SetCoins(10);
    events.Listen({EventID::OnPlayAddCoinAni});
    int finished = 0;
    EXPECT_EQ(PropMgr::S().OldAddCoinsAnim(
                  5, [&] { ++finished; }, onlyEffect, nullptr),
              nullptr);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(PropMgr::S().GetPropCount(PropEnum::Coin), onlyEffect ? 10 : 15);
    EXPECT_TRUE(events.ids().empty());
    // A prop flight has nothing to fly under: its callback runs at once.
    int called = 0;
    EXPECT_EQ(PropMgr::S().FlyPropAnim({PropEnum::Tip, 1}, {}, [&] { ++called; }, {}, true, {}),
              nullptr);
    EXPECT_EQ(called, 1);
  }
}

TEST_F(CoinFlightTest, AnEffectOnlyBurstCountsUpFromTheCoinsBeforeTheGrant) {
  SetCoins(80);  // the caller already granted 30 of them
  OpenHome();
  events.Listen({EventID::OnPlayAddCoinAni});
  EXPECT_NE(PropMgr::S().OldAddCoinsAnim(30, nullptr, true, nullptr), nullptr);
  EXPECT_EQ(PropMgr::S().GetPropCount(PropEnum::Coin), 80);
  ASSERT_EQ(events.args().size(), 1u);
  const auto* coins = TesselFramework::PayloadOf<AddCoinAnimation>(events.args()[0]);
  ASSERT_NE(coins, nullptr);
  EXPECT_EQ(coins->before, 50);
  EXPECT_EQ(coins->added, 30);
}

TEST_F(CoinFlightTest, APropFlightRunsBothCallbacksInOrderAndRemovesItself) {
  FlyPropAnim* anim = MakeAnim(3);
  engine::Ref<FlyPropAnim> ref(anim);
  std::vector<std::string> calls;
  anim->split = false;
  anim->UpdateIcon(std::shared_ptr<engine::Sprite>(), {0, 0});  // keeps the icon sizes
  const engine::Vector2 before = anim->propRect[0]->sizeDelta();
  anim->ShowIcon(5, {300, 900, 0}, [&] { calls.push_back("first"); });
  anim->Fly([&] { calls.push_back("second"); }, false);
  EXPECT_EQ(anim->propRect[0]->sizeDelta(), before);
  for (auto& effect : anim->flyFinishEffect)
    EXPECT_FALSE(effect->activeSelf());
  Frames(5);  // icon 0 took off with its trail
  EXPECT_TRUE(anim->propIcon[0]->transform()->GetChild(0)->gameObject()->activeSelf());
  Frames(55);  // 1 s: every icon landed, 108 x 108 at the target
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(anim->propIcon[2]->gameObject()->activeSelf());
  EXPECT_NEAR(anim->propRect[2]->sizeDelta().x, FlyPropAnim::kArrivedSize, 1e-3);
  EXPECT_NEAR(anim->propIcon[2]->transform()->position().y, 900, 1e-3);
  Frames(20);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  Frames(20);
  EXPECT_FALSE(ref);  // isAutoDestroy
}

TEST_F(CoinFlightTest, AFlightWithoutIconsStillCallsBackAfterItsWaits) {
  FlyPropAnim* anim = MakeAnim(0);
  engine::Ref<FlyPropAnim> ref(anim);
  int called = 0;
  anim->ShowIcon(0, {}, nullptr);
  anim->Fly([&] { ++called; }, true);
  Frames(57);  // 0.95 s
  EXPECT_EQ(called, 0);
  Frames(6);
  EXPECT_EQ(called, 1);
  Frames(20);
  EXPECT_FALSE(ref);
  // The coin burst keeps its object.
  FlyPropAnim* burst = MakeAnim(0);
  engine::Ref<FlyPropAnim> kept(burst);
  burst->PlayAddCoinsAnim(0, {}, [&] { ++called; });
  Frames(90);
  EXPECT_EQ(called, 2);
  Frames(30);
  EXPECT_TRUE(kept);
}

}  // namespace
}  // namespace MainGame::testing
