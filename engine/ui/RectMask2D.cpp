/*
 * Works out the padded clip rectangle of the object's own RectTransform and tests screen points
 * against it, applying the same padding in both.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

RectTransform* RectMask2D::rectTransform() const {
  return gameObject() ? gameObject()->rectTransform() : nullptr;
}

Rect RectMask2D::canvasRect() const {
  RectTransform* rt = rectTransform();
  if (!rt) return Rect();
  Rect r = rt->rect();
  return Rect::MinMax(r.xMin() + padding_.x, r.yMin() + padding_.y, r.xMax() - padding_.z,
                      r.yMax() - padding_.w);
}

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
  // An inactive mask blocks nothing, so any point is accepted.
  if (!IsActive()) return true;
  return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint,
                                                            eventCamera, padding_);
}

}  // namespace engine
