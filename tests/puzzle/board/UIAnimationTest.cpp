// The board's animation component and the stagehand effects, on a manual clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "puzzle/board/UIAnimation.h"
#include "puzzle/board/UIStagehand.h"
#include "tests/engine/EngineFixture.h"

namespace puzzletest {
namespace {

using engine::GameObject;
using UI::Board::UIAnimation;

// Runs single animations on one UI object and reads the property they drive after a known number
// of frames. The factory functions attach a UIAnimation component to the object; callbacks and
// settings go on before Play, and a finished component removes itself. Later tests put the
// stagehand effects on the same object. The clock is manual, at 60 frames a second, so values in
// mid-run can be predicted.
class UIAnimationTest : public enginetest::EngineFixture {
 protected:
  GameObject* go = GameObject::CreateUI("Tile");
  float X() const { return go->rectTransform()->anchoredPosition().x; }
  int Animations() const { return static_cast<int>(go->GetComponents<UIAnimation>().size()); }
};

TEST_F(UIAnimationTest, ProgressEaseAndClamping) {
  // The expected field is eased progress from 0 to 1, turned into a value between 10 and 20.
  // Ease-in at half time is 0.5 cubed, 0.125, so the value is 11.25; ease-out mirrors it, 1 -
  // 0.125 = 0.875, giving 18.75. A duration of 0 counts as complete.
  struct Case {
    UIAnimation::Style style;
    float t, duration, expected;
  };
  const Case cases[] = {
      {UIAnimation::Style::Linear, 0.5f, 2, 0.25f}, {UIAnimation::Style::Linear, 3, 2, 1},
      {UIAnimation::Style::Linear, 0, 0, 1},        {UIAnimation::Style::EaseIn, 1, 2, 0.125f},
      {UIAnimation::Style::EaseOut, 1, 2, 0.875f},
  };
  for (const Case& c : cases) {
    UIAnimation a;
    a.style = c.style;
    a.duration = c.duration;
    a.fromValue = 10;
    a.toValue = 20;
    EXPECT_NEAR(a.ValueAt(c.t), 10 + 10 * c.expected, 1e-5)
        << "style " << static_cast<int>(c.style) << " t " << c.t << " d " << c.duration;
  }
  // A custom curve above 1 overshoots numbers but stops colours at the end colour.
  UIAnimation a;
  a.style = UIAnimation::Style::Custom;
  a.animationCurve = engine::AnimationCurve({{0, 0}, {1, 1.5f}});
  a.duration = 1;
  a.fromValue = 0;
  a.toValue = 100;
  a.fromColor = engine::Color(0, 0, 0, 0);
  a.toColor = engine::Color(1, 0.5f, 0, 1);
  // The curve ends at 1.5, so the number reaches 0 + 100 x 1.5 = 150. The colour's progress stops
  // at 1, which keeps green at 0.5 where 1.5 would give 0.75.
  EXPECT_NEAR(a.ValueAt(1), 150, 1e-4);
  engine::Color c = a.ColorAt(1);
  EXPECT_FLOAT_EQ(c.r, 1);
  EXPECT_FLOAT_EQ(c.g, 0.5f);
  EXPECT_FLOAT_EQ(c.a, 1);
}

TEST_F(UIAnimationTest, ZeroDurationJumpsToTheEndFinishesAndIsRemoved) {
  int finished = 0;
  bool removing = false;
  // Held in a Ref because the component is destroyed during the test; a plain pointer could not be
  // asked afterwards.
  engine::Ref<UIAnimation> a = UIAnimation::PositionX(go, 0, 40, 0);
  a->AddFinished([&](GameObject* g) {
    EXPECT_EQ(g, go);
    removing = a->isDestroyed;
    ++finished;
  });
  a->Play();
  Frame();
  EXPECT_FLOAT_EQ(X(), 40);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(removing);  // removed first, then the callbacks
  EXPECT_EQ(a.get(), nullptr);
  // One more frame shows that the component has left the object's list and that the callback does
  // not run twice.
  Frame();
  EXPECT_EQ(Animations(), 0);
  EXPECT_EQ(finished, 1);
}

TEST_F(UIAnimationTest, StopKeepsTheValueAndCallsNothing) {
  int finished = 0;
  UIAnimation* a = UIAnimation::PositionX(go, 0, 60, 1);
  a->AddFinished([&](GameObject*) { ++finished; });
  a->Play();
  Frames(30);  // half a second
  a->Stop();
  float held = X();
  // Halfway from 0 to 60 is 30. The value moves 1 per frame, so the tolerance allows for a frame
  // or so either way.
  EXPECT_NEAR(held, 30, 1.5);
  // Long enough for the animation to have finished had Stop not ended it.
  Frames(60);
  EXPECT_FLOAT_EQ(X(), held);
  EXPECT_EQ(finished, 0);
}

// The tile moves rely on this: a new move of a property takes over the running one, its earlier
// finish callback included.
TEST_F(UIAnimationTest, ANewAnimationOfAPropertyRestartsTheLiveOneAndKeepsItsCallbacks) {
  std::vector<std::string> calls;
  // This form takes no start value and begins from the property's current one.
  UIAnimation* first = UIAnimation::PositionX(go, 100, 1);
  first->AddFinished([&](GameObject*) { calls.push_back("first"); });
  first->Play();
  Frames(30);
  float mid = X();
  UIAnimation* second = UIAnimation::PositionX(go, -100, 1);
  EXPECT_EQ(second, first);
  second->AddFinished([&](GameObject*) { calls.push_back("second"); });
  second->Play();
  // Play takes the start again from where the object is now, so the change of direction causes no
  // jump.
  EXPECT_FLOAT_EQ(second->fromValue, mid);
  // One frame more than the 60 of a full second, so rounding in the summed time cannot leave the
  // run unfinished.
  Frames(61);
  EXPECT_FLOAT_EQ(X(), -100);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  // Once removed, the next one starts afresh, without the old callbacks.
  UIAnimation* third = UIAnimation::PositionX(go, 5, 1);
  EXPECT_FALSE(third->isDestroyed);
  EXPECT_FALSE(third->HasFinished());
}

TEST_F(UIAnimationTest, ReverseFromTheCurrentValueSwingsForEver) {
  go->rectTransform()->set_anchoredPosition({10, 0});
  UIAnimation* a = UIAnimation::PositionX(go, 30, 0.5f);
  a->loopType = UIAnimation::LoopType::Reverse;
  a->Play();
  float lo = 1e9f, hi = -1e9f;
  // 300 frames are 5 seconds, ten legs of half a second, enough to reach both ends several times.
  for (int i = 0; i < 300; ++i) {
    Frame();
    lo = std::min(lo, X());
    hi = std::max(hi, X());
  }
  EXPECT_NEAR(lo, 10, 0.01);
  EXPECT_NEAR(hi, 30, 0.01);
  EXPECT_TRUE(a->IsPlaying());
}

TEST_F(UIAnimationTest, AlphaAddsAGroupAndRemovesItWithItself) {
  UIAnimation* a = UIAnimation::Alpha(go, 1, 0, 0.1f);
  a->Play();
  // The object had no group of its own, so the animation adds one, with raycasts off, and takes it
  // away again when it ends.
  ASSERT_NE(go->GetComponent<engine::CanvasGroup>(), nullptr);
  EXPECT_FALSE(go->GetComponent<engine::CanvasGroup>()->blocksRaycasts());
  Frames(10);
  EXPECT_EQ(go->GetComponent<engine::CanvasGroup>(), nullptr);
}

TEST_F(UIAnimationTest, AMissingTargetPartDoesNotStart) {
  GameObject* plain = GameObject::Create("Plain");
  UIAnimation* a = UIAnimation::PositionY(plain, 10, 1);
  a->Play();
  EXPECT_FALSE(a->IsPlaying());
  UIAnimation* c = UIAnimation::CreateColorAnimation(go, true, {}, engine::Color(1, 0, 0), 1);
  c->Play();
  EXPECT_FALSE(c->IsPlaying());
}

TEST_F(UIAnimationTest, StartDelayWaitsOnScaledTime) {
  UIAnimation* a = UIAnimation::PositionX(go, 0, 10, 0.1f);
  a->startDelay = 0.5f;
  a->Play();
  // 20 frames, 0.33 s, lie inside the 0.5 s delay; 40 frames, 0.67 s, lie past the delay plus the
  // 0.1 s run.
  Frames(20);
  EXPECT_FLOAT_EQ(X(), 0);
  Frames(20);
  EXPECT_FLOAT_EQ(X(), 10);
}

// Makes IsShaking public for the tests; the behaviour is entirely the base class's.
class Stagehand : public engine::Cloneable<Stagehand, UI::Board::UIStagehand> {
 public:
  using UIStagehand::IsShaking;
};

TEST_F(UIAnimationTest, ShakeEndsAtItsRestPositionAndTwistAtZero) {
  auto* s = go->AddComponent<Stagehand>();
  go->rectTransform()->set_anchoredPosition({50, 7});
  s->Shake(0, {50, 7}, 3, 12, 0.05f);
  float lo = 1e9f, hi = -1e9f;
  for (int i = 0; i < 30; ++i) {
    Frame();
    lo = std::min(lo, X());
    hi = std::max(hi, X());
  }
  // The swing is 12 to each side of the rest position 50, hence 38 and 62.
  EXPECT_NEAR(lo, 38, 0.01);
  EXPECT_NEAR(hi, 62, 0.01);
  EXPECT_FLOAT_EQ(X(), 50);
  EXPECT_FALSE(s->IsShaking());

  s->Twist(2, 8, 0.05f);
  Frames(30);
  float z = go->transform()->localEulerAngles().z;
  // Euler angles may read as just under 360 for a tiny negative turn, so angles above 180 are
  // brought back below zero before the comparison.
  EXPECT_NEAR(z > 180 ? z - 360 : z, 0, 0.01);

  s->Pulse({1, 1}, 1, 1.2f, 0.1f);
  Frames(3);
  EXPECT_GT(go->transform()->localScale().x, 1.0f);
  Frames(20);
  EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1.0f);
}

TEST_F(UIAnimationTest, EffectsOnAnInactiveObjectOnlyStopThePreviousRun) {
  auto* s = go->AddComponent<Stagehand>();
  s->Shake(0, {0, 0}, 10, 12, 0.1f);
  Frames(2);
  EXPECT_TRUE(s->IsShaking());
  go->SetActive(false);
  // The first shake is still running when the object goes inactive. The second call ends that run
  // and starts none of its own.
  s->Shake(0, {0, 0}, 10, 12, 0.1f);
  EXPECT_FALSE(s->IsShaking());
}

}  // namespace
}  // namespace puzzletest
