#pragma once
// USimpleListView: a list of one column (Vertical) or one row (Horizontal) of items of one size,
// the size of the item template's IUListItemView. See IUListView.h for the life of a list.
//
// Geometry (n items, W x H the content's size):
//   Vertical    content (view width, n item heights + (n - 1) gaps + 2 paddings); item i at
//               y = H/2 - height/2 - padding.y - i (height + gap.y), x = padding.x + alignment
//               (Left against the left edge, Right against the right edge, otherwise centred).
//   Horizontal  the same along x; Bottom puts items against the upper edge and Top against the
//               lower one (the names are the template's, kept as they are).
//   Shown at once: ceil(view / (item + gap)) + 1. Start: the items scrolled past the padding,
//   0 outside 0 .. n - 1.
// With Mid alignment a list shorter than the view shrinks the viewport to the content and
// centres it.
#include <string_view>
#include <vector>

#include "presentation/widgets/IUListView.h"

namespace TesselFramework {

class USimpleListView : public engine::Cloneable<USimpleListView, IUListView> {
 public:
  static constexpr std::string_view kComponentName = "USimpleListView";

  Alignment alignment = Alignment::Left;
  // Objects HideNonUsableItems hides; the list operations never read them.
  std::vector<engine::Ref<engine::GameObject>> lstItems;
  engine::Vector2 itemSize;  // from the item template at Init

  int32_t GetMaxShowItemNum() const override;
  engine::Vector2 GetContentSize() const override;
  engine::Vector2 GetItemAnchorPos(int32_t index) const override;
  int32_t GetStartIndex() const override;
  void HideNonUsableItems() override;
  engine::Vector2 GetItemSize(int32_t index) const override;
  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Init() override;
  void AdjustViewportSize(engine::Vector2 contentSize) override;
};

}  // namespace TesselFramework
