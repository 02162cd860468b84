/*
 * Supplies what concrete layout groups share: the list of children to place, the size totals per
 * axis, and the arithmetic that turns a top-left offset into anchors, size and anchored position.
 * The horizontal input pass fills the child list, and the later passes read it, so that pass must
 * come first. Construction and destruction keep the group listed with LayoutRebuilder.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {
namespace {

// With both anchors on one point, sizeDelta is the size itself, so the callers do this before they
// write or read it.
void SetAnchorsTopLeft(RectTransform* rect) {
  if (rect->anchorMin() != Vector2(0, 1)) rect->set_anchorMin({0, 1});
  if (rect->anchorMax() != Vector2(0, 1)) rect->set_anchorMax({0, 1});
}

// The reference points into the local copy, so the other axis is written back unchanged. An equal
// value writes nothing.
void SetSizeDeltaAxis(RectTransform* rect, int axis, float value) {
  Vector2 s = rect->sizeDelta();
  float& a = axis == 0 ? s.x : s.y;
  if (a == value) return;
  a = value;
  rect->set_sizeDelta(s);
}

void SetAnchoredAxis(RectTransform* rect, int axis, float value) {
  Vector2 p = rect->anchoredPosition();
  float& a = axis == 0 ? p.x : p.y;
  if (a == value) return;
  a = value;
  rect->set_anchoredPosition(p);
}

}  // namespace

LayoutGroup::LayoutGroup() {
  LayoutRebuilder::RegisterController(this);
}

LayoutGroup::LayoutGroup(const LayoutGroup& other)
    : UIBehaviour(other),
      ILayoutElement(other),
      ILayoutGroup(other),
      padding_(other.padding_),
      childAlignment_(other.childAlignment_) {
  // The copy needs its own entry; its child list and totals start empty until its first layout
  // pass.
  LayoutRebuilder::RegisterController(this);
}

LayoutGroup::~LayoutGroup() {
  LayoutRebuilder::UnregisterController(this);
}

RectTransform* LayoutGroup::rectTransform() const {
  return gameObject() ? gameObject()->rectTransform() : nullptr;
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
  rectChildren_.clear();
  if (!gameObject()) return;
  for (const auto& child : gameObject()->children()) {
    if (!child->activeInHierarchy()) continue;
    RectTransform* rt = child->rectTransform();
    if (!rt) continue;
    bool ignore = false;
    for (const auto& c : child->components()) {
      const ILayoutIgnorer* ignorer = AsLayoutIgnorer(c.get());
      if (!ignorer) continue;
      // A component that is neither a UIBehaviour nor a Behaviour has no enabled state, so its
      // ignoreLayout counts as it is.
      auto* b = c->AsUIBehaviour() ? c->AsUIBehaviour() : dynamic_cast<const Behaviour*>(c.get());
      if ((!b || b->isActiveAndEnabled()) && ignorer->ignoreLayout()) {
        ignore = true;
        break;
      }
    }
    if (!ignore) rectChildren_.push_back(rt);
  }
}

// Reads the alignment as a 3 by 3 grid stored row by row: value 5 gives column 2, so 1 on x, and
// row 1, so 0.5 on y.
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  int a = static_cast<int>(childAlignment_);
  return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  float required = requiredSpaceWithoutPadding +
                   static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
  Rect r = rectTransform()->rect();
  float available = axis == 0 ? r.width : r.height;
  // Width 200, padding 10 on both sides and content 100 leave 80; centred, the content starts at
  // 10 + 40 = 50. Content that is too large makes this negative, and centred or far-edge content
  // then starts before the padding.
  float surplus = available - required;
  return static_cast<float>(axis == 0 ? padding_.left : padding_.top) +
         surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible,
                                        int axis) {
  totalMin_[axis] = totalMin;
  totalPreferred_[axis] = totalPreferred;
  totalFlexible_[axis] = totalFlexible;
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos) {
  SetChildPositionAlongAxisWithScale(rect, axis, pos, 1);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size) {
  SetChildAlongAxisWithScale(rect, axis, pos, size, 1);
}

void LayoutGroup::SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos, float size,
                                             float scaleFactor) {
  if (!rect) return;
  SetAnchorsTopLeft(rect);
  SetSizeDeltaAxis(rect, axis, size);
  float pivot = axis == 0 ? rect->pivot().x : rect->pivot().y;
  // The anchored position locates the pivot, and y grows upwards. With pos 10, size 100, pivot 0.5
  // and scale 1, x becomes 60 and y becomes -60. The scale changes only the pivot offset, not the
  // stored size.
  SetAnchoredAxis(
      rect, axis,
      axis == 0 ? pos + size * pivot * scaleFactor : -pos - size * (1 - pivot) * scaleFactor);
}

void LayoutGroup::SetChildPositionAlongAxisWithScale(RectTransform* rect, int axis, float pos,
                                                     float scaleFactor) {
  if (!rect) return;
  SetAnchorsTopLeft(rect);
  float size = axis == 0 ? rect->sizeDelta().x : rect->sizeDelta().y;
  float pivot = axis == 0 ? rect->pivot().x : rect->pivot().y;
  SetAnchoredAxis(
      rect, axis,
      axis == 0 ? pos + size * pivot * scaleFactor : -pos - size * (1 - pivot) * scaleFactor);
}

}  // namespace engine
