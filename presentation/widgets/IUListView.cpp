// Sections: life, data and redraw, positions and scrolling, clicks and drags.
#include "presentation/widgets/IUListView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "framework/logging/Log.h"
#include "presentation/tweens/GlideHelper.h"

namespace TesselFramework {

using engine::RectTransform;
using engine::ScrollRect;
using engine::Vector2;

// --- life ------------------------------------------------------------------------------------

IUListView::IUListView(const IUListView& other)
    : engine::UIBehaviour(other),
      itemFormlet(other.itemFormlet),
      layout(other.layout),
      center(other.center),
      forceSiblingIndex(other.forceSiblingIndex),
      padding(other.padding),
      spacing(other.spacing),
      moveTime(other.moveTime),
      m_ScrollRect(other.m_ScrollRect),
      content(other.content),
      viewPort(other.viewPort),
      initialized(other.initialized),
      scrollRectSize(other.scrollRectSize),
      lastStartInex(other.lastStartInex),
      lstCount(other.lstCount),
      leftTopCorner(other.leftTopCorner),
      leftTopCornerInit(other.leftTopCornerInit),
      m_PreDataIndexMin(other.m_PreDataIndexMin),
      m_PreDataIndexMax(other.m_PreDataIndexMax),
      m_IsAutoAdjustPosition(other.m_IsAutoAdjustPosition),
      m_CellPrecent(other.m_CellPrecent) {
  // The callbacks belong to whoever set them on the original; the copy's owner sets its own.
  for (const auto& h : other.m_CellHandlerList) {
    // Each handler has a single owner, so the copy builds new ones. They still point at the
    // original's items until OnCloned swaps them.
    auto copy = std::make_unique<CellHandler>(h->handlerObject());
    copy->set_dataIndex(h->dataIndex());
    m_CellHandlerList.push_back(std::move(copy));
  }
}

IUListView::~IUListView() = default;

void IUListView::OnCloned(const engine::CloneMap& map) {
  itemFormlet = map.Remap(itemFormlet);
  m_ScrollRect = map.Remap(m_ScrollRect);
  content = map.Remap(content);
  viewPort = map.Remap(viewPort);
  // The copied items take the places of the originals; an item outside the copied tree is not
  // the copy's to recycle.
  std::vector<std::unique_ptr<CellHandler>> handlers;
  for (const auto& h : m_CellHandlerList) {
    engine::GameObject* copy = map.Find(h->handlerObject());
    if (!copy) continue;
    auto moved = std::make_unique<CellHandler>(copy);
    moved->set_dataIndex(h->dataIndex());
    handlers.push_back(std::move(moved));
  }
  m_CellHandlerList = std::move(handlers);
  // The copy constructor does not take over m_ListenedScrollRect, so an initialized copy has to
  // subscribe for itself, and only after m_ScrollRect has been remapped. A copy that is not
  // initialized yet subscribes in Init.
  if (initialized) Listen();
}

void IUListView::OnDestroy() {
  StopListening();
}

void IUListView::Listen() {
  ScrollRect* sr = m_ScrollRect.get();
  // Already subscribed to this scroll rect: a second Init must not add the listener twice, or each
  // scroll event would be handled twice.
  if (m_ListenedScrollRect.get() == sr) return;
  StopListening();
  if (!sr) return;
  sr->onValueChanged().AddListener({this, &IUListView::OnValueChanged});
  m_ListenedScrollRect = sr;
}

void IUListView::StopListening() {
  // Unsubscribes from the scroll rect that was really listened to, as m_ScrollRect may have been
  // changed since.
  if (ScrollRect* old = m_ListenedScrollRect.get())
    old->onValueChanged().RemoveListener({this, &IUListView::OnValueChanged});
  m_ListenedScrollRect.reset();
}

void IUListView::Init() {
  if (!m_ScrollRect) m_ScrollRect = GetComponent<ScrollRect>();
  // Handlers from an earlier Init are forgotten, so the next redraw creates its items afresh.
  m_CellHandlerList.clear();
  Listen();
  ScrollRect* sr = m_ScrollRect.get();
  if (sr) {
    const bool vertical = layout == Layout::Vertical;
    // Only the layout's axis may scroll; GetScrollViewNormalizedPositionOnlyOne refuses a scroll
    // rect with both axes on.
    sr->set_horizontal(!vertical);
    sr->set_vertical(vertical);
  }
  if (RectTransform* c = content.get()) {
    // With pivot and anchors at the left top, position (0, 0) is the start of the list and the
    // content grows right and down. As the anchors coincide, the sizeDelta set in CalcContentSize
    // is the content's full size.
    c->set_pivot({0, 1});
    c->set_anchorMin({0, 1});
    c->set_anchorMax({0, 1});
    c->set_anchoredPosition({0, 0});
    engine::Vector3 local = c->localPosition();
    local.z = 0;
    c->set_localPosition(local);
    c->set_localScale({1, 1, 1});
    if (sr) sr->set_content(c);
  }
  const RectTransform* own = sr ? sr->gameObject()->rectTransform() : gameObject()->rectTransform();
  scrollRectSize = own ? own->rect().size() : Vector2();
  initialized = true;
}

// --- data and redraw -------------------------------------------------------------------------

void IUListView::SetDataCount(int32_t count) {
  if (!initialized) Init();
  // A list of one entry has no distance to scroll: 0 rather than a division by zero.
  m_CellPrecent = count == 1 ? 0.0f : 1.0f / static_cast<float>(count - 1);
  for (auto& h : m_CellHandlerList)
    h->set_dataIndex(-1);
  // A reversed range contains no index, so the next Redraw takes no entry as already shown and
  // renders every visible one, even into reused cells.
  m_PreDataIndexMin = std::numeric_limits<int32_t>::max();
  m_PreDataIndexMax = std::numeric_limits<int32_t>::min();
  // Differs from any start OnValueChanged accepts, so the next scroll event with a valid start
  // redraws.
  lastStartInex = -1;
  lstCount = count;
  CalcContentSize();
  RefreshListView();
}

void IUListView::ForceUpdateList(Vector2 rect) {
  if (!initialized) return;
  scrollRectSize = rect;
  CalcContentSize();
  const int32_t start = GetStartIndex();
  RefreshListView();
  // Records the start just drawn, so a scroll event that leaves the first entry unchanged does not
  // redraw it.
  lastStartInex = start;
}

void IUListView::CalcContentSize() {
  const Vector2 size = GetContentSize();
  AdjustViewportSize(size);
  if (RectTransform* c = content.get()) c->set_sizeDelta(size);
}

void IUListView::AdjustViewportSize(Vector2 /*contentSize*/) {}

void IUListView::RefreshListView() {
  Redraw(false, forceSiblingIndex);
}

void IUListView::ForceRefreshView() {
  // Calls the renderer for every visible entry but leaves cells on their entries, which suits data
  // that changed while the count did not. SetDataCount is the way to change the count.
  Redraw(true, false);
}

// Brings the cells in line with the visible window: frees those outside it, fills the missing
// entries, then updates order, activity and progress. With renderAll, cells that stay are rendered
// again too; otherwise they are left untouched.
void IUListView::Redraw(bool renderAll, bool reorder) {
  const int32_t s = GetStartIndex();
  const int32_t start = std::max(s, 0);
  // The window is cut at the end of the list: start 4 with room for 6 and 8 entries gives 4 cells,
  // 4 to 7. For a negative s the count can come out too large, which the loop's test against
  // lstCount catches.
  const int32_t count = std::min(GetMaxShowItemNum(), lstCount - s);
  const int32_t end = start + count;
  // Freed before the loop below, so that TakeFreeHandler can reuse these cells for entries coming
  // into view instead of creating more.
  for (auto& h : m_CellHandlerList) {
    if (h->dataIndex() < start || h->dataIndex() >= end) h->set_dataIndex(-1);
  }
  int32_t visited = 0;
  for (int32_t index = start; visited < count && index < lstCount; ++index, ++visited) {
    // Tested against the range of the previous redraw, which is why the new range is stored only
    // after this loop.
    const bool shownBefore = index >= m_PreDataIndexMin && index <= m_PreDataIndexMax;
    CellHandler* h = shownBefore ? GetItemHandler(index) : nullptr;
    if (h && !renderAll) continue;
    if (!h) {
      h = TakeFreeHandler();
      if (!h) continue;
      h->set_dataIndex(index);
      // A cell is placed only when it takes a new entry; one that stays keeps its position.
      h->UpdatePosition(GetItemAnchorPos(index));
    }
    if (m_CellRenderer) m_CellRenderer(h->root(), index);
  }
  if (reorder) {
    for (auto& h : m_CellHandlerList) {
      // Cells are reused in any order, so the sibling order is set from the entries: with start 4,
      // entry 6 becomes sibling 2. Free cells are passed over.
      if (h->dataIndex() >= 0 && h->root()) h->root()->SetSiblingIndex(h->dataIndex() - start);
    }
  }
  m_PreDataIndexMin = start;
  m_PreDataIndexMax = end - 1;
  // Left until the indices are final, so a cell freed and taken again in the same redraw is judged
  // by its new entry.
  for (auto& h : m_CellHandlerList)
    h->UpdateActivityState();
  // With 20 entries and room for 5 the divisor is 17, so start 0 reports 1/17 and start 15 reports
  // 16/17. A list shorter than the window would bring the divisor to 0 or below; it is held at 1,
  // which reports 1.
  const int32_t divisor = std::max(GetDataCount() - GetMaxShowItemNum() + 2, 1);
  OnProgress(std::clamp(static_cast<float>(start + 1) / static_cast<float>(divisor), 0.0f, 1.0f));
}

CellHandler* IUListView::TakeFreeHandler() {
  for (auto& h : m_CellHandlerList) {
    // A negative index marks a free cell. A new item is created only when none is free, so the
    // pool grows to the largest number of cells needed at once.
    if (h->dataIndex() < 0) return h.get();
  }
  RectTransform* parent = content.get();
  if (!itemFormlet || !parent) return nullptr;
  engine::GameObject* item = engine::Instantiate(itemFormlet.get(), parent, false);
  if (!item) return nullptr;
  m_CellHandlerList.push_back(std::make_unique<CellHandler>(item));
  return m_CellHandlerList.back().get();
}

void IUListView::OnValueChanged(Vector2 /*position*/) {
  const int32_t s = GetStartIndex();
  // Scrolling within the same first entry needs no redraw, as the cells move with the content. A
  // negative start, before the first entry, is ignored.
  if (s >= 0 && s != lastStartInex) {
    RefreshListView();
    lastStartInex = s;
  }
}

void IUListView::OnProgress(float progress) {
  if (m_ProgressAction) m_ProgressAction(progress);
}

RectTransform* IUListView::GetCellFromIndex(int32_t index) const {
  CellHandler* h = GetItemHandler(index);
  return h ? h->root() : nullptr;
}

CellHandler* IUListView::GetItemHandler(int32_t index) const {
  // Meant for indices from 0 up: -1 would match any free cell.
  for (const auto& h : m_CellHandlerList) {
    if (h->dataIndex() == index) return h.get();
  }
  return nullptr;
}

void IUListView::SetItemClickAction(std::function<void(int32_t)> action) {
  // An empty action is ignored, so the one set before stays in force.
  if (action) m_ClickAction = std::move(action);
}

Vector2 IUListView::contentRectSize() const {
  const RectTransform* c = content.get();
  return c ? c->rect().size() : Vector2();
}

Vector2 IUListView::contentAnchoredPosition() const {
  const RectTransform* c = content.get();
  return c ? c->anchoredPosition() : Vector2();
}

int32_t IUListView::TruncToInt(double value) {
  // Casting a value outside the int range is undefined, so those, NaN and the infinities give 0.
  // The lower bound is one below the smallest int because -2147483648.5 still truncates into
  // range.
  if (!std::isfinite(value) || value >= 2147483648.0 || value <= -2147483649.0) return 0;
  return static_cast<int32_t>(value);
}

// --- positions and scrolling -----------------------------------------------------------------

Vector2 IUListView::normalizedPosition() const {
  const ScrollRect* sr = m_ScrollRect.get();
  return sr ? sr->normalizedPosition() : Vector2();
}

void IUListView::set_normalizedPosition(Vector2 value) {
  if (ScrollRect* sr = m_ScrollRect.get()) sr->set_normalizedPosition(value);
}

float IUListView::ScrollCoordinate() const {
  const Vector2 p = normalizedPosition();
  return layout == Layout::Vertical ? p.y : p.x;
}

float IUListView::GetScrollViewNormalizedPositionOnlyOne(ScrollRect* scrollRect, int32_t index,
                                                         bool mid, bool inverse,
                                                         float pixelOffset) const {
  const float failed = inverse ? 1.0f : 0.0f;
  RectTransform* view = scrollRect ? scrollRect->viewport() : nullptr;
  RectTransform* c = scrollRect ? scrollRect->content() : nullptr;
  if (!view || !c) {
    Log::e("ScrollView的Content或Viewport为空");
    return failed;
  }
  // The first child's size stands for that of every entry, so at least one cell must exist before
  // a position can be worked out.
  const RectTransform* item = c->childCount() > 0 ? c->GetChild(0)->AsRect() : nullptr;
  if (!item) {
    Log::e("Content下面没有物体或不是RectTransform");
    return failed;
  }
  if (scrollRect->vertical() && scrollRect->horizontal()) {
    Log::e("vertical和horizontal只能勾选一个");
    return failed;
  }
  if (!scrollRect->vertical() && !scrollRect->horizontal()) return failed;

  const bool vertical = scrollRect->vertical();
  const float itemSize = vertical ? item->rect().height : item->rect().width;
  const float gap = vertical ? spacing.y : spacing.x;
  const float viewSize = vertical ? view->rect().height : view->rect().width;
  const float contentSize = vertical ? c->rect().height : c->rect().width;
  const float b = (itemSize + gap) * static_cast<float>(index);
  // The normalized position is a share of this distance, the part of the content that does not fit
  // into the view.
  const float d = contentSize - viewSize;
  // Nothing to scroll along the axis: any position shows the item.
  if (d <= 0) return 0;
  // Content 1000, view 400, items of 100 without gap and index 5 give b 500 and d 600. The plain
  // form puts the item's near edge at the view's start, t 0.83; mid centres it, (500 + 50 - 200) /
  // 600 = 0.58; inverse puts its near edge at the view's far end, 0.17. Without inverse a vertical
  // list then uses 1 - t.
  float t;
  if (mid) {
    t = (b + itemSize / 2 - viewSize / 2 + pixelOffset) / d;
  } else if (inverse) {
    t = (b - viewSize + pixelOffset) / d;
  } else {
    t = (b + pixelOffset) / d;
  }
  // Vertical positions count from the bottom, horizontal ones from the left.
  const float result = vertical != inverse ? 1 - t : t;
  // Entries near either end cannot reach the wanted place, so the list stops at its end.
  return std::clamp(result, 0.0f, 1.0f);
}

void IUListView::Jump2Index(int32_t index, bool mid, float offset) {
  ScrollRect* sr = m_ScrollRect.get();
  const float target = GetScrollViewNormalizedPositionOnlyOne(sr, index, mid, false, offset);
  if (sr) {
    if (layout == Layout::Vertical) {
      sr->set_verticalNormalizedPosition(target);
    } else {
      sr->set_horizontalNormalizedPosition(target);
    }
  }
  // Draws at once instead of waiting for a scroll event, so the cells already match the new
  // position when the call returns.
  RefreshListView();
}

void IUListView::MoveByIndex(int32_t index, bool mid, float offset) {
  // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
  index = std::clamp(index, 0, std::max(lstCount, 0));
  Move2Target(
      GetScrollViewNormalizedPositionOnlyOne(m_ScrollRect.get(), index, mid, false, offset));
}

void IUListView::Move2Next() {
  // Steps from the current scroll position, not from an entry: with 5 entries a step is 0.25, so
  // 0.1 leads to 0.35. Move2Target stops it at the ends.
  Move2Target(ScrollCoordinate() + m_CellPrecent);
}

void IUListView::Move2Pre() {
  Move2Target(ScrollCoordinate() - m_CellPrecent);
}

// Only starts the scroll over moveTime and, unlike Jump2Index, redraws nothing itself; that is
// left to OnValueChanged.
void IUListView::Move2Target(float percent) {
  percent = std::clamp(percent, 0.0f, 1.0f);
  ScrollRect* sr = m_ScrollRect.get();
  if (!sr) return;
  if (layout == Layout::Vertical) {
    GlideHelper::DoScrollVertical(sr, percent, moveTime);
  } else {
    GlideHelper::DoScrollHorizontal(sr, percent, moveTime);
  }
}

// --- clicks and drags ------------------------------------------------------------------------

void IUListView::OnPointerClick(engine::PointerEventData& eventData) {
  // The corner is kept as the click saw it, for whoever reads it.
  Vector2 corner;
  if (ScrollRect* sr = m_ScrollRect.get()) {
    engine::Vector3 corners[4];
    sr->gameObject()->rectTransform()->GetWorldCorners(corners);
    corner = corners[1].xy();
    const engine::Canvas* canvas = GetComponentInParent<engine::Canvas>();
    // An overlay canvas uses screen positions as world positions, so the corner needs projecting
    // only when a camera draws the canvas.
    if (canvas && canvas->worldCamera() &&
        canvas->renderMode() != engine::RenderMode::ScreenSpaceOverlay) {
      corner = canvas->WorldToScreen(corners[1]);
    }
  }
  leftTopCorner = corner;

  // The click in the content's own space, as an offset from its centre like item positions: the
  // same for every canvas scale and camera.
  RectTransform* c = content.get();
  if (!c) return;
  Vector2 local;
  if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
          c, eventData.position, eventData.pressEventCamera(), local)) {
    return;
  }
  // The content's pivot is its left top, so its centre is not the origin: in a content of 200 by
  // 1000 the centre is (100, -500), and a click at (100, -50) becomes (0, 450).
  const Vector2 q = local - c->rect().center();
  // The same window as in Redraw, so only entries that are shown can be clicked.
  const int32_t s = GetStartIndex();
  const int32_t start = std::max(s, 0);
  const int32_t n = std::min(GetMaxShowItemNum(), lstCount - s);
  for (int32_t i = 0; i < n; ++i) {
    const int32_t index = start + i;
    const Vector2 pos = GetItemAnchorPos(index);
    const Vector2 size = GetItemSize(index);
    // The edges count as inside, so on a border shared by two cells the lower index wins. A click
    // in the spacing between cells matches none and calls nothing.
    if (std::fabs(q.x - pos.x) <= size.x / 2 && std::fabs(q.y - pos.y) <= size.y / 2) {
      OnClick(index);
      return;
    }
  }
}

void IUListView::OnClick(int32_t index) {
  if (m_ClickAction) m_ClickAction(index);
}

void IUListView::OnBeginDrag(engine::PointerEventData& /*eventData*/) {
  m_AdjustTween.Kill();
}

void IUListView::OnEndDrag(engine::PointerEventData& /*eventData*/) {
  m_AdjustTween.Kill();
  if (m_IsAutoAdjustPosition) Move2Target(normalizedPosition().x);
}

}  // namespace TesselFramework
