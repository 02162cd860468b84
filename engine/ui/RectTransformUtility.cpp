/*
 * Casts screen points onto the plane of a UI rectangle, snaps points and rectangles to canvas
 * pixels, and walks object subtrees. The pointer queries form a chain: the containment test calls
 * the local-space conversion, which calls the world-space one, and a failure there comes back as
 * false through both. PixelAdjustRect likewise sends two corners through PixelAdjustPoint. No
 * state is kept between calls.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"

namespace engine {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect,
                                                              Vector2 screenPoint,
                                                              const Camera* camera,
                                                              Vector3& worldPoint) {
  worldPoint = {};
  if (!rect) return false;
  // Cameras are orthographic and look along -z: the ray through a screen point runs parallel
  // to z, so it meets the rectangle's plane unless that plane is edge-on.
  Vector3 origin = camera ? camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0})
                          : Vector3(screenPoint.x, screenPoint.y, 0);
  const Matrix4x4& m = rect->localToWorldMatrix();
  Vector3 p0 = m.MultiplyPoint({0, 0, 0});
  Vector3 ex = m.MultiplyVector({1, 0, 0}), ey = m.MultiplyVector({0, 1, 0});
  Vector3 n{ex.y * ey.z - ex.z * ey.y, ex.z * ey.x - ex.x * ey.z, ex.x * ey.y - ex.y * ey.x};
  // n is the cross product of the rectangle's x and y axes in world space. Its z also vanishes
  // when either axis has zero scale, and the division below needs it non-zero.
  if (std::fabs(n.z) < 1e-12f) return false;
  // Solve n . (origin + t z - p0) = 0 for t.
  float t = (n.x * (p0.x - origin.x) + n.y * (p0.y - origin.y) + n.z * (p0.z - origin.z)) / n.z;
  // Only z moves along the ray. For an unrotated rectangle of unit scale at z = 5 and an origin at
  // z = 0, n is (0, 0, 1) and t is 5.
  worldPoint = {origin.x, origin.y, origin.z + t};
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect,
                                                              Vector2 screenPoint,
                                                              const Camera* camera,
                                                              Vector2& localPoint) {
  localPoint = {};
  Vector3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
  localPoint = rect->InverseTransformPoint(world).xy();
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect,
                                                        Vector2 screenPoint, const Camera* camera,
                                                        Vector4 padding) {
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
  Rect r = rect->rect();
  // Points exactly on an edge count as inside. A width of 100 starting at 0, with padding.x 10 and
  // padding.z 20, accepts x from 10 to 80.
  return local.x >= r.xMin() + padding.x && local.x <= r.xMax() - padding.z &&
         local.y >= r.yMin() + padding.y && local.y <= r.yMax() - padding.w;
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
  return camera ? camera->WorldToScreenPoint(worldPoint).xy() : worldPoint.xy();
}

Vector2 RectTransformUtility::PixelAdjustPoint(Vector2 point, const Transform* element,
                                               const Canvas* canvas) {
  if (!canvas || !element || !canvas->pixelPerfect() ||
      canvas->renderMode() == RenderMode::WorldSpace) {
    return point;
  }
  Vector3 world = element->TransformPoint({point.x, point.y, 0});
  Vector2 screen = canvas->WorldToScreen(world);
  Vector2 snapped{std::round(screen.x), std::round(screen.y)};
  Vector3 back = canvas->ScreenToWorld(snapped);
  // Depth is restored so that only x and y are snapped.
  back.z = world.z;
  return element->InverseTransformPoint(back).xy();
}

Rect RectTransformUtility::PixelAdjustRect(const RectTransform* rect, const Canvas* canvas) {
  Rect r = rect->rect();
  if (!canvas || !canvas->pixelPerfect() || canvas->renderMode() == RenderMode::WorldSpace ||
      canvas->scaleFactor() == 0) {
    return r;
  }
  // The corners snap independently, so the size may change: at one pixel per unit, edges at 10.4
  // and 20.6 become 10 and 21, and the width grows from 10.2 to 11.
  Vector2 lo = PixelAdjustPoint(r.min(), rect, canvas);
  Vector2 hi = PixelAdjustPoint(r.max(), rect, canvas);
  return Rect::MinMax(lo.x, lo.y, hi.x, hi.y);
}

Bounds RectTransformUtility::CalculateRelativeRectTransformBounds(const Transform* root,
                                                                  const Transform* child) {
  if (!root || !child) return Bounds();
  constexpr float big = std::numeric_limits<float>::max();
  // Inverted limits let the first corner set both ends.
  Vector3 lo{big, big, big}, hi{-big, -big, -big};
  Matrix4x4 toRoot = root->worldToLocalMatrix();
  bool any = false;
  std::vector<const GameObject*> stack{child->gameObject()};
  while (!stack.empty()) {
    const GameObject* go = stack.back();
    stack.pop_back();
    // child itself is measured even while inactive; an inactive descendant is dropped with its
    // whole subtree, since its children are not pushed.
    if (go != child->gameObject() && !go->activeInHierarchy()) continue;
    if (const RectTransform* rt = go->rectTransform()) {
      Vector3 corners[4];
      rt->GetWorldCorners(corners);
      for (const Vector3& c : corners) {
        Vector3 p = toRoot.MultiplyPoint(c);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
      }
      any = true;
    }
    for (const auto& c : go->children())
      stack.push_back(c.get());
  }
  Bounds b;
  // With no rectangle found, lo and hi are still inverted, so the default Bounds is returned
  // instead.
  if (any) b.SetMinMax(lo, hi);
  return b;
}

void RectTransformUtility::SetLayerRecursively(GameObject* object, int layer) {
  if (!object) return;
  object->set_layer(layer);
  for (const auto& child : object->children())
    SetLayerRecursively(child.get(), layer);
}

}  // namespace engine
