/*
 * Drives the scene helpers against live engine objects: hierarchy walks, transform edits, delayed
 * calls, animation playback, coordinate conversion and switching of UI components. Objects are
 * created in a scene fixture, and time passes only when a test calls Frame, so delayed calls can
 * be checked frame by frame. A second fixture adds a scene camera and a UI camera for conversions
 * between world, screen and UI positions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/motion/Animation.h"
#include "engine/motion/AnimationClip.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "framework/extensions/CustomExtensions.h"
#include "framework/extensions/UITools.h"
#include "tests/framework/support/SceneFixture.h"

namespace TesselFramework {
namespace {

namespace CE = CustomExtensions;
using engine::GameObject;

// An empty behaviour, used to carry delayed calls and as a component type to search for.
class Host : public engine::Behaviour {};

class SceneExtensionsTest : public testing::SceneFixture {
 protected:
  // Without a parent the object is created at the root of the scene.
  GameObject* Make(const std::string& name, GameObject* parent = nullptr) {
    return GameObject::Create(name, parent ? parent->transform() : nullptr);
  }
};

TEST_F(SceneExtensionsTest, IterateScenetIsBreadthFirstAndSkipsChildrenAddedOnTheWay) {
  GameObject* a = Make("A");
  GameObject* b = Make("B", a);
  Make("C", a);
  Make("D", b);
  // B is inactive, yet the walk must still visit it and its child D.
  b->SetActive(false);
  std::vector<std::string> order;
  CE::IterateScenet(a, [&](GameObject* object) {
    order.push_back(object->name());
    // C has no children when its turn comes, so the new one would show up in the order if children
    // were gathered after the callback instead of before.
    if (object->name() == "C") Make("late", object);
  });
  EXPECT_EQ(order, (std::vector<std::string>{"A", "B", "C", "D"}));
  // A null callback is accepted.
  CE::IterateScenet(a, nullptr);

  CE::SetAllLayer(a, 10);
  // D sits below an inactive object and still receives the layer.
  EXPECT_EQ(b->transform()->Find("D")->gameObject()->layer(), 10);
}

TEST_F(SceneExtensionsTest, FindFuncSearchesSubtreesInOrderAfterDirectChildren) {
  GameObject* r = Make("R");
  GameObject* a = Make("A", r);
  GameObject* b = Make("B", r);
  GameObject* c = Make("C", a);
  GameObject* deep = Make("X", c);
  Make("X", b);
  // A's whole subtree is searched before B's, so A/C/X wins although B/X is less deep.
  EXPECT_EQ(CE::FindFunc(r->transform(), "X"), deep->transform());
  GameObject* direct = Make("X", r);
  // A direct child beats any deeper match, even when it was added last.
  EXPECT_EQ(CE::FindFunc(r->transform(), "X"), direct->transform());
  // Names may be paths, which reach the deep object past the direct child of the same name.
  EXPECT_EQ(CE::FindFunc(r->transform(), "C/X"), deep->transform());
  // Names are compared with case.
  EXPECT_EQ(CE::FindFunc(r->transform(), "x"), nullptr);
  // The object exists but carries no Host yet, so the result is null.
  EXPECT_EQ(CE::FindWithSubString<Host>(r->transform(), "X"), nullptr);
  Host* host = CE::AddMissingComponent<Host>(deep);
  // The second call returns the existing component and adds none.
  EXPECT_EQ(CE::AddMissingComponent<Host>(deep), host);
  EXPECT_EQ(CE::FindWithSubString<Host>(r->transform(), "C/X"), host);
}

TEST_F(SceneExtensionsTest, TransformHelpers) {
  GameObject* parent = Make("P");
  parent->transform()->set_position({10, 20, 0});
  GameObject* child = Make("Q", parent);
  CE::SetPos(child, {1, 2, 3});
  CE::SetX(child->transform(), 5);
  EXPECT_EQ(child->transform()->position(), engine::Vector3(5, 2, 3));
  CE::SetLocalY(child->transform(), 7);
  // World x 5 under a parent at x 10 is local -5; SetLocalY replaced only y, and z is unchanged
  // because the parent's z is 0.
  EXPECT_EQ(child->transform()->localPosition(), engine::Vector3(-5, 7, 3));
  child->transform()->set_localScale({3, 3, 3});
  CE::SetAngle(child, {0, 0, 30});
  // A single number scales all three axes, while position and rotation go back to neutral.
  CE::ResetTrans(child->transform(), 2, false);
  EXPECT_EQ(child->transform()->localScale(), engine::Vector3(2, 2, 2));
  EXPECT_EQ(child->transform()->localPosition(), engine::Vector3::zero());
  EXPECT_EQ(child->transform()->localRotation(), engine::Quaternion::identity());
  CE::ResetTrs(child);
  EXPECT_EQ(child->transform()->localScale(), engine::Vector3::one());

  Make("R", parent);
  auto children = CE::GetChildTrsList(parent->transform());
  ASSERT_EQ(children.size(), 2u);
  EXPECT_EQ(children[0], child->transform());

  GameObject* turner = Make("T");
  turner->transform()->set_position({0, 5, 0});
  // The target's height of 100 is ignored: tilting toward it would give forward a y part.
  CE::LookAtXZ(turner->transform(), {10, 100, 0});  // to +x, about y only
  engine::Vector3 forward = turner->transform()->rotation() * engine::Vector3(0, 0, 1);
  EXPECT_NEAR(forward.x, 1, 1e-5);
  EXPECT_NEAR(forward.y, 0, 1e-5);
}

TEST_F(SceneExtensionsTest, SetPivotOnlyKeepsTheRectangleInPlace) {
  GameObject* canvas = GameObject::CreateUI("Canvas");
  GameObject* image = GameObject::CreateUI("Image", canvas->transform());
  engine::RectTransform* rect = image->rectTransform();
  rect->set_sizeDelta({100, 50});
  rect->set_pivot({0, 0});
  rect->set_anchoredPosition({10, 10});
  engine::Vector3 corners[4];
  rect->GetWorldCorners(corners);
  const engine::Vector3 before = corners[0];
  // Changing only the pivot would slide the rectangle, so the helper has to move its position by
  // the same distance.
  CE::SetPivotOnly(rect, {0.5f, 0.5f});
  // The pivot starts on the left edge, so moving it to the middle of a width of 100 shifts the
  // position by 50.
  EXPECT_EQ(rect->localPosition().x, before.x + 50);
  EXPECT_EQ(rect->pivot(), engine::Vector2(0.5f, 0.5f));
  rect->GetWorldCorners(corners);
  EXPECT_NEAR(corners[0].x, before.x, 1e-4);
  EXPECT_NEAR(corners[0].y, before.y, 1e-4);

  // Rotated and scaled, the corner still stays.
  image->transform()->set_localEulerAngles({0, 0, 90});
  image->transform()->set_localScale({2, 2, 1});
  rect->GetWorldCorners(corners);
  const engine::Vector3 turned = corners[0];
  // The correction must pass through scale and rotation: half of 100 by 50 is (50, 25), doubled
  // (100, 50), and turned by 90 degrees (-50, 100).
  CE::SetPivotOnly(rect, {1, 1});
  rect->GetWorldCorners(corners);
  EXPECT_NEAR(corners[0].x, turned.x, 1e-3);
  EXPECT_NEAR(corners[0].y, turned.y, 1e-3);
  // A null rectangle is ignored.
  CE::SetPivotOnly(nullptr, {0, 0});
}

TEST(HexToColor, ReadsHexWithOrWithoutHashAndAlpha) {
  engine::Color orange = CE::HexToColor("#FF8000");
  // Without the alpha flag the colour is opaque; 0x80 is 128, hence 128/255 for green.
  EXPECT_EQ(orange, engine::Color(1, 128 / 255.0f, 0, 1));
  EXPECT_EQ(CE::HexToColor("ff800080", true), engine::Color(1, 128 / 255.0f, 0, 128 / 255.0f));
  // Anything after the sixth digit is dropped, here and in the next line.
  EXPECT_EQ(CE::HexToColor("#00ff00#ignored"), engine::Color(0, 1, 0, 1));
  EXPECT_EQ(CE::HexToColor("0000FFzz"), engine::Color(0, 0, 1, 1));
  EXPECT_THROW(CE::HexToColor("#FF80"), std::out_of_range);
  // With the alpha flag eight digits are required; six are too short and not filled up.
  EXPECT_THROW(CE::HexToColor("FF8000", true), std::out_of_range);
  EXPECT_THROW(CE::HexToColor("GG8000"), std::invalid_argument);
}

TEST_F(SceneExtensionsTest, CallWithDelayRunsOnTheNextFrameAtTheEarliest) {
  Host* host = Make("Host")->AddComponent<Host>();
  // A negative delay behaves like zero: the callback does not run inside CallWithDelay itself but
  // in the following frame, and only once.
  for (float delay : {-1.0f, 0.0f}) {
    int calls = 0;
    CE::CallWithDelay(host, delay, [&] { ++calls; });
    EXPECT_EQ(calls, 0) << delay;
    Frame();
    EXPECT_EQ(calls, 1) << delay;
    Frame();
    EXPECT_EQ(calls, 1) << delay;
  }
  CE::CallWithDelay(host, 0, nullptr);  // waits and finishes without calling anything
  Frame();
}

TEST_F(SceneExtensionsTest, CallWithDelayWaitsForScaledTime) {
  Host* host = Make("Host")->AddComponent<Host>();
  Frame();
  int calls = 0;
  const float start = engine::Time::time();
  CE::CallWithDelay(host, 0.5f, [&] { ++calls; });
  while (calls == 0) {
    // Holds the lower bound: while the call is pending, the delay must not have run out.
    ASSERT_LT(engine::Time::time(), start + 0.5f);
    Frame(0.1);
  }
  EXPECT_GE(engine::Time::time(), start + 0.5f);
  // Frames are 0.1 s long, so the call has to come in the first frame at or past the delay.
  EXPECT_LT(engine::Time::time(), start + 0.6f);

  // The wait counts scaled time; at scale 0 ten frames pass without any progress.
  engine::Time::set_timeScale(0);
  calls = 0;
  CE::CallWithDelay(host, 0.5f, [&] { ++calls; });
  for (int i = 0; i < 10; ++i)
    Frame(0.1);
  EXPECT_EQ(calls, 0);
  engine::Time::set_timeScale(1);
  // Five frames of 0.1 s cover the delay; the sixth leaves room for rounding.
  for (int i = 0; i < 6; ++i)
    Frame(0.1);
  EXPECT_EQ(calls, 1);
}

TEST_F(SceneExtensionsTest, StoppingTheHandleDropsThePendingCall) {
  Host* host = Make("Host")->AddComponent<Host>();
  int calls = 0;
  // The returned handle is the means to cancel a wait that has begun.
  engine::RoutineHandle handle = CE::CallWithDelay(host, 0.2f, [&] { ++calls; });
  Frame(0.1);
  handle.Stop();
  for (int i = 0; i < 5; ++i)
    Frame(0.1);
  EXPECT_EQ(calls, 0);
  CE::CallWithDelay(host, 0.2f, [&] { ++calls; });  // a fresh wait
  // After one frame only half of the 0.2 s has passed, so time from the stopped call is not
  // carried over.
  Frame(0.1);
  EXPECT_EQ(calls, 0);
  Frame(0.1);
  Frame(0.1);
  EXPECT_EQ(calls, 1);

  CE::CallWithDelay(host, 0.3f, [&] { ++calls; });
  // Pending calls end with their host: the count stays at 1 although the frames below run well
  // past 0.3 s.
  engine::Destroy(host->gameObject());  // at the end of this frame, before the call is due
  Frame(0.1);
  for (int i = 0; i < 5; ++i)
    Frame(0.1);
  EXPECT_EQ(calls, 1);
}

TEST_F(SceneExtensionsTest, ClipPlayerHelpers) {
  GameObject* object = Make("Animated");
  auto* animation = object->AddComponent<engine::Animation>();
  std::string error;
  // The clip moves local x from 0 to 10 in one second, so the expected pose at any time is ten
  // times that time.
  auto clip = engine::AnimationClip::Read(
      R"({"name": "slide", "length": 1,
          "curves": [{"path": "", "property": "localPosition.x", "keys": [[0, 0], [1, 10]]}]})",
      "slide.json", nullptr, &error);
  ASSERT_TRUE(clip) << error;
  animation->AddClip(clip);

  // A missing player or clip is ignored.
  CE::PlayAnim(nullptr, "slide");
  CE::PlayAnim(animation, "missing");
  EXPECT_FALSE(animation->isPlaying());

  CE::PlayAnim(animation, "slide");
  EXPECT_TRUE(animation->IsPlaying("slide"));
  EXPECT_EQ(animation->GetState("slide")->speed, 1);

  // Sampling poses the object and leaves the clip's speed at 0, so the later Step holds the pose:
  // half way from 0 to 10 is 5.
  CE::SampleAnim(animation, "slide", 0.5f);
  EXPECT_EQ(animation->GetState("slide")->speed, 0);
  animation->Step(0.25f);
  EXPECT_NEAR(object->transform()->localPosition().x, 5, 1e-4) << "held at half way";

  CE::AddAnimationEventAndPlay(animation, "slide", "OnSlideEnd");
  ASSERT_EQ(clip->events().size(), 1u);
  // The event is placed at the end of the clip: its time of 1 equals the clip's length. It is
  // stored on the clip object itself, not on the player.
  EXPECT_EQ(clip->events()[0].time, 1);
  EXPECT_EQ(clip->events()[0].functionName, "OnSlideEnd");
}

TEST_F(SceneExtensionsTest, DensityConversionsUseTheReferenceDensity) {
  engine::Screen::set_dpi(320);
  // 100 pixels at 320 dpi make 50 units, which puts the reference density at 160; the second line
  // is the inverse.
  EXPECT_FLOAT_EQ(CE::Pixel2DP(100), 50);
  EXPECT_FLOAT_EQ(CE::DP2Pixel(50), 100);
}

}  // namespace
}  // namespace TesselFramework

namespace TesselFramework {
namespace {

namespace CE = CustomExtensions;

class CoordinateTest : public testing::SceneFixture {
 protected:
  CoordinateTest() {
    engine::Screen::SetSize(1080, 1920);
    // A scene camera that sees a 20-unit-high view around the origin, and a UI camera that maps
    // the screen one to one.
    sceneCamera = GameObject::Create("SceneCamera")->AddComponent<engine::Camera>();
    sceneCamera->set_orthographicSize(10);
    sceneCamera->transform()->set_position({0, 0, 10});
    uiCamera = GameObject::Create("UICamera")->AddComponent<engine::Camera>();
    uiCamera->MakeScreenCamera();
  }
  // The components belong to their game objects; these are plain pointers for the tests to use.
  engine::Camera* sceneCamera;
  engine::Camera* uiCamera;
};

TEST_F(CoordinateTest, ConversionsMeetOnTheSameViewportPoint) {
  GameObject* parent = GameObject::Create("Panel");
  // The parent's depth of 7 tells local z 0 apart from world z 0 in the checks below.
  parent->transform()->set_position({0, 0, 7});
  GameObject* target = GameObject::Create("Target", parent->transform());

  CE::ScenePosition2UIPosition(sceneCamera, uiCamera, {5, 10, 0}, target->transform());
  // 20 units high over 1920 pixels, 96 px a unit: (5, 10) is 480 px right of and 960 px above
  // the centre.
  EXPECT_NEAR(target->transform()->position().x, 540 + 480, 1e-2);
  EXPECT_NEAR(target->transform()->position().y, 960 + 960, 1e-2);
  EXPECT_EQ(target->transform()->localPosition().z, 0);

  // The input depth of 3 is discarded: the target stays in its parent's plane.
  CE::ScreenPosition2UIPosition(sceneCamera, uiCamera, {100, 200, 3}, target->transform());
  EXPECT_NEAR(target->transform()->position().x, 100, 1e-3);
  EXPECT_NEAR(target->transform()->position().y, 200, 1e-3);
  EXPECT_EQ(target->transform()->localPosition().z, 0);

  // The reverse of the first conversion: the same UI point leads back to (5, 10), and the depth of
  // 50 is dropped.
  const engine::Vector3 back = CE::UIPosToScenePos(sceneCamera, uiCamera, {540 + 480, 1920, 50});
  EXPECT_NEAR(back.x, 5, 1e-3);
  EXPECT_NEAR(back.y, 10, 1e-3);
  EXPECT_EQ(back.z, 0);
}

TEST_F(CoordinateTest, CanvasStateReachesInactiveCanvases) {
  GameObject* root = GameObject::CreateUI("Root");
  auto* top = root->AddComponent<engine::Canvas>();
  GameObject* hidden = GameObject::CreateUI("Hidden", root->transform());
  auto* nested = hidden->AddComponent<engine::Canvas>();
  // Deactivated before the call, because a component search that skips inactive objects would miss
  // the nested canvas.
  hidden->SetActive(false);
  UITools::SetCanvasState(root, false);
  EXPECT_FALSE(top->enabled());
  EXPECT_FALSE(nested->enabled());
  UITools::SetCanvasState(root, true);
  EXPECT_TRUE(nested->enabled());
}

TEST_F(CoordinateTest, RaycasterStateReachesInactiveRaycasters) {
  GameObject* root = GameObject::CreateUI("Root");
  root->AddComponent<engine::Canvas>();
  auto* top = root->AddComponent<engine::GraphicRaycaster>();
  GameObject* hidden = GameObject::CreateUI("Hidden", root->transform());
  hidden->AddComponent<engine::Canvas>();
  auto* nested = hidden->AddComponent<engine::GraphicRaycaster>();
  hidden->SetActive(false);
  UITools::SetGraphicRaycasterState(root, false);
  EXPECT_FALSE(top->enabled());
  EXPECT_FALSE(nested->enabled());
  // Switching back on must reach the hidden object too, which is still inactive here.
  UITools::SetGraphicRaycasterState(root, true);
  EXPECT_TRUE(top->enabled());
  EXPECT_TRUE(nested->enabled());
}

TEST_F(SceneExtensionsTest, AddListenerRunsAfterTheListenersAlreadyThere) {
  GameObject* object = GameObject::CreateUI("Button");
  auto* button = object->AddComponent<engine::Button>();
  std::vector<int> order;
  button->onClick().AddListener([&] { order.push_back(1); });
  // Adds to the listeners and does not replace them; the order of adding is the order of the
  // calls.
  CE::AddListener(button, [&] { order.push_back(2); });
  button->onClick().Invoke();
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace TesselFramework
