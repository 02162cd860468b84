// Shortcut tweens on transforms and graphics; targets, links and look-ups; paths.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/DebugLog.h"
#include "engine/GameObject.h"
#include "engine/QuadRenderer.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/EngineFixture.h"

namespace enginetest {
namespace {

using engine::Ease;
using engine::GameObject;
using engine::LoopType;
using engine::Tween;
using engine::Tweens;
using engine::Vector2;
using engine::Vector3;

// Gives each test a node with its transform and a list that the callbacks from Note append to,
// which shows what ran and in which order. t is initialised from go, so go has to stay declared
// before it.
class ShortcutTest : public EngineFixture {
 protected:
  GameObject* go = GameObject::Create("Node");
  engine::Transform* t = go->transform();
  std::vector<std::string> calls;
  // The text is copied into the callback but the fixture is held by pointer, so a callback must
  // not run after the fixture is gone.
  auto Note(std::string what) {
    return [this, what] { calls.push_back(what); };
  }
};

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(ShortcutTest, ScaleAndMoveShortcuts) {
  engine::TweenScale(t, 2, 1).SetEase(Ease::Linear);
  engine::TweenLocalMoveX(t, 100, 1).SetEase(Ease::Linear);
  engine::TweenLocalMoveY(t, -40, 0.5f).SetEase(Ease::Linear);  // the axes do not fight
  Frames(2, 0.25);
  // After 0.5 s scale is halfway from 1 to 2 and x halfway to 100, while the y move, half as long,
  // has already ended at -40.
  ExpectNear(t->localScale(), {1.5f, 1.5f, 1.5f});
  ExpectNear(t->localPosition(), {50, -40, 0});

  GameObject* child = GameObject::Create("Child", t);
  engine::TweenMove(child->transform(), {200, 0, 0}, 0.5f).SetEase(Ease::Linear);
  engine::TweenScaleX(child->transform(), 3, 0.5f).SetEase(Ease::Linear);
  Frames(2, 0.25);
  // The parent is still moving and growing during these frames, so ending at {200, 0, 0} shows
  // that the move aims at a world position.
  ExpectNear(child->transform()->position(), {200, 0, 0});
  ExpectNear(child->transform()->localScale(), {3, 1, 1});
}

TEST_F(ShortcutTest, RectTransformShortcuts) {
  GameObject* ui = GameObject::CreateUI("Panel");
  auto* rt = ui->rectTransform();
  engine::TweenAnchorPos(rt, {100, 50}, 0.5f).SetEase(Ease::Linear);
  engine::TweenSizeDelta(rt, {300, 300}, 0.5f).SetEase(Ease::Linear);
  Frame(0.25);
  EXPECT_NEAR(rt->anchoredPosition().x, 50, 1e-3);
  EXPECT_NEAR(rt->sizeDelta().y, 200, 1e-3);
  // One axis taken over by another tween: the last one applied wins that axis.
  engine::TweenAnchorPosY(rt, 0, 0.25f).SetEase(Ease::Linear);
  Frame(0.25);
  EXPECT_NEAR(rt->anchoredPosition().x, 100, 1e-3);
  // The first anchor tween ends in this same frame with y = 50; 0 remains because the later tween
  // is applied after it.
  EXPECT_NEAR(rt->anchoredPosition().y, 0, 1e-3);
}

TEST_F(ShortcutTest, RotationTakesTheShortWayAndAdditiveRotationKeepsTurning) {
  t->set_localEulerAngles({0, 0, 350});
  // The short way is 20 degrees upwards, so half the time covers 10 of them and lands on 360, read
  // back as 0.
  engine::TweenLocalRotateZ(t, 10, 1).SetEase(Ease::Linear);
  Frames(2, 0.25);
  EXPECT_NEAR(t->localEulerAngles().z, 0, 1e-2);  // via 360, not back through 180
  Frames(2, 0.25);
  EXPECT_NEAR(t->localEulerAngles().z, 10, 1e-2);

  GameObject* spinner = GameObject::Create("Spinner");
  auto* s = spinner->transform();
  engine::TweenRotateBy(s, {0, 0, -360}, 1).SetEase(Ease::Linear).SetLoops(-1);
  Frames(9, 0.25);  // 2.25 turns clockwise
  // 2.25 turns of -360 make -810 degrees, which is 270 when brought into the range from 0 to 360.
  EXPECT_NEAR(s->localEulerAngles().z, 270, 1e-2);
  // A second spin adds to the first: twice as fast.
  engine::TweenRotateBy(s, {0, 0, -360}, 1).SetEase(Ease::Linear).SetLoops(-1);
  Frame(0.25);
  // Each spin adds -90 in a quarter of a second: 270 - 180 = 90. Had the second spin replaced the
  // first, z would be 180.
  EXPECT_NEAR(s->localEulerAngles().z, 90, 1e-2);
}

TEST_F(ShortcutTest, ColourAndAlphaOfAnythingWithAColour) {
  auto* quad = go->AddComponent<engine::QuadRenderer>(engine::Color(1, 0.5f, 0.25f, 1));
  engine::TweenFade(quad, 0.3f, 1).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
  Frames(4, 0.25);
  EXPECT_NEAR(quad->color().a, 0.3f, 1e-4);
  // Compared exactly: a fade must leave red, green and blue as they were.
  EXPECT_EQ(quad->color().r, 1);
  EXPECT_EQ(quad->color().g, 0.5f);
  EXPECT_EQ(quad->color().b, 0.25f);
  Frames(4, 0.25);
  EXPECT_NEAR(quad->color().a, 1, 1e-4);

  // Both yoyo loops have ended by now, so the fade no longer writes alpha against this tween.
  engine::TweenColor(quad, engine::Color(0, 0, 0, 0), 0.5f).SetEase(Ease::Linear);
  Frame(0.25);
  EXPECT_NEAR(quad->color().g, 0.25f, 1e-4);
  EXPECT_NEAR(quad->color().a, 0.5f, 1e-4);
}

TEST_F(ShortcutTest, ADestroyedTargetIsNeverTouched) {
  Tween tween = engine::TweenScale(t, 5, 1).OnComplete(Note("complete")).OnKill(Note("kill"));
  Frame(0.25);
  engine::Destroy(go);  // freed at the end of the next frame; untouched from now on
  Frames(6, 0.25);
  EXPECT_FALSE(tween.IsActive());
  // A tween that stops because its target is gone runs neither OnComplete nor OnKill. A linked
  // tween differs: its OnKill does run.
  EXPECT_TRUE(calls.empty());

  // Outside safe mode the same stop leaves a warning.
  Tweens::set_useSafeMode(false);
  base::ScopedLogCapture log;
  GameObject* other = GameObject::Create("Other");
  engine::TweenScale(other->transform(), 5, 1);
  Frame(0.25);
  // DestroyImmediate does not wait for the end of a frame, so the very next step already finds the
  // target gone.
  engine::DestroyImmediate(other);
  Frame(0.25);
  EXPECT_TRUE(log.Contains("target was destroyed"));
  EXPECT_EQ(Tweens::TotalActive(), 0);
}

TEST_F(ShortcutTest, ALinkedTweenDiesWithItsObject) {
  bool called = false;
  // The setter does nothing and touches no object, so only the link ties this tween to go.
  Tween delay = Tweens::FromTo(0.0f, 1.0f, 0.5f, [](float) {})
                    .SetLink(go)
                    .OnComplete([&] { called = true; })
                    .OnKill(Note("kill"));
  Frame(0.25);
  engine::Destroy(go);
  // Only 0.25 s of the tween was left, so without the link these four frames would have completed
  // it.
  Frames(4, 0.25);
  EXPECT_FALSE(called);
  EXPECT_THAT(calls, testing::ElementsAre("kill"));
  EXPECT_FALSE(delay.IsActive());

  // Without a link the same tween calls back after 0.5 s of game time.
  Tweens::FromTo(0.0f, 1.0f, 0.5f, [](float) {}).OnComplete([&] { called = true; });
  Frame(0.25);
  EXPECT_FALSE(called);
  Frame(0.25);
  EXPECT_TRUE(called);
}

TEST_F(ShortcutTest, LookUpsByTargetAndId) {
  GameObject* other = GameObject::Create("Other");
  engine::TweenScale(t, 2, 1);
  engine::TweenLocalMoveX(t, 2, 1).SetId("move");
  engine::TweenScale(other->transform(), 2, 1).SetId("move");
  engine::Sequence s = Tweens::NewSequence();
  s.Append(engine::TweenLocalMoveY(t, 5, 1));  // the sequence counts as tweening t
  EXPECT_TRUE(Tweens::IsTweening(t));
  // The three are the scale, the x move and the sequence; the y move inside the sequence is not
  // counted again.
  EXPECT_EQ(Tweens::Pause(t), 3);
  EXPECT_FALSE(Tweens::IsTweening(t));
  // Paused tweens are left out of the look-up unless the second argument asks for them.
  EXPECT_TRUE(Tweens::IsTweening(t, true));
  EXPECT_EQ(Tweens::Play(t), 3);
  // An id reaches across targets: this kills the x move of t and the scale of other. The scale of
  // t and the sequence are left for Kill(t), which makes two again.
  EXPECT_EQ(Tweens::KillById("move"), 2);
  EXPECT_EQ(Tweens::Kill(t), 2);
  EXPECT_FALSE(Tweens::IsTweening(t));
  EXPECT_EQ(Tweens::TotalActive(), 0);

  engine::TweenScale(t, 3, 1);
  // Complete puts the end value in place at once; no frame runs before the check.
  EXPECT_EQ(Tweens::Complete(t), 1);
  ExpectNear(t->localScale(), {3, 3, 3});
  EXPECT_EQ(Tweens::Kill(nullptr), 0);
}

TEST_F(ShortcutTest, AMissingObjectGivesAnEmptyHandle) {
  base::ScopedLogCapture log;
  // The setters are chained onto an empty handle on purpose: they have to do nothing, so callers
  // need no check in between.
  Tween tween = engine::TweenScale(nullptr, 1, 1).SetEase(Ease::OutBack).SetLoops(3);
  EXPECT_TRUE(tween.empty());
  EXPECT_FALSE(tween.IsActive());
  EXPECT_TRUE(log.Contains("missing object"));
}

TEST_F(ShortcutTest, CatmullRomPassesThroughItsWaypoints) {
  t->set_position({0, 0, 0});
  engine::PathOptions o;
  o.resolution = 20;
  // The list leaves out the start, which is the transform's own position. The path thus runs
  // through {0, 0, 0}, {100, 100, 0} and {200, 0, 0}, with the first waypoint in the middle.
  engine::TweenPath(t, {{100, 100, 0}, {200, 0, 0}}, 1, o).SetEase(Ease::Linear);
  Frames(2, 0.25);
  ExpectNear(t->position(), {100, 100, 0}, 1.5f);  // halfway along a symmetric path
  Frames(2, 0.25);
  ExpectNear(t->position(), {200, 0, 0});
}

TEST_F(ShortcutTest, BezierPathsAtEvenSpeedAndOrientation) {
  // Control points on the line: an even straight move despite the clustered controls.
  engine::Path line({0, 0, 0}, {{10, 0, 0}, {20, 0, 0}, {100, 0, 0}}, engine::PathType::CubicBezier,
                    50);
  EXPECT_NEAR(line.length(), 100, 1e-2);
  // The share is a part of the length and not the curve's parameter: at parameter 0.25 this curve
  // has only come to about x = 8.6.
  EXPECT_NEAR(line.PointAtShare(0.25f).x, 25, 0.5);

  // An upward move in a side-scroller turns the x axis up: 90 degrees.
  t->set_position({0, 0, 0});
  engine::PathOptions o;
  o.type = engine::PathType::CubicBezier;
  o.mode = engine::PathMode::Sidescroller2D;
  o.resolution = 5;
  o.lookAhead = 0.1f;
  engine::TweenPath(t, {{0, 30, 0}, {0, 60, 0}, {0, 90, 0}}, 1, o).SetEase(Ease::Linear);
  Frame(0.25);
  EXPECT_NEAR(t->eulerAngles().z, 90, 0.5);
  // Top-down: the y axis faces the way, so no turn for an upward move.
  o.mode = engine::PathMode::TopDown2D;
  GameObject* b = GameObject::Create("Butterfly");
  engine::TweenPath(b->transform(), {{0, 30, 0}, {0, 60, 0}, {0, 90, 0}}, 1, o);
  Frame(0.25);
  float z = b->transform()->eulerAngles().z;
  // A tiny turn the other way reads as just under 360, so the distance to the nearer end is taken:
  // 359.8 counts as 0.2.
  EXPECT_NEAR(std::fmin(z, 360 - z), 0, 0.5);
}

TEST_F(ShortcutTest, LocalPathsAndBadBezierCounts) {
  base::ScopedLogCapture log;
  GameObject* child = GameObject::Create("Child", t);
  t->set_position({1000, 0, 0});
  engine::PathOptions o;
  o.type = engine::PathType::CubicBezier;
  // Four points make one segment with one left over. The mismatch is logged and the move still
  // runs on the first three, ending at {0, 30, 0} and not at {5, 5, 5}.
  engine::TweenLocalPath(child->transform(), {{0, 10, 0}, {0, 20, 0}, {0, 30, 0}, {5, 5, 5}}, 0.5f,
                         o);
  Frames(2, 0.25);
  EXPECT_TRUE(log.Contains("three to a segment"));
  ExpectNear(child->transform()->localPosition(), {0, 30, 0});
  // The parent stands at x = 1000, so a path taken as world positions would end elsewhere.
  ExpectNear(child->transform()->position(), {1000, 30, 0});
}

}  // namespace
}  // namespace enginetest
