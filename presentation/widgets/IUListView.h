#pragma once
// IUListView: a long list inside a scroll view, shown through as many recycled item objects as
// fit in the view plus a margin. The list knows only how many entries it has; its owner fills an
// item for an index in the render callback. USimpleListView (one column or one row) and
// UGridListView (rows or columns of cells) give the geometry.
//
//   list->SetCellRenderAction([this](RectTransform* root, int32_t i) { Fill(root, i); });
//   list->SetDataCount(rows.size());         // the first call initialises the list
//   list->Jump2Index(current, true, 0);      // or MoveByIndex for an animated scroll
//   list->SetItemClickAction([this](int32_t i) { Open(i); });
//
// Set-up (template): the component sits on the scroll view's object (m_ScrollRect defaults to
// the ScrollRect there); itemFormlet is the item template, which carries an IUListItemView for
// its size; content and viewPort are the scroll view's. Init puts the content's pivot and
// anchors at its top-left corner; items are centred on their positions, which are offsets from
// the content's centre (x right, y up).
//
// Recycling: an item object is made from itemFormlet under the content only when no free one is
// left, and never destroyed by the list; a free item is inactive. A redraw frees the items whose
// index left the range and renders only the indices that were not shown before, so scrolling
// within one start index renders nothing. SetDataCount frees everything and renders the whole
// range again; ForceUpdateList redraws for a new view size, rendering only the new indices.
//
// Progress after each redraw: (start + 1) / max(count - shown + 2, 1), clamped to [0, 1].
//
// Sections: enumerations, the component, names of the enumerations.
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "base/EnumNames.h"
#include "engine/MathTypes.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UIBehaviour.h"
#include "presentation/widgets/CellHandler.h"

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace TesselFramework {

class IUListView : public engine::UIBehaviour,
                   public engine::IPointerClickHandler,
                   public engine::IBeginDragHandler,
                   public engine::IEndDragHandler {
 public:
  enum class Layout : int32_t { Vertical = 0, Horizontal = 1 };
  enum class Alignment : int32_t { Left = 0, Mid = 1, Right = 2, Top = 3, Bottom = 4 };

  ~IUListView() override;

  // --- set on the template
  engine::Ref<engine::GameObject> itemFormlet;
  Layout layout = Layout::Vertical;
  bool center = false;             // grid only: centre the columns of a vertical grid
  bool forceSiblingIndex = false;  // item objects follow the data order among their siblings
  engine::Vector2 padding;         // offset of the first item
  engine::Vector2 spacing;         // gap between items
  float moveTime = 0.25f;          // seconds of an animated scroll
  engine::Ref<engine::ScrollRect> m_ScrollRect;
  engine::Ref<engine::RectTransform> content;
  engine::Ref<engine::RectTransform> viewPort;

  // --- state
  bool initialized = false;
  engine::Vector2 scrollRectSize;  // the scroll view's size, from Init or ForceUpdateList
  int32_t lastStartInex = -1;      // start index of the last redraw made by scrolling
  int32_t lstCount = 0;
  engine::Vector2 leftTopCorner;  // the scroll view's top-left corner at the last click
  bool leftTopCornerInit = false;

  // --- operations
  void SetCellRenderAction(CellRenderAction action) { m_CellRenderer = std::move(action); }
  void SetDataCount(int32_t count);
  // After the scroll view was resized to rect (its new size); nothing before the first
  // SetDataCount.
  void ForceUpdateList(engine::Vector2 rect);
  // At once: item index at the start of the view (centred with mid), moved by offset units.
  void Jump2Index(int32_t index, bool mid, float offset);
  // The same target, index clamped to 0 .. lstCount, reached by an animated scroll.
  void MoveByIndex(int32_t index, bool mid, float offset);
  void Move2Next();
  void Move2Pre();
  // Animated scroll of the scrolling coordinate to percent (clamped to [0, 1]) over moveTime.
  void Move2Target(float percent);
  engine::RectTransform* GetCellFromIndex(int32_t index) const;
  CellHandler* GetItemHandler(int32_t index) const;
  const std::vector<std::unique_ptr<CellHandler>>& GetCellHandlerList() const {
    return m_CellHandlerList;
  }
  // A null action is ignored.
  void SetItemClickAction(std::function<void(int32_t)> action);
  // A null action clears it.
  void SetProgressAction(std::function<void(float)> action) {
    m_ProgressAction = std::move(action);
  }
  engine::Vector2 normalizedPosition() const;
  void set_normalizedPosition(engine::Vector2 value);
  bool autoAdjustPosition() const { return m_IsAutoAdjustPosition; }
  void set_autoAdjustPosition(bool value) { m_IsAutoAdjustPosition = value; }
  float cellPrecent() const { return m_CellPrecent; }

  // Redraws the range of the current scroll position (see the file comment).
  void RefreshListView();
  // The same, rendering every shown index again.
  void ForceRefreshView();
  // The scroll view moved: redraws when the start index changed.
  void OnValueChanged(engine::Vector2 position);

  // The normalised scroll position that puts item index at the start of the view (centred with
  // mid), the first child of the content giving the item size. Logs and gives 0 (1 with inverse)
  // without a viewport, content or first item, or with both or neither direction on; gives 0
  // when the content is not larger than the viewport along the scroll axis.
  float GetScrollViewNormalizedPositionOnlyOne(engine::ScrollRect* scrollRect, int32_t index,
                                               bool mid, bool inverse, float pixelOffset) const;

  // --- the geometry of each kind
  // How many items are shown at most at once.
  virtual int32_t GetMaxShowItemNum() const = 0;
  virtual engine::Vector2 GetContentSize() const = 0;
  // Item index's centre as an offset from the content's centre.
  virtual engine::Vector2 GetItemAnchorPos(int32_t index) const = 0;
  // The first index shown at the content's current position.
  virtual int32_t GetStartIndex() const = 0;
  virtual void HideNonUsableItems() = 0;
  virtual engine::Vector2 GetItemSize(int32_t index) const = 0;

  // --- the toolkit's callbacks
  void OnPointerClick(engine::PointerEventData& eventData) override;
  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;
  void OnCloned(const engine::CloneMap& map) override;

 protected:
  IUListView() = default;
  IUListView(const IUListView& other);

  virtual void Init();
  virtual void AdjustViewportSize(engine::Vector2 contentSize);
  virtual void OnClick(int32_t index);
  virtual void OnProgress(float progress);
  virtual int32_t GetDataCount() const { return lstCount; }

  void OnDestroy() override;

  // The content's size from the geometry, and the viewport's for it.
  void CalcContentSize();
  // Width and height of the content rectangle (W and H of the geometry).
  engine::Vector2 contentRectSize() const;
  engine::Vector2 contentAnchoredPosition() const;
  // Truncation towards zero; 0 for values no int holds (the quotient of a zero item size).
  static int32_t TruncToInt(double value);

  std::vector<std::unique_ptr<CellHandler>> m_CellHandlerList;
  CellRenderAction m_CellRenderer;
  int32_t m_PreDataIndexMin = INT32_MAX;
  int32_t m_PreDataIndexMax = INT32_MIN;
  engine::Tween m_AdjustTween;
  bool m_IsAutoAdjustPosition = false;
  float m_CellPrecent = 0;
  std::function<void(int32_t)> m_ClickAction;
  std::function<void(float)> m_ProgressAction;

 private:
  void Redraw(bool renderAll, bool reorder);
  CellHandler* TakeFreeHandler();
  void Listen();
  void StopListening();
  float ScrollCoordinate() const;

  engine::Ref<engine::ScrollRect> m_ListenedScrollRect;
};

constexpr auto EnumNames(IUListView::Layout) {
  using enum IUListView::Layout;
  return base::EnumTable<IUListView::Layout>({{Vertical, "Vertical"}, {Horizontal, "Horizontal"}});
}

constexpr auto EnumNames(IUListView::Alignment) {
  using enum IUListView::Alignment;
  return base::EnumTable<IUListView::Alignment>(
      {{Left, "Left"}, {Mid, "Mid"}, {Right, "Right"}, {Top, "Top"}, {Bottom, "Bottom"}});
}

}  // namespace TesselFramework
