#pragma once
// HorizontalOrVerticalLayoutGroup: places children in a row or a column with spacing.
//
// With childControlWidth / childControlHeight the group sets the children's sizes from their
// layout sizes: the minimum when space is short, growing towards the preferred size, then
// sharing what is left by their flexible sizes (childForceExpand counts every child as at least
// 1 flexible). Without control the children keep their sizes and are only placed. Across the
// group's axis each child takes the group's inner size (or its preferred size) and is aligned
// by childAlignment.
#include <string_view>

#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing() const { return spacing_; }
  void set_spacing(float value) { spacing_ = value; }
  bool childForceExpandWidth() const { return childForceExpandWidth_; }
  void set_childForceExpandWidth(bool value) { childForceExpandWidth_ = value; }
  bool childForceExpandHeight() const { return childForceExpandHeight_; }
  void set_childForceExpandHeight(bool value) { childForceExpandHeight_ = value; }
  bool childControlWidth() const { return childControlWidth_; }
  void set_childControlWidth(bool value) { childControlWidth_ = value; }
  bool childControlHeight() const { return childControlHeight_; }
  void set_childControlHeight(bool value) { childControlHeight_ = value; }
  bool childScaleWidth() const { return childScaleWidth_; }
  void set_childScaleWidth(bool value) { childScaleWidth_ = value; }
  bool childScaleHeight() const { return childScaleHeight_; }
  void set_childScaleHeight(bool value) { childScaleHeight_ = value; }
  bool reverseArrangement() const { return reverseArrangement_; }
  void set_reverseArrangement(bool value) { reverseArrangement_ = value; }

 protected:
  HorizontalOrVerticalLayoutGroup() = default;
  HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup& other) = default;

  void CalcAlongAxis(int axis, bool isVertical);
  void SetChildrenAlongAxis(int axis, bool isVertical);

 private:
  // The group's settings for one axis (0 horizontal, 1 vertical).
  struct AxisRules {
    int axis;
    bool controlSize;  // the group sets its children's sizes
    bool useScale;     // children's scale counts in their sizes
    bool forceExpand;  // children take a share of the free space
  };
  struct ChildSizes {
    float min, preferred, flexible;
  };
  AxisRules RulesFor(int axis) const;
  ChildSizes GetChildSizes(RectTransform* child, const AxisRules& rules) const;

  float spacing_ = 0;
  bool childForceExpandWidth_ = true;
  bool childForceExpandHeight_ = true;
  bool childControlWidth_ = true;
  bool childControlHeight_ = true;
  bool childScaleWidth_ = false;
  bool childScaleHeight_ = false;
  bool reverseArrangement_ = false;
};

class HorizontalLayoutGroup
    : public Cloneable<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
 public:
  static constexpr std::string_view kComponentName = "HorizontalLayoutGroup";

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

class VerticalLayoutGroup : public Cloneable<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
 public:
  static constexpr std::string_view kComponentName = "VerticalLayoutGroup";

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

}  // namespace engine
