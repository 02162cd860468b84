/*
 * Builds a dimming cover with a rounded hole as one mesh. CalcBounds stores the corner points of
 * the hole and the cover, and OnPopulateMesh takes its geometry from them, so the bounds must be
 * fresh before the mesh is marked dirty; Update and SetTargetRect keep that order.
 */
#include "presentation/widgets/GuideMaskImage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "presentation/widgets/ShapeMesh.h"

namespace TesselFramework {

using engine::Vector2;

void GuideMaskImage::OnCloned(const engine::CloneMap& map) {
  inner_trans = map.Remap(inner_trans);
  outer_trans = map.Remap(outer_trans);
}

void GuideMaskImage::Awake() {
  outer_trans = rectTransform();
  CalcBounds();
}

void GuideMaskImage::Update() {
  if (!realtimeRefresh) return;
  CalcBounds();
  SetAllDirty();
}

void GuideMaskImage::SetTargetRect(engine::RectTransform* target) {
  inner_trans = target;
  CalcBounds();
  SetAllDirty();
}

void GuideMaskImage::CalcBounds() {
  engine::RectTransform* own = outer_trans.get();
  // Lets the bounds be taken before Awake has set outer_trans.
  if (!own) own = rectTransform();
  if (engine::RectTransform* target = inner_trans.get()) {
    const engine::Bounds b =
        engine::RectTransformUtility::CalculateRelativeRectTransformBounds(own, target);
    // Centre (50, 20) with extents (30, 10) gives right top (80, 30) and left bottom (20, 10).
    inner_rt = (b.center + b.extents).xy();
    inner_lb = (b.center - b.extents).xy();
  } else {
    inner_rt = inner_lb = Vector2();
  }
  const engine::Rect r = own->rect();
  outer_rt = {r.xMax(), r.yMax()};
  outer_lb = {r.xMin(), r.yMin()};
}

float GuideMaskImage::CornerRadius() const {
  const float w = std::fabs(inner_lb.x - inner_rt.x);
  const float half = w / 2;
  // Radius divides the width, it is no length: width 200 gives 20 for Radius 10, while Radius 1
  // would give 200 and is held at 100.
  return std::max(0.0f, Radius > 0 ? std::min(half, w / Radius) : half);
}

void GuideMaskImage::OnPopulateMesh(engine::VertexHelper& vh) {
  vh.Clear();
  const float w = std::fabs(inner_lb.x - inner_rt.x);
  const float h = std::fabs(inner_lb.y - inner_rt.y);
  if (Radius < 0) Radius = 0;
  if (TriangleNum < 1) TriangleNum = 1;
  const float r = CornerRadius();
  const engine::Color32 c = color().ToColor32();
  auto vert = [&](Vector2 p) { vh.AddVert({p.x, p.y, 0}, c, Vector2()); };

  const Vector2 lb = inner_lb, rt = inner_rt;
  // Vertices 0 to 3 are the cover's corners and 4 to 7 the hole's, both running left bottom, left
  // top, right top, right bottom. The triangle indices below depend on this order.
  vert(outer_lb);
  vert({outer_lb.x, outer_rt.y});
  vert(outer_rt);
  vert({outer_rt.x, outer_lb.y});
  vert(lb);
  vert({lb.x, rt.y});
  vert(rt);
  vert({rt.x, lb.y});
  if (!ShowHollowOut) {
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
    return;
  }
  // Two triangles for each side: left, top, right, bottom.
  const int frame[8][3] = {{0, 1, 4}, {1, 4, 5}, {1, 5, 2}, {2, 5, 6},
                           {2, 6, 3}, {6, 3, 7}, {4, 7, 3}, {0, 4, 3}};
  for (const auto& t : frame)
    vh.AddTriangle(t[0], t[1], t[2]);

  // The hole's sharp corners filled up to a rounded outline.
  constexpr float kPi = std::numbers::pi_v<float>;
  // Each row holds the sharp corner, the arc's centre, a point on the arc and that point's angle:
  // at pi the point lies r to the left of the centre.
  const ShapeMesh::Corner corners[4] = {
      {lb, {lb.x + r, lb.y + r}, {lb.x, lb.y + r}, kPi},
      {{lb.x, rt.y}, {lb.x + r, rt.y - r}, {lb.x + r, rt.y}, kPi / 2},
      {rt, {rt.x - r, rt.y - r}, {rt.x, rt.y - r}, 0},
      {{rt.x, lb.y}, {rt.x - r, lb.y + r}, {rt.x - r, lb.y}, 3 * kPi / 2},
  };
  for (const ShapeMesh::Corner& corner : corners)
    ShapeMesh::AddCorner(vh, corner, r, TriangleNum, {w, h}, c);
}

}  // namespace TesselFramework
