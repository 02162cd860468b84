/*
 * Checks the arithmetic that turns anchors, pivots, offsets and canvas scale into rectangles, and
 * the way back from screen points to local ones. The first group of tests works on rectangles
 * under the fixture's canvas; the second changes the screen size or the canvas's render mode and
 * checks that the root still covers the view. Canvases are updated explicitly after such changes,
 * because the results are read without drawing a frame. Heights grow upwards throughout, and a
 * rectangle's coordinates are relative to its own pivot.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/engine/ui/UIFixture.h"

namespace uitest {
namespace {

// Anchors and pivot are fractions, of the parent and of the object itself; positions and sizes are
// in canvas units.
struct AnchorCase {
  Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Rect rect;                // expected local rectangle
  Vector2 worldBottomLeft;  // expected, in a 400 x 200 parent whose bottom-left is at (100, 50)
};

class RectTransformMaths : public UIFixture {};

// The size is sizeDelta plus the parent's extent between the anchors, and the rectangle starts at
// minus pivot times size. For the inset case, 400 - 20 = 380 and -0.5 * 380 = -190. Its pivot is
// at the parent's centre, (300, 150) in the world, so the bottom-left corner is (300 - 190, 150 -
// 90) = (110, 60).
TEST_F(RectTransformMaths, AnchorsPivotAndSizeGiveRectAndCorners) {
  const AnchorCase cases[] = {
      // centred point anchors
      {{0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0, 0},
       {100, 40},
       {-50, -20, 100, 40},
       {250, 130}},
      // pivot at the bottom-left, moved
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 5}, {100, 40}, {0, 0, 100, 40}, {310, 155}},
      // stretched over the whole parent with 10 px insets
      {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {-190, -90, 380, 180}, {110, 60}},
      // stretched horizontally, anchored to the top
      {{0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 30}, {-200, -30, 400, 30}, {100, 210}},
      // top-right corner, pivot top-right
      {{1, 1}, {1, 1}, {1, 1}, {-5, -5}, {50, 50}, {-50, -50, 50, 50}, {445, 195}},
  };
  GameObject* parent = Make("Parent", {400, 200});
  RectTransform* prt = parent->rectTransform();
  // With anchors and pivot at zero, the anchored position is the distance between the bottom-left
  // corners of canvas and parent.
  prt->set_anchorMin({0, 0});
  prt->set_anchorMax({0, 0});
  prt->set_pivot({0, 0});
  // The canvas rectangle is 1080 x 1920 centred on the screen; put the parent at (100, 50).
  prt->set_anchoredPosition({100, 50});
  // At scale 1 a canvas unit is a world unit, so the world corners can be compared with plain
  // sizes.
  canvas->transform()->set_localScale({1, 1, 1});
  for (const AnchorCase& c : cases) {
    GameObject* go = Make("Child", {0, 0}, prt);
    RectTransform* rt = go->rectTransform();
    rt->set_anchorMin(c.anchorMin);
    rt->set_anchorMax(c.anchorMax);
    rt->set_pivot(c.pivot);
    rt->set_anchoredPosition(c.anchoredPosition);
    rt->set_sizeDelta(c.sizeDelta);
    Rect r = rt->rect();
    EXPECT_NEAR(r.x, c.rect.x, 1e-3);
    EXPECT_NEAR(r.y, c.rect.y, 1e-3);
    EXPECT_NEAR(r.width, c.rect.width, 1e-3);
    EXPECT_NEAR(r.height, c.rect.height, 1e-3);
    Vector3 corners[4];
    rt->GetWorldCorners(corners);
    ExpectNear(corners[0].xy(), c.worldBottomLeft);
    // Corner 2 is the top-right. Adding the size is enough because nothing here is rotated or
    // scaled.
    ExpectNear(corners[2].xy(), c.worldBottomLeft + c.rect.size());
    DestroyImmediate(go);
  }
}

// Offsets run from each anchor to the matching corner, so the stretched child is 400 - 10 - 30 =
// 360 wide and 200 - 20 - 40 = 140 high.
TEST_F(RectTransformMaths, OffsetsAndParentEdgeInsets) {
  GameObject* parent = Make("Parent", {400, 200});
  GameObject* go = Make("Child", {100, 100}, parent->transform());
  RectTransform* rt = go->rectTransform();
  rt->set_anchorMin({0, 0});
  rt->set_anchorMax({1, 1});
  rt->set_offsetMin({10, 20});
  rt->set_offsetMax({-30, -40});
  Rect r = rt->rect();
  EXPECT_FLOAT_EQ(r.width, 360);
  EXPECT_FLOAT_EQ(r.height, 140);
  // Setting one offset must leave the other corner in place, though both change the same size and
  // position.
  ExpectNear(rt->offsetMin(), {10, 20});
  ExpectNear(rt->offsetMax(), {-30, -40});

  // Each call settles one axis, Top the vertical and Right the horizontal, and replaces the
  // stretched size there with a fixed one. The second call must not disturb the first.
  rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 15, 50);
  rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 5, 80);
  Vector3 c[4];
  rt->GetLocalCorners(c);
  Vector3 p = rt->localPosition();
  // Parent rect is -200..200 x -100..100: the child sits 5 from the right, 15 from the top.
  EXPECT_NEAR(p.x + c[2].x, 195, 1e-3);
  // The parent's top at 100 minus the inset of 15.
  EXPECT_NEAR(p.y + c[2].y, 85, 1e-3);
  EXPECT_NEAR(rt->rect().width, 80, 1e-3);
  EXPECT_NEAR(rt->rect().height, 50, 1e-3);
}

TEST_F(RectTransformMaths, ScreenPointsToLocalPointsAndSubtreeBounds) {
  GameObject* panel = Make("Panel", {200, 100});
  panel->transform()->set_localEulerAngles({0, 0, 90});
  Canvas::ForceUpdateCanvases();
  // The panel is centred on the screen and turned a quarter: a point 30 px above the centre is
  // 30 px along the panel's +x.
  Vector2 local;
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(panel->rectTransform(),
                                                                       {540, 990}, nullptr, local));
  ExpectNear(local, {30, 0});
  // Turned, the 200 x 100 panel covers x 490 to 590 and y 860 to 1060 on the screen. This point is
  // 90 above the centre, inside only because of the turn; the next is 80 to the right, which only
  // the unturned panel would contain.
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(panel->rectTransform(),
                                                                 {540, 1050}, nullptr));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(panel->rectTransform(),
                                                                  {620, 960}, nullptr));

  GameObject* a = Make("A", {20, 20}, canvas->transform());
  a->rectTransform()->set_anchoredPosition({-100, 0});
  GameObject* b = Make("B", {40, 40}, a->transform());
  b->rectTransform()->set_anchoredPosition({200, 50});
  GameObject* hidden = Make("Hidden", {1000, 1000}, a->transform());
  hidden->SetActive(false);
  // Bounds are in the root's own space, so its position of -100 does not count. The root spans -10
  // to 10, and its child 180 to 220 by 30 to 70. The inactive object would stretch the result to
  // 500 on each side if it were counted.
  Bounds bounds = RectTransformUtility::CalculateRelativeRectTransformBounds(a->transform());
  ExpectNear(bounds.min().xy(), {-10, -10});
  ExpectNear(bounds.max().xy(), {220, 70});
}

TEST_F(RectTransformMaths, LayersOnWholeSubtrees) {
  GameObject* a = Make("A", {10, 10});
  GameObject* b = Make("B", {10, 10}, a->transform());
  GameObject* c = Make("C", {10, 10}, b->transform());
  // The change must reach the grandchild and stop at the given root, leaving the canvas above it
  // alone.
  RectTransformUtility::SetLayerRecursively(a, 10);
  EXPECT_EQ(a->layer(), 10);
  EXPECT_EQ(c->layer(), 10);
  EXPECT_EQ(canvas->gameObject()->layer(), 0);
}

// A match of 0 follows the width, 1 the height, and values between blend the two ratios.
struct ScalerCase {
  int width, height;
  float match;
  float scale;
};

class CanvasScaling : public UIFixture {};

// The expected scales are relative to 1080 x 1920, which the scaler uses without being told. At
// 1440 x 1920 the ratios are 4/3 and 1; a match of 0.5 gives their geometric mean, the square root
// of 4/3, about 1.1547.
TEST_F(CanvasScaling, ScaleWithScreenSizeMatchesWidthOrHeight) {
  auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
  const ScalerCase cases[] = {
      {1080, 1920, 0, 1},
      {2160, 3840, 0, 2},
      {1080, 2400, 0, 1},
      {1080, 2400, 1, 1.25f},
      {1440, 1920, 0, 4.0f / 3},
      {1440, 1920, 1, 1},
      {1440, 1920, 0.5f, 1.1547005f},
  };
  for (const ScalerCase& c : cases) {
    Screen::SetSize(c.width, c.height);
    scaler->set_matchWidthOrHeight(c.match);
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4) << c.width << "x" << c.height;
    // The root covers the screen in reference units.
    Rect r = canvas->gameObject()->rectTransform()->rect();
    // At 1440 x 1920 with scale 4/3, for example, the root must measure 1080 x 1440 units.
    EXPECT_NEAR(r.width * c.scale, c.width, 1e-2);
    EXPECT_NEAR(r.height * c.scale, c.height, 1e-2);
    Vector3 corners[4];
    canvas->gameObject()->rectTransform()->GetWorldCorners(corners);
    ExpectNear(corners[0].xy(), {0, 0}, 1e-2f);
    ExpectNear(corners[2].xy(), {static_cast<float>(c.width), static_cast<float>(c.height)}, 1e-2f);
  }
}

// The orthographic size is half the view's height, so 19.2 world units span 1920 lines.
TEST_F(CanvasScaling, CameraCanvasCoversTheCameraView) {
  GameObject* camGo = GameObject::Create("UICamera");
  auto* camera = camGo->AddComponent<Camera>();
  camGo->transform()->set_position({0, 0, 10});
  camera->set_orthographicSize(9.6f);  // 100 pixels per world unit on 1920 lines
  canvas->set_renderMode(RenderMode::ScreenSpaceCamera);
  canvas->set_worldCamera(camera);
  Canvas::ForceUpdateCanvases();
  GameObject* child = Make("Child", {100, 100});
  child->rectTransform()->set_anchoredPosition({-490, 0});
  // 490 left of the centre at 540 is pixel 50, at mid-height 960.
  Vector2 screen = canvas->WorldToScreen(child->transform()->position());
  ExpectNear(screen, {50, 960}, 1e-2f);
  Vector2 local;
  // The canvas is seen through a camera, so that camera is passed to turn the pixel into a world
  // point. (60, 970) lies 10 right and 10 above the child's pivot.
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(child->rectTransform(),
                                                                       {60, 970}, camera, local));
  ExpectNear(local, {10, 10}, 1e-2f);
}

}  // namespace
}  // namespace uitest
