// The shared tween recipes: their timings, eases, loops, links and time bases.
#include "presentation/tweens/GlideHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/extensions/BezierHelper.h"
#include "tests/engine/ui/UIFixture.h"

namespace presentationtest {
namespace {

using engine::GameObject;
using engine::Vector3;
using TesselFramework::GlideHelper;

// Time is stepped by hand here: Frames(n, dt) moves n * dt seconds, so Frames(10, 0.1) is one
// second. The sample points below are chosen from the duration of the tween under test, and
// changing one means recomputing the other.
class GlideHelperTest : public uitest::UIFixture {
 protected:
  static void ExpectScale(engine::Transform* t, float s, float eps = 1e-4f) {
    EXPECT_NEAR(t->localScale().x, s, eps);
    EXPECT_NEAR(t->localScale().y, s, eps);
    EXPECT_NEAR(t->localScale().z, s, eps);
  }
  static void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
  }
};

TEST_F(GlideHelperTest, PopShowStartsAtHalfAndEndsAtOneWithOneCallback) {
  engine::Transform* node = Make("Node", {100, 100})->transform();
  int calls = 0;
  // The start scale of 0.5 is set inside the call, before any frame, so the node is never drawn at
  // its old size first.
  engine::Tween t = GlideHelper::DoPopAnim(node, true, 0.33f, [&] { ++calls; });
  EXPECT_TRUE(t.IsActive());
  ExpectScale(node, 0.5f);
  // Ten steps of 0.0165 s reach 0.165 s, half of the 0.33 s. The eleven that follow reach 0.3465
  // s, just past the end, so the callback has run by then.
  Frames(10, 0.0165);
  // OutBack overshoots on the way; it is past 1 by midway.
  EXPECT_GT(node->localScale().x, 1.0f);
  EXPECT_EQ(calls, 0);
  Frames(11, 0.0165);
  ExpectScale(node, 1);
  EXPECT_EQ(calls, 1);
  Frames(5);
  EXPECT_EQ(calls, 1);
}

TEST_F(GlideHelperTest, PopHideTakesAThirdOfASecondWhateverTheDurationAndReturnsNothing) {
  engine::Transform* node = Make("Node", {100, 100})->transform();
  int calls = 0;
  // The 5 s passed in are ignored when hiding. The tween that comes back is empty, so a caller
  // can't wait on it or stop it through this handle and has to use the callback.
  engine::Tween t = GlideHelper::DoPopAnim(node, false, 5, [&] { ++calls; });
  EXPECT_TRUE(t.empty());
  Frames(4, 0.05);
  // InBack first pulls away from the end: the scale grows a little above 1 at the start.
  EXPECT_GT(node->localScale().x, 1.0f);
  Frames(3, 0.05);  // 0.35 s
  // Hiding ends at a scale of 0.3, not at zero.
  ExpectScale(node, 0.3f);
  EXPECT_EQ(calls, 1);
}

TEST_F(GlideHelperTest, BreathAlphaSwingsTheAlphaOnly) {
  auto* img = Make("Img", {10, 10})->AddComponent<engine::Image>();
  img->set_color({1, 0.5f, 0.25f, 1});
  // One swing from 1 down to 0.3 takes a second and the way back another, so the alpha is back at
  // 1 after 2 s. The uneven red, green and blue would show a tween that wrote the whole colour.
  GlideHelper::DoBreathAlpha(img, 0.3f, 1, 2);
  Frames(4, 0.25);  // the end of the first loop
  EXPECT_NEAR(img->color().a, 0.3f, 1e-4);
  Frames(2, 0.25);  // halfway back
  EXPECT_GT(img->color().a, 0.3f);
  EXPECT_LT(img->color().a, 1.0f);
  Frames(2, 0.25);
  EXPECT_NEAR(img->color().a, 1.0f, 1e-4);
  EXPECT_FLOAT_EQ(img->color().r, 1);
  EXPECT_FLOAT_EQ(img->color().g, 0.5f);
  EXPECT_FLOAT_EQ(img->color().b, 0.25f);
}

TEST_F(GlideHelperTest, NumberRollShowsWholeNumbersAndEndsOnTheTarget) {
  engine::Text* label = MakeText("Label", {200, 50}, "");
  GlideHelper::DoNumberRoll(label, 0, 100, 1);
  std::vector<std::string> shown;
  for (int i = 0; i < 10; ++i) {
    Frame(0.1);
    shown.push_back(label->text());
  }
  // Allowing digits only rules out a decimal point or a minus sign in any frame.
  for (const std::string& s : shown) {
    EXPECT_EQ(s.find_first_not_of("0123456789"), std::string::npos) << s;
  }
  // Index 4 is the fifth sample, at 0.5 s of 1 s: the label must be on its way, neither at the
  // start nor already at the target.
  EXPECT_NE(shown[4], "0");
  EXPECT_NE(shown[4], "100");
  EXPECT_EQ(shown.back(), "100");
}

TEST_F(GlideHelperTest, PrintTextTypesUtf16UnitsWithoutSplittingACharacter) {
  engine::Text* label = MakeText("Label", {400, 50}, "before");
  // Empty text and a null label both give an empty tween, and the label keeps what it showed. An
  // accepted call, by contrast, clears the label at once.
  EXPECT_TRUE(GlideHelper::DoPrintText(label, "", 0.1f).empty());
  EXPECT_TRUE(GlideHelper::DoPrintText(nullptr, "text", 0.1f).empty());
  EXPECT_EQ(label->text(), "before");

  // "a", an emoji of two UTF-16 units, "b": four units, 0.4 s.
  const std::string text =
      "a\xF0\x9F\x98\x80"
      "b";
  // The literal above is in two parts because b is a hex digit: written in one piece, the last
  // escape would swallow it.
  engine::Tween t = GlideHelper::DoPrintText(label, text, 0.1f);
  ASSERT_FALSE(t.empty());
  EXPECT_EQ(label->text(), "");
  EXPECT_FLOAT_EQ(t.Duration(), 0.4f);
  std::vector<std::string> shown;
  for (int i = 0; i < 4; ++i) {
    Frame(0.1);
    shown.push_back(label->text());
  }
  // A prefix test alone would also accept a cut inside the emoji's four bytes, hence the separate
  // check for a lone lead byte.
  for (const std::string& s : shown) {
    EXPECT_TRUE(text.starts_with(s)) << s;
    EXPECT_NE(s, "a\xF0") << "half a character";
  }
  EXPECT_EQ(shown.back(), text);
}

TEST_F(GlideHelperTest, BezierMoveLegsShortenByDeltaAndPassThroughTheCurvePoints) {
  engine::Transform* node = Make("Node", {10, 10})->transform();
  const Vector3 start(0, 0, 0), p1(0, 100, 0), p2(100, 100, 0), end(100, 0, 0);
  node->set_position(start);
  // Four legs share 2 s, which makes 0.5 s each, and every leg after the first is 0.1 s shorter
  // than the one before: 0.5, 0.4, 0.3 and 0.2, or 1.4 s in all rather than 2.
  engine::Sequence s = GlideHelper::DoBezierMove(node, start, p1, p2, end, 4, 0, 2, 0.1f);
  EXPECT_NEAR(s.Duration(), 0.5f + 0.4f + 0.3f + 0.2f, 1e-5);
  const std::vector<Vector3> points =
      TesselFramework::BezierHelper::Get3OrderPoints(start, p1, p2, end, 4);
  const int legs[] = {5, 4, 3, 2};  // tenths of a second
  // The node is checked at the end of each leg, at 0.5, 0.9, 1.2 and 1.4 s, where it must stand on
  // the matching curve point.
  for (int i = 0; i < 4; ++i) {
    Frames(legs[i], 0.1);
    ExpectNear(node->position(), points[static_cast<size_t>(i)]);
  }
}

TEST_F(GlideHelperTest, TwoPointBezierDerivesItsControlPointsFromTheEnds) {
  Vector3 p1, p2;
  GlideHelper::BezierControlPoints({0, 0, 0}, {100, 200, 0}, p1, p2);
  ExpectNear(p1, {50, 25, 0});
  ExpectNear(p2, {100, 120, 0});

  // The move waits for its delay, then ends on the end point.
  engine::Transform* node = Make("Node", {10, 10})->transform();
  node->set_position({0, 0, 0});
  // With a delay of 0.5 s and a duration of 1 s, the node still rests at 0.4 s and has arrived by
  // 1.6 s. A delta of 0 keeps the legs equally long.
  GlideHelper::DoBezierMove(node, {0, 0, 0}, {100, 200, 0}, 5, 0.5f, 1, 0);
  Frames(4, 0.1);
  ExpectNear(node->position(), {0, 0, 0});
  Frames(12, 0.1);
  ExpectNear(node->position(), {100, 200, 0});
}

TEST_F(GlideHelperTest, DelayRunsOnGameTimeAndNeverAfterItsLinkIsGone) {
  int unlinked = 0, linked = 0;
  GameObject* node = Make("Node", {10, 10});
  GlideHelper::Delay(
      0.5f, [&] { ++unlinked; }, nullptr);
  GlideHelper::Delay(
      0.5f, [&] { ++linked; }, node);
  Frames(4, 0.1);
  EXPECT_EQ(unlinked, 0);
  // The link dies at 0.4 s, a tenth before its callback is due, while the unlinked delay goes on
  // and fires at 0.5 s.
  engine::Destroy(node);
  Frames(3, 0.1);
  EXPECT_EQ(unlinked, 1);
  EXPECT_EQ(linked, 0);

  // Game time: a stopped clock holds it back.
  engine::Time::set_timeScale(0);
  GlideHelper::Delay(
      0.1f, [&] { ++unlinked; }, nullptr);
  // Five frames are 0.5 s of real time, five times the delay, so a timer on real time would have
  // fired here.
  Frames(5, 0.1);
  EXPECT_EQ(unlinked, 1);
  engine::Time::set_timeScale(1);
  Frames(2, 0.1);
  EXPECT_EQ(unlinked, 2);
}

TEST_F(GlideHelperTest, AddTimerCallsOncePerIntervalPlusOnceAtOnceWhenAsked) {
  struct Case {
    bool immediate;
    int atOnce;
    int total;
  };
  for (const Case c : {Case{false, 0, 3}, Case{true, 1, 4}}) {
    int calls = 0;
    GlideHelper::AddTimer(
        3, 0.5f, [&] { ++calls; }, nullptr, c.immediate);
    EXPECT_EQ(calls, c.atOnce);
    Frame(0.25);
    EXPECT_EQ(calls, c.atOnce);
    Frame(0.25);
    EXPECT_EQ(calls, c.atOnce + 1);
    // The three intervals end at 1.5 s and the frames run on to 3 s, so one call too many would
    // show. The timer is also finished before calls, which its callback holds by reference, leaves
    // scope.
    Frames(10, 0.25);
    EXPECT_EQ(calls, c.total) << "immediate " << c.immediate;
  }
}

TEST_F(GlideHelperTest, EndlessTimerRunsOnRealTimeUntilItsLinkIsDestroyed) {
  GameObject* node = Make("Node", {10, 10});
  int calls = 0;
  engine::Time::set_timeScale(0);
  // A count of -1 repeats without end. The time scale is 0, so the five calls in 5 s prove that
  // this timer, unlike Delay, ignores the game clock.
  GlideHelper::AddTimer(
      -1, 1, [&] { ++calls; }, node, false);
  Frames(50, 0.1);
  EXPECT_EQ(calls, 5);
  engine::Destroy(node);
  Frames(50, 0.1);
  EXPECT_EQ(calls, 5);
  // The scale is set through a static, so it outlives the node and is put back here. The checks
  // above are EXPECTs, which let the test reach this line even when they fail.
  engine::Time::set_timeScale(1);
}

TEST_F(GlideHelperTest, TransformFadeSetsTheAlphaOfEveryActiveGraphicBelow) {
  GameObject* root = Make("Root", {10, 10});
  auto* own = root->AddComponent<engine::Image>();
  auto* child = Make("Child", {10, 10}, root->transform())->AddComponent<engine::Image>();
  child->set_color({0.2f, 0.4f, 0.6f, 1});
  GameObject* hidden = Make("Hidden", {10, 10}, root->transform());
  auto* hiddenImage = hidden->AddComponent<engine::Image>();
  hidden->SetActive(false);
  // The fade includes the root's own image. A graphic on an inactive object is passed over and
  // keeps its alpha of 1, so it would show at full strength if activated later.
  GlideHelper::DoTransformFade(root->transform(), 1, 0, 0.5f);
  Frames(5, 0.1);
  EXPECT_NEAR(own->color().a, 0, 1e-5);
  EXPECT_NEAR(child->color().a, 0, 1e-5);
  EXPECT_FLOAT_EQ(child->color().g, 0.4f);
  EXPECT_FLOAT_EQ(hiddenImage->color().a, 1);
}

TEST_F(GlideHelperTest, LoopMoveSwingsFromItsStartWithoutEnd) {
  engine::Transform* node = Make("Node", {10, 10})->transform();
  // The call places the node at the given start at once. It then moves 50 along x in one second
  // and returns in the next, so 2 s bring it back to 10.
  engine::Tween t = GlideHelper::DoLoopMove(node, 50, 1, {10, 20, 0});
  ExpectNear(node->position(), {10, 20, 0});
  Frames(10, 0.1);
  ExpectNear(node->position(), {60, 20, 0});
  Frames(10, 0.1);
  ExpectNear(node->position(), {10, 20, 0});
  EXPECT_TRUE(t.IsPlaying());
  // A duration that counts the loops is -1 when they never end.
  EXPECT_EQ(t.Duration(true), -1);
}

}  // namespace
}  // namespace presentationtest
