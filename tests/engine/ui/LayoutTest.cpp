/*
 * Checks how the layout groups and fitters size and place real objects. Each test builds a small
 * tree, runs the layout and compares rectangles measured from the parent's top-left corner. The
 * layout is run in one of two ways: an immediate rebuild of a single root, or a whole frame, which
 * must also notice by itself what has changed. Tests that loop over a table destroy their tree
 * after each case, so the next case starts afresh. The height 47 that recurs is one line of text
 * at size 40.
 */
#include <gtest/gtest.h>

#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "tests/engine/ui/UIFixture.h"

namespace uitest {
namespace {

// A child's rectangle in its parent's space, as (x from the parent's left, y down from the
// parent's top, width, height).
Rect Placed(GameObject* go) {
  // The object must have a parent with a RectTransform, since the parent is used without a check.
  RectTransform* rt = go->rectTransform();
  RectTransform* parent = rt->parent()->AsRect();
  Rect pr = parent->rect();
  Vector3 c[4];
  // Corner 0 is the bottom-left and corner 1 the top-left, both relative to the object's own
  // pivot. Adding the local position moves them into the parent's space, whose origin is the
  // parent's pivot.
  rt->GetLocalCorners(c);
  Vector3 p = rt->localPosition();
  float left = p.x + c[0].x - pr.xMin();
  // Heights grow upwards in the engine, so the distance down is the parent's top minus the child's
  // top. In a 200 high parent with a centred pivot, a child whose top is at 45 gives 100 - 45 =
  // 55.
  float top = pr.yMax() - (p.y + c[1].y);
  return {left, top, rt->rect().width, rt->rect().height};
}

// The tolerance absorbs float rounding and expected values cut to four decimals, such as 73.3333;
// the label tells which child failed.
void ExpectRect(const Rect& actual, const Rect& expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 0.01) << what;
  EXPECT_NEAR(actual.y, expected.y, 0.01) << what;
  EXPECT_NEAR(actual.width, expected.width, 0.01) << what;
  EXPECT_NEAR(actual.height, expected.height, 0.01) << what;
}

class Layouts : public UIFixture {
 protected:
  // Items start at 10 x 10, so another size afterwards shows that the layout wrote it. Minimum and
  // flexible heights are left unset.
  GameObject* Element(Transform* parent, float minW, float prefW, float flexW, float prefH = 50) {
    GameObject* go = Make("Item", {10, 10}, parent);
    auto* e = go->AddComponent<LayoutElement>();
    e->set_minWidth(minW);
    e->set_preferredWidth(prefW);
    e->set_flexibleWidth(flexW);
    e->set_preferredHeight(prefH);
    return go;
  }
};

// A group hands out width in stages: minimums first, then growth towards the preferred sizes, then
// the rest by flexibility. Each case lands in a different stage. At width 210, 70 of the 150
// between the totals is available, so the first child gets 50 + 50 * 70 / 150 = 73.33 and the
// second 50 + 100 * 70 / 150 = 96.67.
TEST_F(Layouts, HorizontalGroupSharesWidthByMinPreferredAndFlexible) {
  struct Case {
    float width;
    bool forceExpand;
    // Weights for the space beyond the preferred sizes; with both at 0 that space stays empty
    // unless force expand is on.
    float flexA, flexB;
    // The second child's x follows from the first: padding 10, its width, spacing 20. A first
    // width of 140 gives 170.
    Rect a, b;  // placed rectangles of the two children
  };
  // Children: min 50 / preferred 100 and min 50 / preferred 150; padding 10 left and right,
  // spacing 20: the totals are 140 (min) and 290 (preferred).
  const Case cases[] = {
      // Room beyond the preferred sizes goes 1 : 2 by flexibility (120 spare: 40 and 80).
      {410, false, 1, 2, {10, 0, 140, 50}, {170, 0, 230, 50}},
      // Between the minimum and preferred totals: interpolated (70 / 150 of the way).
      {210, false, 1, 2, {10, 0, 73.3333f, 50}, {103.3333f, 0, 96.6667f, 50}},
      // Below the minimum total: minimums (they overflow).
      {100, false, 1, 2, {10, 0, 50, 50}, {80, 0, 50, 50}},
      // Nothing flexible: preferred sizes, placed by the alignment.
      {410, false, 0, 0, {10, 0, 100, 50}, {130, 0, 150, 50}},
      // Force expand counts each as 1 flexible: 60 spare each.
      {410, true, 0, 0, {10, 0, 160, 50}, {190, 0, 210, 50}},
  };
  for (const Case& c : cases) {
    GameObject* row = Make("Row", {c.width, 80});
    auto* group = row->AddComponent<HorizontalLayoutGroup>();
    group->set_padding({10, 10, 0, 0});
    group->set_spacing(20);
    group->set_childForceExpandWidth(c.forceExpand);
    // Without this the children would be offered the row's full 80 instead of keeping their
    // preferred 50.
    group->set_childForceExpandHeight(false);
    GameObject* a = Element(row->transform(), 50, 100, c.flexA);
    GameObject* b = Element(row->transform(), 50, 150, c.flexB);
    LayoutRebuilder::ForceRebuildLayoutImmediate(row->rectTransform());
    ExpectRect(Placed(a), c.a, "a");
    ExpectRect(Placed(b), c.b, "b");
    // The reported totals depend on the children, padding and spacing but not on the row's width,
    // so they hold in every case. Across the row the height is the largest child's, not a sum.
    EXPECT_FLOAT_EQ(group->preferredWidth(), 10 + 100 + 20 + 150 + 10);
    EXPECT_FLOAT_EQ(group->minWidth(), 10 + 50 + 20 + 50 + 10);
    EXPECT_FLOAT_EQ(group->preferredHeight(), 50);
    DestroyImmediate(row);
  }
}

// With size control off, the group only positions the children and counts their own sizes. Two of
// 40 with spacing 10 make a block 90 high in a 300 x 200 column, so centring puts its top at (200
// - 90) / 2 = 55 and the first child's left at (300 - 100) / 2 = 100.
TEST_F(Layouts, VerticalGroupAlignsChildrenItDoesNotSize) {
  struct Case {
    TextAnchor alignment;
    Rect first;
  };
  const Case cases[] = {
      {TextAnchor::UpperLeft, {0, 0, 100, 40}},
      {TextAnchor::MiddleCenter, {100, 55, 100, 40}},
      {TextAnchor::LowerRight, {200, 110, 100, 40}},
  };
  for (const Case& c : cases) {
    GameObject* column = Make("Column", {300, 200});
    auto* group = column->AddComponent<VerticalLayoutGroup>();
    group->set_childControlWidth(false);
    group->set_childControlHeight(false);
    group->set_childForceExpandWidth(false);
    group->set_childForceExpandHeight(false);
    group->set_spacing(10);
    group->set_childAlignment(c.alignment);
    GameObject* first = Make("First", {100, 40}, column->transform());
    GameObject* second = Make("Second", {60, 40}, column->transform());
    GameObject* hidden = Make("Hidden", {60, 400}, column->transform());
    // Inactive children and those with ignoreLayout must take neither room nor spacing. At 400
    // high, either one would visibly upset the positions and the total of 90.
    hidden->SetActive(false);
    GameObject* ignored = Make("Ignored", {60, 400}, column->transform());
    ignored->AddComponent<LayoutElement>()->set_ignoreLayout(true);
    LayoutRebuilder::ForceRebuildLayoutImmediate(column->rectTransform());
    ExpectRect(Placed(first), c.first, "first");
    // One child height plus one spacing below the first, 40 + 10, whatever the alignment.
    EXPECT_NEAR(Placed(second).y, c.first.y + 50, 0.01);
    EXPECT_FLOAT_EQ(group->preferredHeight(), 90);
    DestroyImmediate(column);
  }
}

TEST_F(Layouts, ComponentsAddedOrRemovedLaterTakePartInTheNextPass) {
  // The pass remembers which objects hold layout components: that knowledge must follow every
  // change of an object's components, in both directions, and survive a copy.
  GameObject* column = Make("Column", {300, 400});
  GameObject* first = Make("First", {10, 10}, column->transform());
  GameObject* second = Make("Second", {10, 10}, column->transform());
  // This frame runs before any layout component exists, so the pass has already seen these objects
  // as plain ones when the components arrive.
  Frame();
  EXPECT_FLOAT_EQ(first->rectTransform()->rect().height, 10);

  auto* group = column->AddComponent<VerticalLayoutGroup>();
  // With force expand the spare height of the 400 high column would be shared out too, and the
  // children would not end at their preferred heights.
  group->set_childForceExpandHeight(false);
  auto* size = first->AddComponent<LayoutElement>();
  size->set_preferredHeight(70);
  Frame();
  EXPECT_FLOAT_EQ(first->rectTransform()->rect().height, 70);
  // The second child has no layout component yet; it simply follows the first, as no spacing or
  // padding is set.
  EXPECT_FLOAT_EQ(Placed(second).y, 70);

  DestroyImmediate(size);
  second->AddComponent<LayoutElement>()->set_preferredHeight(30);
  Frame();
  // Nothing on the first child reports a height any more, so the group, which still controls
  // sizes, makes it 0 rather than giving back the original 10.
  EXPECT_FLOAT_EQ(first->rectTransform()->rect().height, 0);
  EXPECT_FLOAT_EQ(second->rectTransform()->rect().height, 30);

  // The copy must be laid out from its own components, without any of them being added by hand.
  GameObject* copy = Instantiate(column, canvas->transform(), false);
  Frame();
  ASSERT_EQ(copy->children().size(), 2u);
  EXPECT_FLOAT_EQ(copy->children()[1]->rectTransform()->rect().height, 30);

  // Once the group is gone nothing drives the children, so a size set by hand has to survive the
  // next frame.
  DestroyImmediate(group);
  first->rectTransform()->set_sizeDelta({10, 15});
  Frame();
  EXPECT_FLOAT_EQ(first->rectTransform()->rect().height, 15);
}

// Preferred sizes travel upwards, from texts to rows to column, before the fitter sets the column
// and final sizes travel back down. One frame must settle all three levels.
TEST_F(Layouts, NestedGroupsOfTextsFitTheirContent) {
  // A column of two rows: [label][label] and [label]; the column fits its content.
  GameObject* column = Make("Column", {10, 10});
  auto* v = column->AddComponent<VerticalLayoutGroup>();
  v->set_childForceExpandHeight(false);
  v->set_childForceExpandWidth(false);
  v->set_padding({5, 5, 5, 5});
  v->set_spacing(4);
  auto* fit = column->AddComponent<ContentSizeFitter>();
  fit->set_horizontalFit(ContentSizeFitter::FitMode::PreferredSize);
  fit->set_verticalFit(ContentSizeFitter::FitMode::PreferredSize);
  std::vector<Text*> texts;
  for (int r = 0; r < 2; ++r) {
    GameObject* row = Make("Row", {10, 10}, column->transform());
    auto* h = row->AddComponent<HorizontalLayoutGroup>();
    h->set_spacing(8);
    h->set_childForceExpandWidth(false);
    // Two labels in the first row and one in the second, so texts 0 and 1 share a row and texts 2
    // stands alone.
    for (int k = 0; k < 2 - r; ++k)
      texts.push_back(
          MakeText("Label", {10, 10}, r == 0 ? "Coins" : "Rubies 100", 40, row->transform()));
  }
  Frame();
  float w0 = texts[0]->preferredWidth(), w2 = texts[2]->preferredWidth();
  // The column is as wide as its widest row. The first row holds the same string twice, hence w0
  // on both sides of the spacing.
  float rowWidth = std::max(w0 + 8 + w0, w2);
  Rect r = column->rectTransform()->rect();
  EXPECT_NEAR(r.width, 5 + rowWidth + 5, 0.01);
  // Top padding, row, spacing, row, bottom padding: 108 in all.
  EXPECT_NEAR(r.height, 5 + 47 + 4 + 47 + 5, 0.01);
  // The texts were sized to their preferred sizes by their rows.
  EXPECT_NEAR(texts[1]->rectTransform()->rect().width, w0, 0.01);
  EXPECT_NEAR(texts[1]->rectTransform()->rect().height, 47, 0.01);
  // Changing a text relays the frame's layout.
  texts[2]->set_text("Rubies 100000000");
  Frame();
  EXPECT_GT(column->rectTransform()->rect().width, r.width);
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(column->rectTransform()),
                  column->rectTransform()->rect().width);
}

// Three columns of 100 with two gaps take 320 of the 340; a fourth would need 430. The seventh
// cell therefore starts the third row at y = 2 * 60 = 120. Starting from the right mirrors the
// columns within the 320 block, giving x = 220, not 240. Filling downwards with three rows puts it
// at the top of the third column.
TEST_F(Layouts, GridPlacesCellsByConstraintAndCorner) {
  struct Case {
    GridLayoutGroup::Constraint constraint;
    GridLayoutGroup::Corner corner;
    GridLayoutGroup::Axis axis;
    Rect last;  // the seventh cell
    float preferredHeight;
  };
  // 7 cells of 100 x 50, spacing 10, in a 340 wide grid.
  const Case cases[] = {
      {GridLayoutGroup::Constraint::FixedColumnCount,
       GridLayoutGroup::Corner::UpperLeft,
       GridLayoutGroup::Axis::Horizontal,
       {0, 120, 100, 50},
       170},
      {GridLayoutGroup::Constraint::Flexible,
       GridLayoutGroup::Corner::UpperLeft,
       GridLayoutGroup::Axis::Horizontal,
       {0, 120, 100, 50},
       170},
      {GridLayoutGroup::Constraint::FixedColumnCount,
       GridLayoutGroup::Corner::UpperRight,
       GridLayoutGroup::Axis::Horizontal,
       {220, 120, 100, 50},
       170},
      {GridLayoutGroup::Constraint::FixedRowCount,
       GridLayoutGroup::Corner::UpperLeft,
       GridLayoutGroup::Axis::Vertical,
       {220, 0, 100, 50},
       170},
  };
  for (const Case& c : cases) {
    GameObject* grid = Make("Grid", {340, 400});
    auto* g = grid->AddComponent<GridLayoutGroup>();
    g->set_cellSize({100, 50});
    g->set_spacing({10, 10});
    g->set_constraint(c.constraint);
    // Set in every case, though the Flexible case reaches its three columns from the grid's width.
    g->set_constraintCount(3);
    g->set_startCorner(c.corner);
    g->set_startAxis(c.axis);
    GameObject* last = nullptr;
    for (int i = 0; i < 7; ++i)
      last = Make("Cell", {5, 5}, grid->transform());
    LayoutRebuilder::ForceRebuildLayoutImmediate(grid->rectTransform());
    ExpectRect(Placed(last), c.last, "seventh cell");
    // Three rows and two gaps: 3 * 50 + 2 * 10 = 170.
    EXPECT_FLOAT_EQ(g->preferredHeight(), c.preferredHeight);
    DestroyImmediate(grid);
  }
}

// A fitter takes its size from the text itself, without a group. The aspect modes then derive one
// side from the other, or both from the parent.
TEST_F(Layouts, FittersSizeTextsAndKeepAspectRatios) {
  Text* t = MakeText("Label", {10, 10}, "Hello", 40);
  auto* fit = t->gameObject()->AddComponent<ContentSizeFitter>();
  fit->set_horizontalFit(ContentSizeFitter::FitMode::PreferredSize);
  fit->set_verticalFit(ContentSizeFitter::FitMode::PreferredSize);
  Frame();
  EXPECT_NEAR(t->rectTransform()->rect().width, t->preferredWidth(), 0.01);
  EXPECT_NEAR(t->rectTransform()->rect().height, 47, 0.01);

  struct Case {
    AspectRatioFitter::AspectMode mode;
    Vector2 size;
  };
  // Parent 400 x 200, own 100 x 100, ratio 2 (or 0.5 for the parent modes).
  const Case cases[] = {
      {AspectRatioFitter::AspectMode::WidthControlsHeight, {100, 50}},
      {AspectRatioFitter::AspectMode::HeightControlsWidth, {200, 100}},
      {AspectRatioFitter::AspectMode::FitInParent, {100, 200}},
      {AspectRatioFitter::AspectMode::EnvelopeParent, {400, 800}},
  };
  for (const Case& c : cases) {
    GameObject* parent = Make("Parent", {400, 200});
    GameObject* child = Make("Child", {100, 100}, parent->transform());
    auto* a = child->AddComponent<AspectRatioFitter>();
    a->set_aspectMode(c.mode);
    // The parent's own ratio is 2, so with ratio 2 fitting and enveloping would both give 400 x
    // 200. At 0.5 they differ: fitting is bound by the height (200 * 0.5 = 100 wide), enveloping
    // by the width (400 / 0.5 = 800 high).
    bool parentMode = c.mode == AspectRatioFitter::AspectMode::FitInParent ||
                      c.mode == AspectRatioFitter::AspectMode::EnvelopeParent;
    a->set_aspectRatio(parentMode ? 0.5f : 2);
    Frame();
    ExpectNear(child->rectTransform()->rect().size(), c.size, 0.01f);
    DestroyImmediate(parent);
  }
}

}  // namespace
}  // namespace uitest
