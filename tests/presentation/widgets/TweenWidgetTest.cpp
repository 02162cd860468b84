// The tween-driven animation widgets on game time: counters, flips, spins, the wobble, clouds,
// stars, the rising reward label and the bubble effects.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/extensions/RandomHelper.h"
#include "presentation/widgets/BubbleAnim.h"
#include "presentation/widgets/CountAnims.h"
#include "presentation/widgets/DecorAnims.h"
#include "presentation/widgets/RewardAnims.h"
#include "presentation/widgets/TurnAnims.h"
#include "tests/engine/ui/UIFixture.h"

namespace presentationtest {
namespace {

using engine::GameObject;
using engine::Vector3;
using namespace TesselFramework;

// Steps tween-driven widgets through game time and checks them midway, at the end and, for some,
// well after it. Frame counts stand for times: the default step is a sixtieth of a second, and k50
// is used where fifty steps a second give rounder numbers. Most waits run a few frames past the
// moment they aim at, so changing a widget's duration means recounting the frames here. The
// constructor spends the first frame, so the counts start on a running clock.
class TweenWidgetTest : public uitest::UIFixture {
 protected:
  // The engine's first frame only starts the clock.
  TweenWidgetTest() { Frame(); }
  static constexpr double k50 = 1.0 / 50;
  // Turns an angle of 0 to 360 into -180 to 180, so 350 reads as -10 and a small swing to either
  // side stays small under fabs.
  float ZAngle(engine::Transform* t) {
    float z = t->localEulerAngles().z;
    return z > 180 ? z - 360 : z;
  }
};

TEST_F(TweenWidgetTest, ACounterRunsInEvenStepsAndEndsOnItsTarget) {
  struct Case {
    int retargetAt;  // frame of SetTargetValue(150), or -1
    int end;
  };
  for (const Case& c : {Case{-1, 100}, Case{10, 150}}) {
    SCOPED_TRACE(c.end);
    engine::Text* label = MakeText("Count", {300, 80}, "");
    auto* counter = label->gameObject()->AddComponent<NumberUpdateAnim>();
    counter->InitLabel(0, "x");
    EXPECT_EQ(label->text(), "x0");
    counter->SetTargetValue(100, 1);
    std::vector<int> values;
    // 1.2 s in all, which leaves 50 frames, a full second, after the new target given at frame 10.
    for (int i = 0; i < 60; ++i) {
      if (i == c.retargetAt) counter->SetTargetValue(150, 1);
      Frame(k50);
      values.push_back(counter->number());
    }
    // 100 in one second is 2 a frame, so frame 44 shows 90. Both cases share this check: the new
    // target at frame 10 must not change the step or make the number jump.
    for (int i = 0; i < 45; ++i)
      EXPECT_EQ(values[i], 2 * (i + 1)) << "frame " << i;
    // In the second case 60 steps of 2 would come to 120 only, so the counter has to land on its
    // target of 150 rather than on the sum of its steps.
    EXPECT_EQ(values.back(), c.end);
    EXPECT_EQ(label->text(), "x" + std::to_string(c.end));
    EXPECT_FALSE(counter->isChanging());
  }
}

TEST_F(TweenWidgetTest, ACountPopsOnlyAfterItsFirstValue) {
  engine::Text* label = MakeText("Badge", {100, 80}, "");
  auto* count = label->gameObject()->AddComponent<TextCountChanger>();
  // A pop is asked for, but there is no earlier value to change from, so the number is just
  // written.
  count->SetCount(3, true);
  EXPECT_EQ(label->text(), "3");
  EXPECT_FALSE(count->popping());
  count->SetCount(4, true);
  EXPECT_TRUE(count->popping());
  Frames(18);  // 0.3 s
  EXPECT_NEAR(label->transform()->localScale().x, 1.2f, 0.02f);
  // 32 frames, a little over 0.5 s, by which the scale is back at exactly 1.
  Frames(14);
  EXPECT_FALSE(count->popping());
  EXPECT_FLOAT_EQ(label->transform()->localScale().x, 1);
}

TEST_F(TweenWidgetTest, TwoFlipsTurnTheCardBack) {
  GameObject* card = Make("Card", {200, 300});
  GameObject* front = Make("Front", {200, 300}, card->transform());
  GameObject* back = Make("Back", {200, 300}, card->transform());
  auto* flip = card->AddComponent<FlipAnim>();
  flip->m_FrontPage = front->transform();
  flip->m_BackPage = back->transform();
  flip->FlipPage();
  Frames(37);  // 0.6 s
  // The turn shows in the x scale: the hidden page ends at 0 and the visible one at 1.
  EXPECT_FLOAT_EQ(front->transform()->localScale().x, 0);
  EXPECT_FLOAT_EQ(back->transform()->localScale().x, 1);
  // The same call turns the card back, so the component has to remember which page is up.
  flip->FlipPage();
  Frames(37);
  EXPECT_FLOAT_EQ(front->transform()->localScale().x, 1);
  EXPECT_FLOAT_EQ(back->transform()->localScale().x, 0);
}

TEST_F(TweenWidgetTest, EnablingASpinTwiceSpinsTwiceAsFast) {
  GameObject* wheel = Make("Wheel", {100, 100});
  // Off until the duration is set, because the spin starts when the object is enabled.
  wheel->SetActive(false);
  auto* spin = wheel->AddComponent<RotateForever>();
  spin->m_Duration = 4;  // 90 degrees a second: 1.5 a frame, clockwise
  wheel->SetActive(true);
  Frames(3);
  // Averages over ten frames. The wheel turns less than 60 degrees in the whole test, so the angle
  // never wraps at 180 and the plain difference holds.
  auto perFrame = [&] {
    const float before = ZAngle(wheel->transform());
    Frames(10);
    return (ZAngle(wheel->transform()) - before) / 10;
  };
  EXPECT_NEAR(perFrame(), -1.5f, 0.01f);
  // The spin from the first enabling goes on and the second adds its own, so two turns of 1.5 make
  // 3 degrees a frame.
  spin->set_enabled(false);
  spin->set_enabled(true);
  Frames(2);
  EXPECT_NEAR(perFrame(), -3.0f, 0.01f);
}

TEST_F(TweenWidgetTest, AWobbleDiesOutAfterItsAmplitudeIsSpentAndCallsBackOnce) {
  GameObject* bell = Make("Bell", {100, 100});
  auto* wobble = bell->AddComponent<CircleRotateAnim>();
  wobble->m_Target = bell->transform();
  wobble->m_RotateSpeed = 200;
  int finished = 0;
  wobble->OnFinish = [&finished] { ++finished; };
  // The handler is called directly, so event data without an event system is enough.
  engine::PointerEventData e(nullptr);
  wobble->OnPointerDown(e);
  float widest = 0;
  // The swing starts at 45 degrees and loses 10 a second, so at 4.4 s it must still be moving.
  for (int i = 0; i < 220; ++i) {  // 4.4 s at 50 a second
    Frame(k50);
    widest = std::max(widest, std::fabs(ZAngle(bell->transform())));
  }
  EXPECT_TRUE(wobble->wobbling());
  // Above 20 proves a real swing; the upper bound is the 45 degree amplitude with half a degree to
  // spare.
  EXPECT_GT(widest, 20);
  EXPECT_LE(widest, 45.5f);
  Frames(10, k50);  // past 4.5 s (45 / 10)
  EXPECT_FALSE(wobble->wobbling());
  EXPECT_EQ(finished, 1);
  // Another second, to show that the callback is not repeated.
  Frames(50, k50);
  EXPECT_EQ(finished, 1);
}

TEST_F(TweenWidgetTest, ACloudDriftsAtLeastThirtyAndReentersAtAnEdge) {
  // A fixed seed makes the random paths the same on every run.
  RandomHelper::set_seed(12345);
  GameObject* sky = Make("Sky", {1080, 600});
  for (int n = 0; n < 6; ++n) {
    GameObject* go = Make("Cloud", {80, 40}, sky->transform());
    auto* cloud = go->AddComponent<CloudAnim>();
    // The rectangle starts at x -200 and is 400 wide, so its edges are -200 and 200, the only two
    // places where a path may start.
    cloud->m_Rect = engine::Rect(-200, 0, 400, 100);
    cloud->m_SpeedX = 10;
    cloud->RandomPath(false);
    // The speed asked for is 10, but 30 is the least a cloud gets; the sign is only the direction.
    EXPECT_EQ(std::fabs(cloud->currentSpeed()), 30);
    const float startX = go->transform()->localPosition().x;
    EXPECT_TRUE(startX == -200 || startX == 200) << startX;
    // Across the rectangle at 30 a second takes 13.3 s; then it starts again at an edge.
    bool reentered = false;
    // 15 s is the limit for a crossing of 400 / 30 = 13.3 s. The first frame already takes the
    // cloud about 0.5 off its edge, so the start itself does not count as coming back.
    for (int i = 0; i < 60 * 15 && !reentered; ++i) {
      Frame();
      float x = go->transform()->localPosition().x;
      reentered = x == -200 || x == 200;
    }
    EXPECT_TRUE(reentered);
    EXPECT_GE(cloud->baseY(), 10);
    EXPECT_LT(cloud->baseY(), 100);
  }
}

TEST_F(TweenWidgetTest, StarsFlashOnceOnRequest) {
  GameObject* sky = Make("Stars", {400, 400});
  auto* a = Make("A", {20, 20}, sky->transform())->AddComponent<engine::Image>();
  auto* stars = sky->AddComponent<StarAnim>();
  // With automatic play off, the only flash is the one asked for below.
  stars->m_IsAutoPlay = false;
  a->set_color({1, 1, 1, 0});
  Frame();
  stars->ShowOnce();
  Frames(60);  // the 1 s wait
  EXPECT_LT(a->color().a, 0.1f);
  Frames(30);  // faded in (0.2 to 0.5 s)
  EXPECT_GT(a->color().a, 0.5f);
  // 3 s in all, more than the longest course of 1 + 0.5 + 1 = 2.5 s, so the alpha is exactly 0
  // whatever durations were drawn.
  Frames(90);  // and out (0.5 to 1 s)
  EXPECT_FLOAT_EQ(a->color().a, 0);
}

TEST_F(TweenWidgetTest, ARewardLabelBobsRisesFadesAndLeavesItsObject) {
  GameObject* label = Make("Up", {200, 80});
  // Off until the group and the item are assigned, because the animation starts when the object is
  // enabled.
  label->SetActive(false);
  auto* group = label->AddComponent<engine::CanvasGroup>();
  GameObject* item = Make("Item", {200, 80}, label->transform());
  auto* up = label->AddComponent<WordObjUpAnim>();
  up->canvasGroup = group;
  up->item = item->transform();
  label->SetActive(true);
  Frames(13);  // 0.2 s
  EXPECT_NEAR(item->transform()->localPosition().y, -5, 0.3f);
  // 43 frames, about 0.72 s: the dip ended at 0.2 s and the wait lasts until 0.8 s, so nothing may
  // have changed.
  Frames(30);  // in the 0.6 s wait
  EXPECT_NEAR(item->transform()->localPosition().y, -5, 0.3f);
  EXPECT_FLOAT_EQ(group->alpha(), 1);
  Frames(20);
  EXPECT_NEAR(item->transform()->localPosition().y, 20, 0.3f);
  EXPECT_FLOAT_EQ(group->alpha(), 0);
  // The component removes itself when done, so the pointer up must not be used from here on.
  EXPECT_EQ(label->GetComponent<WordObjUpAnim>(), nullptr);
  EXPECT_TRUE(label->activeSelf()) << "the faded object stays";
}

TEST_F(TweenWidgetTest, OneStoredTweenPerObjectAndName) {
  GameObject* go = Make("Bubble", {100, 100});
  // Tweens are stored under the object's id and a name. A new one under the same key replaces the
  // old, and the last argument of the new call says whether the old one is completed (true) or
  // killed where it stands (false).
  BubbleAnim::playTweenToTarget(go, BubbleAnim::PlayPopAction(go->transform(), 1), "pop", true);
  Frames(10);
  EXPECT_GT(go->transform()->localScale().x, 1.05f);
  engine::Tween rise = engine::TweenLocalMoveY(go->transform(), 50, 1);
  BubbleAnim::playTweenToTarget(go, rise, "pop", true);
  EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1) << "the pop was completed";
  Frames(10);
  const float y = go->transform()->localPosition().y;
  EXPECT_GT(y, 0);
  BubbleAnim::playTweenToTarget(go, BubbleAnim::PlayBreathEffect(go->transform(), 1, 1), "pop",
                                false);
  Frames(10);
  // Neither moved on nor sent to its end at 50.
  EXPECT_FLOAT_EQ(go->transform()->localPosition().y, y) << "the rise was killed";
  // Three tweens were played under this key and one entry is left.
  EXPECT_EQ(BubbleAnim::allTweens().count(std::to_string(go->GetInstanceID()) + "-pop"), 1u);
}

TEST_F(TweenWidgetTest, BubbleEffectsEndWhereTheyBegan) {
  struct Case {
    const char* name;
    engine::Sequence (*play)(engine::Transform*);
    int frames;
  };
  const Case cases[] = {
      {"squash", [](engine::Transform* t) { return BubbleAnim::PlayBubbleAction(t, 1, 4, 1); }, 70},
      {"elastic",
       [](engine::Transform* t) { return BubbleAnim::PlayBubbleAction2(t, 0.5f, 0.2f, 2); }, 160},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* go = Make("Bubble", {100, 100});
    // Starting from 2 rather than 1 catches an effect that returns to a fixed scale of 1 instead
    // of the one it found.
    go->transform()->set_localScale({2, 2, 1});
    c.play(go->transform());
    // The largest distance from the starting scale. Without it, an effect that did nothing would
    // pass the two end checks.
    float widest = 0;
    for (int i = 0; i < c.frames; ++i) {
      Frame();
      widest = std::max(widest, std::fabs(go->transform()->localScale().x - 2));
    }
    EXPECT_GT(widest, 0.05f);
    EXPECT_NEAR(go->transform()->localScale().x, 2, 1e-4f);
    EXPECT_NEAR(go->transform()->localScale().y, 2, 1e-4f);
  }
}

}  // namespace
}  // namespace presentationtest
