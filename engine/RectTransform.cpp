/*
 * Places a rectangle from anchors, given as fractions of the parent's rectangle, plus a pivot, an
 * offset and a size difference. The property setters change these inputs and call MarkDirty. The
 * next rect() then refreshes the cached rectangle, from which the corner methods work.
 */
#include "engine/RectTransform.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace engine {

// From another RectTransform the layout inputs are copied, not the resulting position, so under a
// different parent the rectangle is worked out anew.
void RectTransform::CopyPlacementFrom(const Transform& other) {
  if (const RectTransform* r = other.AsRect()) {
    anchorMin_ = r->anchorMin_;
    anchorMax_ = r->anchorMax_;
    pivot_ = r->pivot_;
    anchoredPosition_ = r->anchoredPosition_;
    sizeDelta_ = r->sizeDelta_;
    localZ_ = r->localZ_;
    CopyRotationScale(other);
    return;
  }
  Transform::CopyPlacementFrom(other);
}

Rect RectTransform::ParentRect() const {
  Transform* p = parent();
  const RectTransform* pr = p ? p->AsRect() : nullptr;
  return pr ? pr->rect() : Rect();
}

Vector2 RectTransform::AnchorReference(const Rect& parentRect) const {
  Vector2 anchor = {anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
                    anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
  return parentRect.position() + Vector2::Scale(parentRect.size(), anchor);
}

Vector3 RectTransform::GetLocalPosition() const {
  Vector2 p = AnchorReference(ParentRect()) + anchoredPosition_;
  return {p.x, p.y, localZ_};
}

void RectTransform::SetLocalPosition(Vector3 value) {
  anchoredPosition_ = value.xy() - AnchorReference(ParentRect());
  localZ_ = value.z;
}

Rect RectTransform::rect() const {
  if (dirty()) localToWorldMatrix();  // refreshes rect_
  return rect_;
}

// The pivot is the origin of the result. Parent width 200, anchors 0 to 0.5 and sizeDelta_ 20 give
// width 120; with pivot 0.5, x runs from -60 to 60.
Rect RectTransform::ComputeRect() const {
  Vector2 parentSize = ParentRect().size();
  Vector2 size = Vector2::Scale(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::RefreshCache() const {
  rect_ = ComputeRect();
}

void RectTransform::set_anchorMin(Vector2 value) {
  anchorMin_ = value;
  MarkDirty();
}

void RectTransform::set_anchorMax(Vector2 value) {
  anchorMax_ = value;
  MarkDirty();
}

void RectTransform::set_pivot(Vector2 value) {
  pivot_ = value;
  MarkDirty();
}

void RectTransform::set_anchoredPosition(Vector2 value) {
  anchoredPosition_ = value;
  MarkDirty();
}

void RectTransform::set_sizeDelta(Vector2 value) {
  sizeDelta_ = value;
  MarkDirty();
}

Vector2 RectTransform::offsetMin() const {
  return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::offsetMax() const {
  return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

// Moves the lower corner and leaves offsetMax as it was. With size 100, pivot 0.5 and position 0,
// going from -50 to -30 gives size 80 and position 10, so offsetMax is still 50.
void RectTransform::set_offsetMin(Vector2 value) {
  Vector2 offset = value - offsetMin();
  sizeDelta_ -= offset;
  anchoredPosition_ += Vector2::Scale(offset, Vector2::one() - pivot_);
  MarkDirty();
}

void RectTransform::set_offsetMax(Vector2 value) {
  Vector2 offset = value - offsetMax();
  sizeDelta_ += offset;
  anchoredPosition_ += Vector2::Scale(offset, pivot_);
  MarkDirty();
}

// Solves ComputeRect's size for sizeDelta_ using the parent's present size; with stretched
// anchors, a later change of the parent changes the size too.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  Vector2 parentSize = ParentRect().size();
  if (axis == Axis::Horizontal) {
    sizeDelta_.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
  } else {
    sizeDelta_.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
  }
  MarkDirty();
}

// Both anchors go to the chosen edge, so the size stops following the parent. Right edge, inset
// 10, size 100 and pivot 0.5 give position -60, which puts the right side 10 inside the edge.
void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  bool end = edge == Edge::Top || edge == Edge::Right;
  float anchor = end ? 1.0f : 0.0f;
  float* aMin = axis == 0 ? &anchorMin_.x : &anchorMin_.y;
  float* aMax = axis == 0 ? &anchorMax_.x : &anchorMax_.y;
  float* sd = axis == 0 ? &sizeDelta_.x : &sizeDelta_.y;
  float* ap = axis == 0 ? &anchoredPosition_.x : &anchoredPosition_.y;
  float pv = axis == 0 ? pivot_.x : pivot_.y;
  *aMin = anchor;
  *aMax = anchor;
  *sd = size;
  *ap = end ? -inset - size * (1 - pv) : inset + size * pv;
  MarkDirty();
}

void RectTransform::GetLocalCorners(Vector3 corners[4]) const {
  Rect r = rect();
  corners[0] = {r.xMin(), r.yMin(), 0};
  corners[1] = {r.xMin(), r.yMax(), 0};
  corners[2] = {r.xMax(), r.yMax(), 0};
  corners[3] = {r.xMax(), r.yMin(), 0};
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
  GetLocalCorners(corners);
  localToWorldMatrix().MultiplyPoints(corners, 4);
}

// Bounds along the world axes, so a rectangle turned by 45 degrees gets a box larger than itself.
Rect RectTransform::worldRect() const {
  Vector3 c[4];
  GetWorldCorners(c);
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (int i = 1; i < 4; ++i) {
    x0 = std::min(x0, c[i].x);
    x1 = std::max(x1, c[i].x);
    y0 = std::min(y0, c[i].y);
    y1 = std::max(y1, c[i].y);
  }
  return Rect::MinMax(x0, y0, x1, y1);
}

}  // namespace engine
