#pragma once
// LayoutGroup: the base of the groups that place their children (horizontal, vertical, grid).
//
// The children it places are its active children with a RectTransform that do not ignore
// layout. It reports its own minimum, preferred and flexible sizes (from its children, plus
// padding) so groups nest and size fitters can size it. Placing a child anchors it to the
// group's top-left corner.
#include <vector>

#include "engine/RectTransform.h"
#include "engine/ui/LayoutElementInterfaces.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextGenerator.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutGroup {
 public:
  ~LayoutGroup() override;

  RectOffset padding() const { return padding_; }
  void set_padding(RectOffset value) { padding_ = value; }
  TextAnchor childAlignment() const { return childAlignment_; }
  void set_childAlignment(TextAnchor value) { childAlignment_ = value; }

  // --- ILayoutElement: collects the children; subclasses add the sizes.
  void CalculateLayoutInputHorizontal() override;
  float minWidth() const override { return totalMin_[0]; }
  float preferredWidth() const override { return totalPreferred_[0]; }
  float flexibleWidth() const override { return totalFlexible_[0]; }
  float minHeight() const override { return totalMin_[1]; }
  float preferredHeight() const override { return totalPreferred_[1]; }
  float flexibleHeight() const override { return totalFlexible_[1]; }
  int layoutPriority() const override { return 0; }

  RectTransform* rectTransform() const;
  const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }

 protected:
  LayoutGroup();
  LayoutGroup(const LayoutGroup& other);

  float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
  float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
  float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
  // Where content of requiredSpaceWithoutPadding starts along axis, by the alignment.
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  // 0, 0.5 or 1 along axis (x: left to right; y: top to bottom).
  float GetAlignmentOnAxis(int axis) const;
  void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
  // Puts a child at pos from the top-left along axis, with a size (or keeping its own).
  static void SetChildAlongAxis(RectTransform* rect, int axis, float pos);
  static void SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size);
  static void SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos, float size,
                                         float scaleFactor);
  static void SetChildPositionAlongAxisWithScale(RectTransform* rect, int axis, float pos,
                                                 float scaleFactor);

  RectOffset padding_;
  TextAnchor childAlignment_ = TextAnchor::UpperLeft;

 private:
  std::vector<RectTransform*> rectChildren_;
  float totalMin_[2] = {0, 0};
  float totalPreferred_[2] = {0, 0};
  float totalFlexible_[2] = {0, 0};
};

}  // namespace engine
