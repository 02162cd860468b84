// World-space UI and the small placing behaviours: UI pinned over scene points, followers,
// position triggers, camera sizes and anchors.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/DebugLog.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/ui/Camera.h"
#include "presentation/panels/UIRoot.h"
#include "presentation/widgets/CameraSizeAdjuster.h"
#include "presentation/widgets/FollowTarget.h"
#include "presentation/widgets/PositionTrigger.h"
#include "presentation/widgets/RectranformEX.h"
#include "presentation/widgets/WorldUI.h"
#include "tests/engine/ui/UIFixture.h"

namespace presentationtest {
namespace {

using engine::Camera;
using engine::GameObject;
using engine::Vector3;
using namespace TesselFramework;

// A scene camera of size 5 at the origin (the screen is 1080 x 1920, so the scene shows
// 5.625 x 10 units around it) and a UI root whose camera maps the screen one to one: the scene's
// origin lands at UI position (540, 960).
class WorldUITest : public uitest::UIFixture {
 protected:
  // The pins in the tests below are never handed a camera. The MainCamera tag and the UIRoot field
  // are the only wiring that tells the two cameras apart.
  WorldUITest() {
    GameObject* scene = GameObject::Create("SceneCamera");
    scene->set_tag("MainCamera");
    sceneCamera = scene->AddComponent<Camera>();
    sceneCamera->set_orthographicSize(5);
    GameObject* ui = GameObject::Create("UIRoot");
    uiCamera = ui->AddComponent<Camera>();
    uiCamera->MakeScreenCamera();
    ui->AddComponent<UIRoot>()->m_UICamera = uiCamera;
    // Rests at the screen centre, (540, 960), which the unbound binding test takes as the
    // untouched position.
    bubble = Make("Bubble", {100, 50});
  }

  // World position rather than anchored position: the UI camera maps one to one, so it reads
  // directly as screen pixels.
  Vector3 Placed() const { return bubble->transform()->position(); }

  Camera* sceneCamera = nullptr;
  Camera* uiCamera = nullptr;
  GameObject* bubble = nullptr;
};

TEST_F(WorldUITest, AnElementIsPlacedOverItsPointAndStaysPutWhileThePointStandsStill) {
  auto* pin = bubble->AddComponent<WorldUIBindPos>();
  pin->set_uiOffset({0, 80, 0});
  pin->set_followPosition({1, 2, 0});  // 1 unit = 192 pixels on this screen
  pin->set_targetUI(bubble->transform());
  Frame();
  // The result is (732, 1424). The point is scaled by 192 pixels a unit, while uiOffset is added
  // afterwards in UI pixels, unscaled.
  uitest::ExpectNear(Placed().xy(), {540 + 192, 960 + 384 + 80});
  // The depth of the projected point must not leak into the element, which stays in its parent's
  // plane.
  EXPECT_EQ(bubble->transform()->localPosition().z, 0);
  const Vector3 first = Placed();
  Frames(3);  // the offset is not added again frame after frame
  EXPECT_EQ(Placed(), first);

  // The point itself has not moved, so the setter has to make the pin place again. The -1 cancels
  // the point's x of 1, bringing x back to 540 while y stays at 1424.
  pin->set_worldOffset({-1, 0, 0});  // a new offset moves it at once
  Frame();
  uitest::ExpectNear(Placed().xy(), {540, 960 + 384 + 80});
}

TEST_F(WorldUITest, AFollowedObjectFarOffScreenIsNoLongerFollowed) {
  GameObject* hero = GameObject::Create("Hero");
  auto* pin = bubble->AddComponent<WorldUIBindTransform>();
  pin->set_targetUI(bubble->transform());
  pin->set_followTransform(hero->transform());
  Frame();
  uitest::ExpectNear(Placed().xy(), {540, 960});

  // The right edge is 2.8125 units out; a fifth of the width beyond it is 3.9375.
  hero->transform()->set_position({3.9f, 0, 0});
  Frame();
  EXPECT_NEAR(Placed().x, 540 + 3.9f * 192, 1e-2);
  // viewPos counts in screen fractions with 0.5 at the centre: 0.5 + 3.9 / 5.625 = 1.193, just
  // inside the limit of 1.2.
  EXPECT_NEAR(pin->viewPos().x, 1.19f, 1e-2);
  const Vector3 last = Placed();
  // Here the fraction is 0.5 + 4.5 / 5.625 = 1.3, beyond the limit. The y changes too, so a pin
  // that froze only the axis out of range would be caught.
  hero->transform()->set_position({4.5f, 1, 0});
  Frame();
  EXPECT_EQ(Placed(), last);
  hero->transform()->set_position({0, 1, 0});  // back in view: followed again
  Frame();
  uitest::ExpectNear(Placed().xy(), {540, 960 + 192});

  engine::Destroy(hero);
  Frame();
  Frame();  // a destroyed follow object leaves the element where it was
  uitest::ExpectNear(Placed().xy(), {540, 960 + 192});
}

TEST_F(WorldUITest, ACopiedPinFollowsTheCopiesOfItsTargets) {
  GameObject* group = Make("Group", {10, 10});
  GameObject* label = Make("Label", {50, 20}, group->transform());
  GameObject* anchor = GameObject::Create("Anchor", group->transform());
  anchor->transform()->set_position({0, 1, 0});
  auto* pin = group->AddComponent<WorldUIBindTransform>();
  pin->set_targetUI(label->transform());
  pin->set_followTransform(anchor->transform());
  // Label and Anchor both lie inside the copied tree, so the copy's references must be redirected
  // to its own children instead of still naming the originals.
  GameObject* copy = engine::Instantiate(group, canvas->transform());
  auto* copied = copy->GetComponent<WorldUIBindTransform>();
  EXPECT_EQ(copied->targetUI(), copy->transform()->Find("Label"));
  EXPECT_EQ(copied->followTransform(), copy->transform()->Find("Anchor"));
  // The two anchors now stand on opposite sides of the centre. A reference still shared between
  // the pins would leave a label on the wrong side: the copy belongs at y 768, the original at
  // 1152.
  copy->transform()->Find("Anchor")->set_position({0, -1, 0});
  Frame();
  EXPECT_NEAR(copy->transform()->Find("Label")->position().y, 960 - 192, 1e-2);
  EXPECT_NEAR(label->transform()->position().y, 960 + 192, 1e-2);
}

TEST_F(WorldUITest, ABindingWithoutElementOrObjectStaysUnbound) {
  WorldUIBinding binding;
  // Either missing half is enough to refuse the binding: first the element, then the object to
  // follow.
  binding.Set(nullptr, Vector3{1, 1, 0}, {}, {});
  EXPECT_EQ(binding.bindMode(), WorldUIBinding::BindMode::None);
  binding.Set(bubble->transform(), nullptr, {}, {});
  EXPECT_EQ(binding.bindMode(), WorldUIBinding::BindMode::None);
  binding.Update(sceneCamera, uiCamera);  // unbound: nothing moves
  EXPECT_EQ(Placed().xy(), engine::Vector2(540, 960));
  // A refused Set does not spoil the binding; the same object can be bound properly afterwards.
  binding.Set(bubble->transform(), Vector3{0, -1, 0}, {}, {});
  EXPECT_EQ(binding.bindMode(), WorldUIBinding::BindMode::Position);
  binding.Update(sceneCamera, uiCamera);
  uitest::ExpectNear(Placed().xy(), {540, 960 - 192});
}

TEST_F(WorldUITest, AFollowerTakesTheTargetScaledPerAxisPlusItsOffset) {
  GameObject* target = GameObject::Create("Target");
  target->transform()->set_position({2, 3, 4});
  GameObject* go = GameObject::Create("Follower");
  auto* follow = go->AddComponent<FollowTarget>();
  follow->m_Axis = {1, 0, 0.5f};
  follow->m_Offset = {0, 1, -10};
  follow->m_LookAtTarget = true;
  follow->set_target(target->transform());  // placed at once
  // Per axis this is target x m_Axis + m_Offset: 2 x 1 + 0, 3 x 0 + 1, 4 x 0.5 - 10. No frame has
  // run yet, so the setter did the placing.
  EXPECT_EQ(go->transform()->position(), Vector3(2, 1, -8));
  const Vector3 forward = go->transform()->forward();
  // The follower looks at the scaled target point (2, 0, 2), not at the target itself: from (2, 1,
  // -8) that is (0, -1, 10), of length sqrt(101). The real target would give 12 / sqrt(148).
  EXPECT_NEAR(forward.z, 10 / std::sqrt(101.0f), 1e-4);
  target->transform()->set_position({5, 5, 0});
  Frame();
  EXPECT_EQ(go->transform()->position(), Vector3(5, 1, -10));
}

TEST(PositionTriggerTest, EachThresholdPassedFiresOnceAndMovesTheThresholdOn) {
  Vector3 position;
  int calls = 0;
  PositionTrigger trigger;
  // The position is polled through the first callback. The second one runs on a hit and returns
  // how far to move the threshold along the watched axis.
  trigger.Init(
      {0, 10, 0}, [&position] { return position; },
      [&calls] {
        ++calls;
        return 5.0f;
      },
      PositionTrigger::DirMode::Y);
  trigger.Update();
  EXPECT_EQ(calls, 0);
  position = {100, 22, 100};  // other axes do not count
  trigger.Update();
  // One Update catches up on the whole jump: 22 passes 10, 15 and 20, and the threshold rests at
  // 25, which is not reached.
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(trigger.triggerPosition().y, 25);
  EXPECT_EQ(trigger.triggerPosition().x, 0);
}

TEST(PositionTriggerTest, ACallbackThatDoesNotMoveTheThresholdOnStopsTheTrigger) {
  for (float step : {0.0f, -3.0f}) {
    int calls = 0;
    PositionTrigger trigger;
    trigger.Init(
        {10, 0, 0}, [] { return Vector3(50, 0, 0); },
        [&calls, step] {
          ++calls;
          return step;
        },
        PositionTrigger::DirMode::X);
    // The position of 50 stays beyond the threshold whether it ends at 10 or at 7, so catching up
    // without a stop would never return.
    trigger.Update();
    EXPECT_EQ(calls, 1) << step;
    // The step is still applied before the trigger stops.
    EXPECT_EQ(trigger.triggerPosition().x, 10 + step);
  }
}

TEST_F(WorldUITest, TheCameraSizeFitsTheReferencePicture) {
  struct Case {
    int width, height;
    CameraSizeAdjuster::MatchMode mode;
    bool fit;
    float size;
  };
  using enum CameraSizeAdjuster::MatchMode;
  // The 1080 x 2400 rows show what fitting does in Height mode. Size 9.6 would show only 8.64
  // units across, against 10.8 on 1080 x 1920; keeping that width takes 9.6 x 2400 / 1920 = 12.
  const std::vector<Case> cases = {
      {1080, 1920, Height, true, 9.6f},  {1536, 2048, Height, true, 9.6f},
      {1080, 2400, Height, true, 12.0f}, {1080, 2400, Height, false, 9.6f},
      {1536, 2048, Height, false, 9.6f}, {1080, 2400, Width, false, 12.0f},
      {1536, 2048, Width, true, 10.24f}, {1920, 1080, Width, true, 9.6f},
  };
  for (const Case& c : cases) {
    engine::Screen::SetSize(c.width, c.height);
    GameObject* go = GameObject::Create("Camera");
    auto* camera = go->AddComponent<Camera>();
    go->SetActive(false);  // fields first, then Awake adjusts
    auto* adjuster = go->AddComponent<CameraSizeAdjuster>();
    adjuster->m_MatchMode = c.mode;
    adjuster->m_NeedFit = c.fit;
    go->SetActive(true);
    EXPECT_NEAR(camera->orthographicSize(), c.size, 1e-4)
        << c.width << "x" << c.height << " mode " << static_cast<int>(c.mode) << " fit " << c.fit;
    // No frame runs between cases, so the camera is removed at once and does not linger into the
    // next one.
    engine::DestroyImmediate(go);
  }
}

TEST_F(WorldUITest, AnchorsMoveTheRectangleToItsLayout) {
  GameObject* parent = Make("Parent", {400, 300});
  GameObject* child = Make("Child", {100, 50}, parent->transform());
  engine::RectTransform* rect = child->rectTransform();

  RectranformEX::SetAnchor(rect, RectranformEX::AnchorType::TopRight);
  EXPECT_EQ(rect->anchorMin(), engine::Vector2(1, 1));
  EXPECT_EQ(rect->anchorMax(), engine::Vector2(1, 1));
  // Half of the 100 x 50 size, pointing inwards: the rectangle keeps its size and lies flush in
  // the parent's corner.
  EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(-50, -25));
  EXPECT_EQ(rect->rect().size(), engine::Vector2(100, 50));

  RectranformEX::SetAnchor(rect, RectranformEX::AnchorType::TopLeft);
  EXPECT_EQ(rect->anchorMin(), engine::Vector2(0, 1));
  // On the left side inwards is positive x, so only that sign flips.
  EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(50, -25));

  // The last edge call leaves no height: the top strip is as wide as the parent, 0 high.
  RectranformEX::SetAnchor(rect, RectranformEX::AnchorType::StretchTop);
  // With the pivot on the top edge, a height given later grows downwards from the parent's top.
  EXPECT_EQ(rect->pivot(), engine::Vector2(0.5f, 1));
  EXPECT_EQ(rect->anchorMin(), engine::Vector2(0, 1));
  EXPECT_EQ(rect->rect().size(), engine::Vector2(400, 0));

  RectranformEX::SetAnchor(rect, RectranformEX::AnchorType::Stretch);
  EXPECT_EQ(rect->anchorMin(), engine::Vector2(0, 0));
  EXPECT_EQ(rect->anchorMax(), engine::Vector2(1, 1));
  // With the anchors on the parent's corners, a zero sizeDelta means exactly the parent's size,
  // 400 x 300.
  EXPECT_EQ(rect->sizeDelta(), engine::Vector2(0, 0));
  const engine::Vector2 before = rect->anchoredPosition();

  base::ScopedLogCapture log;
  // The value 5 has no layout, so the call must log its message and leave the Stretch layout from
  // above untouched.
  RectranformEX::SetAnchor(rect, static_cast<RectranformEX::AnchorType>(5));
  EXPECT_TRUE(log.Contains("未知的锚点类型"));
  EXPECT_EQ(rect->anchoredPosition(), before);
  EXPECT_EQ(rect->anchorMax(), engine::Vector2(1, 1));
  // A null rectangle is accepted; returning normally is the whole check.
  RectranformEX::SetAnchor(nullptr, RectranformEX::AnchorType::Stretch);
}

}  // namespace
}  // namespace presentationtest
