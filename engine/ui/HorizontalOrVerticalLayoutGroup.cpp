/*
 * Lays children out in a line, with the same two routines serving rows and columns. CalcAlongAxis
 * adds up the children's minimum, preferred and flexible sizes and stores the totals;
 * SetChildrenAlongAxis reads those totals back to divide the real size. The totals of an axis must
 * therefore be calculated before its children are placed. In both, isVertical names the stacking
 * direction and axis the direction being handled.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutUtility.h"

namespace engine {

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  CalcAlongAxis(0, false);
}

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  CalcAlongAxis(0, true);
}

HorizontalOrVerticalLayoutGroup::AxisRules HorizontalOrVerticalLayoutGroup::RulesFor(
    int axis) const {
  return {.axis = axis,
          .controlSize = axis == 0 ? childControlWidth_ : childControlHeight_,
          .useScale = axis == 0 ? childScaleWidth_ : childScaleHeight_,
          .forceExpand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_};
}

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::GetChildSizes(
    RectTransform* child, const AxisRules& rules) const {
  ChildSizes sizes{};
  // A child the group does not size counts with its present size as both minimum and preferred,
  // and does not stretch by itself.
  if (!rules.controlSize) {
    sizes.min = rules.axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
    sizes.preferred = sizes.min;
    sizes.flexible = 0;
  } else {
    sizes.min = LayoutUtility::GetMinSize(child, rules.axis);
    sizes.preferred = LayoutUtility::GetPreferredSize(child, rules.axis);
    sizes.flexible = LayoutUtility::GetFlexibleSize(child, rules.axis);
  }
  // Applies to children the group does not size as well: their slot grows, and they are aligned
  // inside it.
  if (rules.forceExpand) sizes.flexible = std::max(sizes.flexible, 1.0f);
  return sizes;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
  float combinedPadding =
      static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
  const AxisRules rules = RulesFor(axis);
  float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
  // True when the axis runs across the stacking direction: a column (isVertical) gives true for
  // axis 0 and false for axis 1.
  bool alongOtherAxis = isVertical ^ (axis == 1);
  const auto& children = rectChildren();
  for (RectTransform* child : children) {
    auto [min, preferred, flexible] = GetChildSizes(child, rules);
    if (rules.useScale) {
      float s = axis == 0 ? child->localScale().x : child->localScale().y;
      min *= s;
      preferred *= s;
      flexible *= s;
    }
    // Across the line the largest child decides; along it the sizes add up. Children with minimums
    // 50 and 80, spacing 5 and padding 10 need 90 across and 145 along.
    if (alongOtherAxis) {
      totalMin = std::max(min + combinedPadding, totalMin);
      totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
      totalFlexible = std::max(flexible, totalFlexible);
    } else {
      totalMin += min + spacing_;
      totalPreferred += preferred + spacing_;
      totalFlexible += flexible;
    }
  }
  // The loop added a spacing after the last child too; without children there is none to take
  // back.
  if (!alongOtherAxis && !children.empty()) {
    totalMin -= spacing_;
    totalPreferred -= spacing_;
  }
  // Keeps the span from minimum to preferred from being negative, since SetChildrenAlongAxis
  // divides by it.
  totalPreferred = std::max(totalMin, totalPreferred);
  SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  Rect r = rt->rect();
  float size = axis == 0 ? r.width : r.height;
  const AxisRules rules = RulesFor(axis);
  float alignment = GetAlignmentOnAxis(axis);
  bool alongOtherAxis = isVertical ^ (axis == 1);
  const auto& children = rectChildren();
  int count = static_cast<int>(children.size());
  // Reversing only changes which child gets slot i; positions still advance from the left or top.
  auto childAt = [&](int i) {
    return children[static_cast<size_t>(reverseArrangement_ ? count - 1 - i : i)];
  };
  auto scaleOf = [&](RectTransform* c) {
    return rules.useScale ? (axis == 0 ? c->localScale().x : c->localScale().y) : 1.0f;
  };
  if (alongOtherAxis) {
    float inner =
        size - static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    for (int i = 0; i < count; ++i) {
      RectTransform* child = childAt(i);
      auto [min, preferred, flexible] = GetChildSizes(child, rules);
      float scale = scaleOf(child);
      // With an inner size of 100, a child of minimum 20 and preferred 60 gets 60, or the full 100
      // if it is flexible. When the inner size is below the minimum, the minimum wins and the
      // child overflows.
      float required = std::clamp(inner, min, std::max(min, flexible > 0 ? size : preferred));
      float start = GetStartOffset(axis, required * scale);
      if (rules.controlSize) {
        SetChildAlongAxisWithScale(child, axis, start, required, scale);
      } else {
        float own = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
        // Aligns the child within its slot: a slot of 100, a child of 40 and alignment 0.5 shift
        // it by 30.
        SetChildPositionAlongAxisWithScale(child, axis, start + (required - own) * alignment,
                                           scale);
      }
    }
    return;
  }
  float pos = static_cast<float>(axis == 0 ? padding_.left : padding_.top);
  float itemFlexibleMultiplier = 0;
  float surplus = size - GetTotalPreferredSize(axis);
  if (surplus > 0) {
    // Nobody takes the surplus, so the children are aligned as one block; the padding is removed
    // because the offset is asked for the content alone.
    if (GetTotalFlexibleSize(axis) == 0) {
      pos = GetStartOffset(
          axis, GetTotalPreferredSize(axis) -
                    static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical()));
    } else if (GetTotalFlexibleSize(axis) > 0) {
      // Surplus per unit of flexible size: 60 left over for children with 1 and 2 gives 20 per
      // unit, so they grow by 20 and 40.
      itemFlexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
  }
  float minMaxLerp = 0;
  // How far every child moves from minimum to preferred: totals of 100 and 200 in a size of 150
  // give 0.5. Equal totals are left out, as they would divide by zero.
  if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis)) {
    minMaxLerp = std::clamp(
        (size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)),
        0.0f, 1.0f);
  }
  for (int i = 0; i < count; ++i) {
    RectTransform* child = childAt(i);
    auto [min, preferred, flexible] = GetChildSizes(child, rules);
    float scale = scaleOf(child);
    float childSize = min + (preferred - min) * minMaxLerp + flexible * itemFlexibleMultiplier;
    if (rules.controlSize) {
      SetChildAlongAxisWithScale(child, axis, pos, childSize, scale);
    } else {
      float own = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
      SetChildPositionAlongAxisWithScale(child, axis, pos + (childSize - own) * alignment, scale);
    }
    // The next slot starts after the scaled size, while the size given to the child is unscaled.
    pos += childSize * scale + spacing_;
  }
}

}  // namespace engine
