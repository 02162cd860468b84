// List views: recycling, geometry of both kinds, jumps and animated moves, clicks, progress.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "base/DebugLog.h"
#include "engine/Input.h"
#include "presentation/widgets/ScrollRectProtect.h"
#include "presentation/widgets/UGridListView.h"
#include "presentation/widgets/USimpleListView.h"
#include "tests/presentation/widgets/ListViewFixture.h"

namespace presentationtest {
namespace {

using TesselFramework::ScrollRectProtect;
using TesselFramework::UGridListView;
using TesselFramework::USimpleListView;
using Layout = IUListView::Layout;
using Alignment = IUListView::Alignment;

// The tests share one pattern: MakeList builds a scroll view with its list, SetDataCount fills it,
// ScrollTo or a jump moves the content, and then the shown indices (Shown) and the render calls
// collected in rendered are compared. Shown tells what is visible, rendered tells what work was
// done for it, so rendered is cleared before a step whose cost matters.
class ListViewTest : public ListViewFixture {};

TEST_F(ListViewTest, AViewOf550ShowsSevenItemsOf100AndRecyclesThemWhileScrolling) {
  auto* list = MakeList<USimpleListView>({600, 550}, {600, 100});
  list->SetDataCount(100);
  // The counts in this file fit the view divided by the item size, rounded up, plus one: 550 / 100
  // gives 6 + 1 = 7, 500 gives 6 and 300 gives 4. The extra one is needed at uneven offsets:
  // scrolled by 260, the view covers 260 to 810 and touches items 2 to 8.
  EXPECT_EQ(list->GetMaxShowItemNum(), 7);
  EXPECT_EQ(Shown(*list), Range(0, 6));
  EXPECT_EQ(rendered, Range(0, 6));
  ExpectNearContent(list, {600, 10000});
  Frame();

  rendered.clear();
  ScrollTo({0, 250});
  // 250 / 100 rounds down to 2. Items 0 and 1 leave the window and their objects take 7 and 8,
  // while 2 to 6 stay as they are and must not render again.
  EXPECT_EQ(list->GetStartIndex(), 2);
  EXPECT_EQ(Shown(*list), Range(2, 8));
  EXPECT_EQ(rendered, (std::vector<int32_t>{7, 8}));

  // Within the same start index nothing renders; one item further renders the one new index.
  rendered.clear();
  ScrollTo({0, 290});
  EXPECT_TRUE(rendered.empty());
  ScrollTo({0, 310});
  EXPECT_EQ(rendered, std::vector<int32_t>{9});
  EXPECT_EQ(Shown(*list), Range(3, 9));

  // Seven item objects, made once: a long scroll makes no more.
  for (float y = 0; y < 9000; y += 37)
    ScrollTo({0, y});
  EXPECT_EQ(list->GetCellHandlerList().size(), 7u);
  // The last step of the loop is y = 8991, start index 89, so the window 89 to 95 still lies
  // within the 100 entries and no object is left without data.
  for (const auto& h : list->GetCellHandlerList())
    EXPECT_TRUE(h->handlerObject()->activeSelf());
}

TEST_F(ListViewTest, ItemsAreCentredOnTheirPlacesAndFreeOnesHide) {
  auto* list = MakeList<USimpleListView>({600, 550}, {600, 100});
  list->padding = {0, 20};
  list->spacing = {0, 10};
  list->alignment = Alignment::Mid;
  list->SetDataCount(3);
  // 3 items, 2 gaps and twice the padding.
  ExpectNearContent(list, {600, 3 * 100 + 2 * 10 + 40});
  RectTransform* second = list->GetCellFromIndex(1);
  ASSERT_TRUE(second);
  // Positions count from the middle of the content: up half its height (180), down half an item
  // (50), the padding (20) and one step of item plus gap (110). That comes to 0, as the second of
  // three items is the middle one.
  uitest::ExpectNear(second->anchoredPosition(), {0, 360 / 2.0f - 50 - 20 - 110});
  EXPECT_EQ(second->anchorMin(), Vector2(0.5f, 0.5f));
  EXPECT_EQ(second->pivot(), Vector2(0.5f, 0.5f));
  EXPECT_EQ(list->GetCellFromIndex(3), nullptr);
  // A short list with Mid alignment centres its viewport on the content.
  uitest::ExpectNear(viewport->rect().size(), {600, 360});
  uitest::ExpectNear(viewport->anchoredPosition(), {-300, 180});

  list->SetDataCount(1);
  EXPECT_EQ(Shown(*list), std::vector<int32_t>{0});
  // Shrinking the data keeps the surplus item objects for reuse. A free one carries a negative
  // dataIndex and has to be inactive, or it would go on showing its old entry.
  for (const auto& h : list->GetCellHandlerList())
    EXPECT_EQ(h->handlerObject()->activeSelf(), h->dataIndex() >= 0);
}

TEST_F(ListViewTest, CrossAxisAlignment) {
  struct Case {
    Layout layout;
    Alignment alignment;
    Vector2 expected;  // of item 0 in a 600 x 400 view with 200 x 100 items
  };
  // Vertical: 20 items make 2000 of height, so item 0 lies at 1000 - 50 = 950, and sideways it can
  // move (600 - 200) / 2 = 200. Horizontal: 4000 of width gives -2000 + 100 = -1900, with (400 -
  // 100) / 2 = 150 across. Left has no meaning across a horizontal list and falls back to the
  // middle.
  const Case cases[] = {
      {Layout::Vertical, Alignment::Left, {-200, 950}},
      {Layout::Vertical, Alignment::Mid, {0, 950}},
      {Layout::Vertical, Alignment::Right, {200, 950}},
      {Layout::Horizontal, Alignment::Bottom, {-1900, 150}},  // against the upper edge
      {Layout::Horizontal, Alignment::Top, {-1900, -150}},    // against the lower edge
      {Layout::Horizontal, Alignment::Left, {-1900, 0}},
  };
  for (const Case& c : cases) {
    auto* list = MakeList<USimpleListView>({600, 400}, {200, 100}, c.layout);
    list->alignment = c.alignment;
    list->SetDataCount(20);
    ASSERT_TRUE(list->GetCellFromIndex(0));
    uitest::ExpectNear(list->GetCellFromIndex(0)->anchoredPosition(), c.expected);
    // Each case builds a whole scroll view, so the old one has to be gone at once, before the next
    // MakeList.
    engine::DestroyImmediate(scroll);
  }
}

TEST_F(ListViewTest, AHorizontalListStartsAtTheItemsScrolledPastOnTheLeft) {
  auto* list = MakeList<USimpleListView>({550, 300}, {100, 300}, Layout::Horizontal);
  list->SetDataCount(50);
  EXPECT_FALSE(scrollRect->vertical());
  EXPECT_TRUE(scrollRect->horizontal());
  ExpectNearContent(list, {5000, 300});
  Frame();
  // Content moves left to reveal later items, hence the negative offset. 420 / 100 rounds down to
  // start index 4, and seven items of 100 cover the 550 wide view.
  ScrollTo({-420, 0});
  EXPECT_EQ(list->GetStartIndex(), 4);
  EXPECT_EQ(Shown(*list), Range(4, 10));
  uitest::ExpectNear(list->GetCellFromIndex(4)->anchoredPosition(), {-2500 + 50 + 400, 0});
}

TEST_F(ListViewTest, ProgressCountsTheStartAgainstWhatCanScroll) {
  auto* list = MakeList<USimpleListView>({600, 550}, {600, 100});
  list->SetDataCount(0);
  EXPECT_TRUE(Shown(*list).empty());
  EXPECT_FLOAT_EQ(progress, 1);  // (0 + 1) / max(0 - 7 + 2, 1)

  list->SetDataCount(100);
  // The start index is 0, so this is (0 + 1) / (100 - 7 + 2). Scrolled by 250 the start is 2,
  // which gives 3 / 95. For the empty list above, the lower bound of 1 keeps the divisor from
  // becoming -5.
  EXPECT_FLOAT_EQ(progress, 1.0f / 95);
  Frame();
  ScrollTo({0, 250});
  EXPECT_FLOAT_EQ(progress, 3.0f / 95);
  // One entry's share of the way is 1 / (count - 1), which is why a single entry needs its own
  // answer of 0.
  EXPECT_FLOAT_EQ(list->cellPrecent(), 1.0f / 99);

  // A single entry has no distance to scroll.
  list->SetDataCount(1);
  EXPECT_FLOAT_EQ(list->cellPrecent(), 0);
}

TEST_F(ListViewTest, AGridOf1000WithCellsOf300AndGapsOf20HoldsThreeARow) {
  auto* list = MakeList<UGridListView>({1000, 700}, {300, 200});
  list->spacing = {20, 20};
  list->SetDataCount(10);
  // Three cells and two gaps take 940 of the 1000; a fourth cell would need 1260.
  EXPECT_EQ(list->numPerRow, 3);
  EXPECT_EQ(list->numPerColumn, 3);  // 700 / 220
  // Four rows: 4 cells and 3 gaps high.
  ExpectNearContent(list, {1000, 4 * 200 + 3 * 20});
  EXPECT_EQ(list->GetMaxShowItemNum(), (3 + 2) * 3);
  EXPECT_EQ(Shown(*list), Range(0, 9));
  // Cell 4: row 1, column 1; the first column against the left edge.
  uitest::ExpectNear(list->GetItemAnchorPos(4), {-350 + 320, 430 - 100 - 220});
  // With three columns centred, column 1 lies in the middle, so x becomes 0 and y stays. The
  // fields are read when the position is asked for; no new SetDataCount is needed.
  list->center = true;
  list->m_MaxCol = 3;
  uitest::ExpectNear(list->GetItemAnchorPos(4), {0, 430 - 100 - 220});
}

TEST_F(ListViewTest, AHorizontalGridFillsColumnByColumn) {
  auto* list = MakeList<UGridListView>({700, 450}, {200, 200}, Layout::Horizontal);
  list->spacing = {10, 10};
  list->SetDataCount(15);
  // Two cells and their gap take 410 of the 450 height. 15 cells in columns of two make 8 columns,
  // the last one half full, so the content is 1670 wide and its left edge lies at -835.
  EXPECT_EQ(list->numPerColumn, 2);
  ExpectNearContent(list, {8 * 200 + 7 * 10, 450});
  // Cell 3: column 1, second cell of it.
  uitest::ExpectNear(list->GetItemAnchorPos(3), {100 - 835 + 210, 225 - 100 - 210});
  Frame();
  ScrollTo({-430, 0});
  // A column step is 210, and 430 / 210 rounds down to 2 columns of 2 cells each.
  EXPECT_EQ(list->GetStartIndex(), 4);  // two columns scrolled past
}

TEST_F(ListViewTest, AGridTooSmallForOneCellSaysSoAndShowsNothing) {
  // The capture opens before the list is made, so the message is caught whichever call writes it.
  base::ScopedLogCapture log;
  auto* list = MakeList<UGridListView>({200, 400}, {300, 100});
  list->SetDataCount(5);
  EXPECT_TRUE(log.Contains("ScrollRect size is too small to contain even one item"));
  EXPECT_EQ(list->numPerRow, 0);
  EXPECT_TRUE(Shown(*list).empty());
}

TEST_F(ListViewTest, JumpsAndMovesAimAtTheItemAndClampTheirIndex) {
  auto* list = MakeList<USimpleListView>({600, 500}, {600, 100});
  list->SetDataCount(30);  // content 3000, scrolls 2500
  Frame();
  list->Jump2Index(10, false, 0);
  // The normalized position is 1 at the top and 0 at the end. Item 10 begins 1000 down of the 2500
  // that can scroll, which gives 0.6.
  EXPECT_NEAR(scrollRect->verticalNormalizedPosition(), 1 - 1000.0f / 2500, 1e-4);
  EXPECT_EQ(list->GetStartIndex(), 10);
  EXPECT_EQ(Shown(*list), Range(10, 15));

  list->Jump2Index(10, true, 0);  // centred: 1000 + 50 - 250
  EXPECT_NEAR(scrollRect->verticalNormalizedPosition(), 1 - 800.0f / 2500, 1e-4);

  // Above the count the move aims at index lstCount itself (clamped to the end here).
  list->Jump2Index(0, false, 0);
  // Index 30 would begin at 3000, beyond the 2500 that can scroll, so the result is held at 0. The
  // value is kept to check below that MoveByIndex(99) ends in the same place.
  const float aim = list->GetScrollViewNormalizedPositionOnlyOne(scrollRect, 30, false, false, 0);
  EXPECT_FLOAT_EQ(aim, 0);
  list->MoveByIndex(5, false, 0);
  // 20 frames of 0.02 s make 0.4 s, enough for the move to finish. Item 5 begins at 500, so the
  // target is 1 - 500 / 2500 = 0.8.
  Frames(20, 0.02);  // 0.25 s
  EXPECT_NEAR(scrollRect->verticalNormalizedPosition(), 0.8f, 1e-3);
  list->MoveByIndex(99, false, 0);
  Frames(20, 0.02);
  EXPECT_NEAR(scrollRect->verticalNormalizedPosition(), aim, 1e-3);
  // A full window from 25 would reach index 30, but the data ends at 29, so one of the six objects
  // stays free.
  EXPECT_EQ(Shown(*list), Range(25, 29));
}

TEST_F(ListViewTest, TargetPositionsWithoutAnythingToScrollAreZeroAndFaultsAreNamed) {
  auto* list = MakeList<USimpleListView>({600, 500}, {600, 100});
  list->SetDataCount(3);  // 300 in a view of 500
  EXPECT_FLOAT_EQ(list->GetScrollViewNormalizedPositionOnlyOne(scrollRect, 2, false, false, 0), 0);
  EXPECT_FLOAT_EQ(list->GetScrollViewNormalizedPositionOnlyOne(scrollRect, 2, true, true, 0), 0);

  base::ScopedLogCapture log;
  // From here on each step sets up a fault and looks for its own message. Having both axes on
  // gives 1, while a missing viewport gives 0.
  scrollRect->set_horizontal(true);
  EXPECT_FLOAT_EQ(list->GetScrollViewNormalizedPositionOnlyOne(scrollRect, 1, false, true, 0), 1);
  EXPECT_TRUE(log.Contains("vertical和horizontal只能勾选一个"));
  scrollRect->set_viewport(nullptr);
  EXPECT_FLOAT_EQ(list->GetScrollViewNormalizedPositionOnlyOne(scrollRect, 1, false, false, 0), 0);
  EXPECT_TRUE(log.Contains("ScrollView的Content或Viewport为空"));
  // The viewport goes back so that the next call fails on the empty content and not on the
  // viewport again.
  scrollRect->set_viewport(viewport);
  list->SetDataCount(0);
  // SetDataCount(0) leaves the item objects under the content, so they are moved to the canvas to
  // make it really childless.
  for (const auto& h : list->GetCellHandlerList())
    h->handlerObject()->transform()->SetParent(canvas->transform());
  list->GetScrollViewNormalizedPositionOnlyOne(scrollRect, 1, false, false, 0);
  EXPECT_TRUE(log.Contains("Content下面没有物体或不是RectTransform"));
}

TEST_F(ListViewTest, ATapOnAnItemReportsItsIndexAndATapBetweenItemsNothing) {
  canvas->gameObject()->AddComponent<engine::GraphicRaycaster>();
  GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
  auto* list = MakeList<USimpleListView>({600, 550}, {500, 80});
  list->spacing = {0, 20};
  list->alignment = Alignment::Mid;
  std::vector<int32_t> clicks;
  list->SetItemClickAction([&](int32_t i) { clicks.push_back(i); });
  // Had the null replaced the first action, the taps below would record nothing.
  list->SetItemClickAction(nullptr);  // ignored
  list->SetDataCount(50);
  Frame();
  ScrollTo({0, 200});  // items 2 .. from the top of the view
  // The view's top is at screen y 960 + 275; item 3 spans 100 .. 180 below it, 200 scrolled.
  auto tap = [&](float belowTop, float x = 540) {
    // Screen y grows upwards, so a distance below the view's top is subtracted. Down and up are
    // queued in separate frames to make a full click.
    const engine::Vector2 p{x, 960 + 275 - belowTop};
    engine::Input::QueuePointerDown(p);
    Frame();
    engine::Input::QueuePointerUp(p);
    Frame();
  };
  tap(140);
  EXPECT_EQ(clicks, std::vector<int32_t>{3});
  // 200 scrolled plus 190 is 390 in the content, between the end of item 3 at 380 and the start of
  // item 4 at 400. The next tap is at x 820, past the item's right edge at 790 but within the
  // view, which ends at 840.
  tap(190);             // in the gap between items 3 and 4
  tap(140, 540 + 280);  // beside the item, inside the view
  EXPECT_EQ(clicks, std::vector<int32_t>{3});
  tap(210);
  EXPECT_EQ(clicks, (std::vector<int32_t>{3, 4}));
}

TEST_F(ListViewTest, ForcedSiblingOrderFollowsTheData) {
  auto* list = MakeList<USimpleListView>({600, 300}, {600, 100});
  list->forceSiblingIndex = true;
  list->SetDataCount(20);
  Frame();
  ScrollTo({0, 250});  // 2 .. 5: items 0 and 1 were recycled for 4 and 5
  // Names are collected in child order, so the comparison checks the renaming of reused objects,
  // their order and that the content has no further children.
  std::vector<std::string> names;
  for (int i = 0; i < content->childCount(); ++i)
    names.push_back(content->GetChild(i)->gameObject()->name());
  EXPECT_EQ(names, (std::vector<std::string>{"Item 2", "Item 3", "Item 4", "Item 5"}));
}

TEST_F(ListViewTest, ResizingTheViewShowsMoreWithoutRenderingWhatIsShown) {
  auto* list = MakeList<USimpleListView>({600, 300}, {600, 100});
  list->ForceUpdateList({600, 700});  // before the first SetDataCount: nothing
  EXPECT_FALSE(list->initialized);
  EXPECT_EQ(list->scrollRectSize, Vector2(0, 0));
  list->SetDataCount(20);
  EXPECT_EQ(Shown(*list), Range(0, 3));
  rendered.clear();
  // The rect is resized first and the list is then told the same size. Eight objects are now
  // needed, and only the four added ones, 4 to 7, may render.
  scroll->rectTransform()->set_sizeDelta({600, 700});
  list->ForceUpdateList({600, 700});
  EXPECT_EQ(Shown(*list), Range(0, 7));
  EXPECT_EQ(rendered, Range(4, 7));
  EXPECT_EQ(list->lastStartInex, 0);
}

TEST_F(ListViewTest, ACopiedListKeepsItsItemsAndFollowsItsOwnScrollView) {
  auto* list = MakeList<USimpleListView>({600, 300}, {600, 100});
  list->SetDataCount(20);
  Frame();
  auto* copy = engine::Instantiate(list, canvas->transform());
  ASSERT_TRUE(copy);
  ASSERT_EQ(copy->GetCellHandlerList().size(), 4u);
  // The copy's references have to point into its own hierarchy; if they still led to the original,
  // scrolling one list would move the other.
  EXPECT_TRUE(copy->content.get()->IsChildOf(copy->transform()));
  for (const auto& h : copy->GetCellHandlerList())
    EXPECT_TRUE(h->handlerObject()->transform()->IsChildOf(copy->content.get()));
  std::vector<int32_t> copyRendered;
  // The action is set after the first four items were rendered, and setting it renders nothing by
  // itself, so only 4 and 5 are recorded.
  copy->SetCellRenderAction([&](RectTransform*, int32_t i) { copyRendered.push_back(i); });
  Frame();
  copy->content->set_anchoredPosition({0, 250});
  Frame();
  EXPECT_EQ(Shown(*copy), Range(2, 5));
  EXPECT_EQ(copyRendered, (std::vector<int32_t>{4, 5}));
  EXPECT_EQ(Shown(*list), Range(0, 3));
}

TEST_F(ListViewTest, ScrollRectProtectKeepsThePositionInRange) {
  MakeList<USimpleListView>({600, 300}, {600, 100})->SetDataCount(20);
  scroll->AddComponent<ScrollRectProtect>();
  Frame();
  content->set_anchoredPosition({0, -200});  // pulled past the top
  // 2000 of content in a view of 300 leaves 1700 to scroll, so 200 past the top is about 1.12.
  EXPECT_GT(scrollRect->verticalNormalizedPosition(), 1);
  Frame();
  EXPECT_NEAR(scrollRect->verticalNormalizedPosition(), 1, 1e-4);
}

}  // namespace
}  // namespace presentationtest
