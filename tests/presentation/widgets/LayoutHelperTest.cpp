// Layout helpers: reward grids, centred rows, size and corner fitting, icon-and-label centring,
// run-time sprite borders and the popup placed at the tap.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "presentation/widgets/CustomGridCenter.h"
#include "presentation/widgets/CustomGridLayout.h"
#include "presentation/widgets/PositionAdjuster.h"
#include "presentation/widgets/RectTransformModify.h"
#include "presentation/widgets/SizeAdjuster.h"
#include "presentation/widgets/SpriteBorderSetting.h"
#include "presentation/widgets/UICenterHelper.h"
#include "tests/engine/ui/UIFixture.h"

namespace presentationtest {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using namespace TesselFramework;

// Checks layout helpers against positions and sizes worked out by hand from small arrangements.
// Some helpers are called directly and read back at once; others are components that act when a
// frame runs, so their fields and children are set up before Frame. Expected places are relative
// to the parent, and sizes are chosen so that gaps, scales and offsets show up separately in the
// results.
class LayoutHelperTest : public uitest::UIFixture {
 protected:
  // The 200 by 200 size is what the row widths in the grid tests are built on: n cells take 200 n
  // plus 10 for each gap between them.
  std::vector<GameObject*> Cells(int n, engine::Transform* parent) {
    std::vector<GameObject*> cells;
    for (int i = 0; i < n; ++i)
      cells.push_back(Make("Cell", {200, 200}, parent));
    return cells;
  }
  // Inside the tests this member hides any outer function of the same name, so the Vector2
  // comparisons have to spell out uitest::ExpectNear.
  static void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3);
    EXPECT_NEAR(a.y, b.y, 1e-3);
    EXPECT_NEAR(a.z, b.z, 1e-3);
  }
};

TEST_F(LayoutHelperTest, AGridRowWiderThanTheGridShrinksAndANarrowOneKeepsItsSize) {
  GameObject* go = Make("Grid", {600, 1000});
  auto* grid = go->AddComponent<CustomGridLayout>();
  const std::vector<GameObject*> four = Cells(4, go->transform());
  grid->AddNewLineItems(four);
  const std::vector<Vector2> p4 = grid->CalcAnchoredPos();
  ASSERT_EQ(p4.size(), 4u);
  // Four cells and three gaps are 830 wide, so everything across shrinks by 600/830, about 0.723.
  // Half the row is 415 s and a step is 210 s, which puts the first centre at -315 s, about -228,
  // from the top middle anchor.
  const float s = 600.0f / 830;
  for (int i = 0; i < 4; ++i) {
    uitest::ExpectNear(p4[static_cast<size_t>(i)], {s * 100 - s * 415 + s * 210 * i, -s * 100});
    EXPECT_NEAR(four[static_cast<size_t>(i)]->transform()->localScale().x, s, 1e-6);
    EXPECT_EQ(four[static_cast<size_t>(i)]->rectTransform()->anchorMin(), Vector2(0.5f, 1));
  }
  uitest::ExpectNear(p4[0] + p4[3], {0, -2 * s * 100});  // centred

  // Rows share one scale, so if the four-cell row stayed, the two new cells would shrink with it
  // instead of keeping scale 1.
  grid->ClearItems();
  const std::vector<GameObject*> two = Cells(2, go->transform());
  grid->AddNewLineItems(two);
  grid->CalcObjPos();
  // The row is 410 wide and fits in 600, so its first centre is -205 + 100 = -105. CalcObjPos
  // writes the places to the cells; CalcAnchoredPos above was read through its return value.
  uitest::ExpectNear(two[0]->rectTransform()->anchoredPosition(), {-105, -100});
  uitest::ExpectNear(two[1]->rectTransform()->anchoredPosition(), {105, -100});
  EXPECT_FLOAT_EQ(two[0]->transform()->localScale().x, 1);
}

TEST_F(LayoutHelperTest, TwoRowsShareTheScaleOfTheWiderAndTheBlockAligns) {
  GameObject* go = Make("Grid", {600, 1000});
  auto* grid = go->AddComponent<CustomGridLayout>();
  grid->AddNewLineItems(Cells(3, go->transform()));  // 620 wide
  grid->AddNewLineItems(Cells(2, go->transform()));
  const float s = 600.0f / 620;
  struct Case {
    CustomGridLayout::Align align;
    float shift;
  };
  // The block: two scaled cells, each with an unscaled gap after it.
  const float block = 2 * s * 200 + 20;
  for (const Case c : {Case{CustomGridLayout::Align::Top, 0},
                       Case{CustomGridLayout::Align::Middle, (1000 - block) / 2},
                       Case{CustomGridLayout::Align::Bottom, 1000 - block}}) {
    grid->align = c.align;
    const std::vector<Vector2> p = grid->CalcAnchoredPos();
    ASSERT_EQ(p.size(), 5u);
    EXPECT_NEAR(p[0].y, -s * 100 - c.shift, 1e-3);
    // Index 3 is the first cell of the second row. The vertical gap stays 10 while the horizontal
    // one shrinks with the cells, hence s * 105 for x below.
    EXPECT_NEAR(p[3].y, -(s * 100 + s * 200 + 10) - c.shift, 1e-3);
    EXPECT_NEAR(p[3].x, -s * 105, 1e-3);
  }
}

TEST_F(LayoutHelperTest, TheGridTestRowIsEveryChildInOrder) {
  GameObject* go = Make("Grid", {600, 400});
  const std::vector<GameObject*> cells = Cells(2, go->transform());
  // No AddNewLineItems here: Test gathers the children itself and also places them.
  go->AddComponent<CustomGridLayout>()->Test();
  uitest::ExpectNear(cells[0]->rectTransform()->anchoredPosition(), {-105, -100});
  uitest::ExpectNear(cells[1]->rectTransform()->anchoredPosition(), {105, -100});
}

TEST_F(LayoutHelperTest, CentredRowsOfTwoForFourAndOfThreeOtherwise) {
  struct Case {
    int children;
    std::vector<Vector3> places;
  };
  // Cells of 100 stand 110 apart. Five make a row of three and a row of two, each centred by
  // itself, so the short row sits at -55 and 55 rather than under the first columns.
  const Case cases[] = {
      {4, {{-55, 55, 0}, {55, 55, 0}, {-55, -55, 0}, {55, -55, 0}}},
      {5, {{-110, 55, 0}, {0, 55, 0}, {110, 55, 0}, {-55, -55, 0}, {55, -55, 0}}},
      {1, {{0, 0, 0}}},
  };
  for (const Case& c : cases) {
    GameObject* go = Make("Center", {10, 10});
    for (int i = 0; i < c.children; ++i)
      Make("Cell", {100, 100}, go->transform());
    auto* center = go->AddComponent<CustomGridCenter>();
    Frame();  // lays out when it starts
    for (int i = 0; i < c.children; ++i)
      ExpectNear(go->transform()->GetChild(i)->localPosition(), c.places[static_cast<size_t>(i)]);
    // The component sets this field itself, to 2 for exactly four children.
    EXPECT_EQ(center->maxColumns, c.children == 4 ? 2 : 3);
  }
}

TEST_F(LayoutHelperTest, SizeFollowsTheTargetPlusTheOffset) {
  auto* adjuster = Make("Frame", {50, 60})->AddComponent<SizeAdjuster>();
  adjuster->m_Offset = {20, 10};
  Frame();
  // Without a target the offset alone must not change the size.
  uitest::ExpectNear(adjuster->gameObject()->rectTransform()->rect().size(), {50, 60});
  GameObject* target = Make("Target", {300, 80});
  adjuster->m_Target = target->rectTransform();
  Frame();
  uitest::ExpectNear(adjuster->gameObject()->rectTransform()->rect().size(), {320, 90});
  // A later change of the target must come through as well, so the size cannot be taken just once.
  target->rectTransform()->set_sizeDelta({100, 100});
  Frame();
  uitest::ExpectNear(adjuster->gameObject()->rectTransform()->rect().size(), {120, 110});
}

TEST_F(LayoutHelperTest, ARectangleFitsFourCornerPoints) {
  GameObject* go = Make("Box", {10, 10});
  auto* modify = go->AddComponent<RectTransformModify>();
  modify->SetLocatingPoints({{0, 0, 0}, {0, 100, 0}, {300, 100, 0}});  // three: nothing
  uitest::ExpectNear(go->rectTransform()->rect().size(), {10, 10});
  // Corners run bottom-left, top-left, top-right, bottom-right. They span 300 by 100 around (50,
  // 0); the next call's extra arguments enlarge the size and move the centre.
  modify->SetLocatingPoints({{-100, -50, 0}, {-100, 50, 0}, {200, 50, 0}, {200, -50, 0}});
  ExpectNear(go->transform()->localPosition(), {50, 0, 0});
  uitest::ExpectNear(go->rectTransform()->rect().size(), {300, 100});
  modify->SetLocatingPoints({{-100, -50, 0}, {-100, 50, 0}, {200, 50, 0}, {200, -50, 0}}, {10, 20},
                            {5, -5});
  ExpectNear(go->transform()->localPosition(), {55, -5, 0});
  uitest::ExpectNear(go->rectTransform()->rect().size(), {310, 120});

  // A plain object gets a rectangle.
  GameObject* plain = GameObject::Create("Plain", canvas->transform());
  plain->AddComponent<RectTransformModify>();
  EXPECT_NE(plain->rectTransform(), nullptr);
}

TEST_F(LayoutHelperTest, AnIconAndItsLabelAreCentredTogether) {
  auto* img = Make("Icon", {10, 10})->AddComponent<engine::Image>();
  img->set_sprite(engine::Sprite::FromTexture(SolidTexture(80, 80, {255, 0, 0, 255})));
  engine::Text* label = MakeText("Label", {10, 10}, "1,250", 40);
  const float iw = img->preferredWidth(), tw = label->preferredWidth();
  // A label without width would still satisfy the sums below, so it has to be ruled out first.
  ASSERT_GT(tw, 0);
  UICenterHelper::CenterImageWithText(img, label, 12);
  // Left edge of icon, gap and text as one block. With widths of 80 and 100 it would be -96, the
  // icon's centre -56 and the start of the label -4.
  const float a = -(tw + iw + 12) / 2;
  EXPECT_NEAR(img->transform()->localPosition().x, a + iw / 2, 1e-3);
  EXPECT_NEAR(label->transform()->localPosition().x, a + iw + 12, 1e-3);
}

TEST_F(LayoutHelperTest, ASpriteGetsItsBorderWhenTheComponentStarts) {
  auto texture = SolidTexture(64, 32, {255, 255, 255, 255});
  auto* img = Make("Panel", {300, 100})->AddComponent<engine::Image>();
  img->set_sprite(engine::Sprite::Create(texture, engine::Rect(0, 0, 32, 32), {0, 1}));
  auto* setting = img->gameObject()->AddComponent<SpriteBorderSetting>();
  setting->img = img;
  setting->border = {8, 4, 8, 4};
  // The component works when it starts, so img and border must be set before this frame.
  Frame();
  ASSERT_TRUE(img->sprite());
  EXPECT_EQ(img->sprite()->border(), engine::Vector4(8, 4, 8, 4));
  EXPECT_EQ(img->sprite()->rect(), engine::Rect(0, 0, 32, 32));
  // The pivot was given as a fraction, (0, 1), but reads back in pixels of the 32 by 32 rectangle;
  // adding the border must not move it.
  uitest::ExpectNear(img->sprite()->pivot(), {0, 32});
  EXPECT_TRUE(img->hasBorder());
}

TEST_F(LayoutHelperTest, APopupOpensAtTheTapAwayFromTheNearerEdge) {
  GameObject* host = Make("Host", {1080, 1920});
  auto* adjuster = host->AddComponent<PositionAdjuster>();
  GameObject* popup = Make("Popup", {300, 200}, host->transform());
  adjuster->m_Root = popup->rectTransform();
  adjuster->m_Offset = {0, 20};
  engine::Input::QueuePointerDown({800, 600});  // right half, lower half
  // The queued press has to be processed by a frame before AdjustPosition can use it.
  Frame();
  adjuster->AdjustPosition();
  // The tap is right of 540 and below 960, so the pivot is the popup's bottom-right corner and it
  // opens to the left and upwards.
  EXPECT_EQ(popup->rectTransform()->pivot(), Vector2(1, 0));
  ExpectNear(popup->transform()->localPosition(), {800 - 540, 600 - 960 + 20, 0});
  ExpectNear(popup->transform()->localScale(), {0, 0, 0});
  // The popup starts at scale zero and must be fully grown after these 0.4 s.
  Frames(20, 0.02);
  ExpectNear(popup->transform()->localScale(), {1, 1, 1});
}

}  // namespace
}  // namespace presentationtest
