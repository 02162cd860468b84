/*
 * Derives a position and a size from two opposite corners of a point list. Both SetLocatingPoints
 * overloads end in UpdateRectTransform, which does nothing until Awake has stored the rectangle.
 */
#include "presentation/widgets/RectTransformModify.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace TesselFramework {

using engine::Vector2;

void RectTransformModify::Awake() {
  // The object's rectangle; a plain transform is replaced by one.
  m_RectTransform = gameObject()->AddComponent<engine::RectTransform>();
}

void RectTransformModify::SetLocatingPoints(const std::vector<engine::Vector3>& points) {
  UpdateRectTransform(points, {}, {});
}

void RectTransformModify::SetLocatingPoints(const std::vector<engine::Vector3>& points,
                                            Vector2 sizeOffset, Vector2 positionOffset) {
  UpdateRectTransform(points, sizeOffset, positionOffset);
}

void RectTransformModify::UpdateRectTransform(const std::vector<engine::Vector3>& points,
                                              Vector2 sizeOffset, Vector2 positionOffset) {
  engine::RectTransform* rt = m_RectTransform.get();
  if (!rt || points.size() < 4) return;
  // Corners (10, 20) and (110, 70) with no offsets give the middle (60, 45) and the size 100 by
  // 50. The points must be in the parent's local space, because the middle is written as a local
  // position; their z is ignored.
  const Vector2 a = points[0].xy(), c = points[2].xy();
  const Vector2 middle = (a + c) / 2 + positionOffset;
  rt->set_localPosition({middle.x, middle.y, 0});
  rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                std::fabs(c.x - a.x) + sizeOffset.x);
  // The absolute difference keeps the size the same when the two corners come swapped.
  rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                std::fabs(c.y - a.y) + sizeOffset.y);
}

}  // namespace TesselFramework
