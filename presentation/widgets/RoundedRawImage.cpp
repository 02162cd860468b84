/*
 * Builds the mesh as three rectangular bands followed by four corner fans. CornerRadius turns the
 * divisor into a length that bands and fans share, so their edges meet. ShapeMesh derives texture
 * coordinates from positions, which keeps the picture continuous across the joins.
 */
#include "presentation/widgets/RoundedRawImage.h"

#include <algorithm>
#include <numbers>

#include "engine/RectTransform.h"
#include "presentation/widgets/ShapeMesh.h"

namespace TesselFramework {

using engine::Vector2;

float RoundedRawImage::CornerRadius(float width) const {
  const float half = width / 2;
  // Width 200 with Radius 10 gives 20; Radius 1 would give 200 and is capped at 100. The outer max
  // turns a negative width into 0.
  return std::max(0.0f, Radius > 0 ? std::min(half, width / Radius) : half);
}

void RoundedRawImage::OnPopulateMesh(engine::VertexHelper& vh) {
  vh.Clear();
  if (Radius < 0) Radius = 0;
  if (TriangleNum < 1) TriangleNum = 1;
  const engine::Rect rect = rectTransform()->rect();
  const float w = rect.width, h = rect.height;
  const float r = CornerRadius(w);
  const engine::Color32 c = color().ToColor32();
  auto vert = [&](float x, float y) { ShapeMesh::AddPositionUVVert(vh, x, y, w, h, c); };

  // Three bands: left, middle, right.
  vert(-w / 2, r - h / 2);
  vert(-w / 2, h / 2 - r);
  vert(r - w / 2, h / 2 - r);
  vert(r - w / 2, r - h / 2);
  // The literal indices rely on Clear having emptied the mesh and on the order of the vert calls.
  vh.AddTriangle(0, 1, 2);
  vh.AddTriangle(0, 2, 3);
  vert(r - w / 2, -h / 2);
  vert(r - w / 2, h / 2);
  vert(w / 2 - r, h / 2);
  vert(w / 2 - r, -h / 2);
  vh.AddTriangle(4, 5, 6);
  vh.AddTriangle(4, 6, 7);
  vert(w / 2 - r, r - h / 2);
  vert(w / 2 - r, h / 2 - r);
  vert(w / 2, h / 2 - r);
  vert(w / 2, r - h / 2);
  vh.AddTriangle(8, 9, 10);
  vh.AddTriangle(8, 10, 11);

  constexpr float kPi = std::numbers::pi_v<float>;
  const Vector2 bottomLeft{r - w / 2, r - h / 2}, topLeft{r - w / 2, h / 2 - r};
  const Vector2 topRight{w / 2 - r, h / 2 - r}, bottomRight{w / 2 - r, r - h / 2};
  // Arcs run counter-clockwise: the bottom-left one starts at pi on the left edge and ends at 3 *
  // pi / 2 on the bottom edge.
  const ShapeMesh::Corner corners[4] = {
      {bottomLeft, bottomLeft, {-w / 2, r - h / 2}, kPi},
      {topLeft, topLeft, {r - w / 2, h / 2}, kPi / 2},
      {topRight, topRight, {w / 2, h / 2 - r}, 0},
      {bottomRight, bottomRight, {w / 2 - r, -h / 2}, 3 * kPi / 2},
  };
  for (const ShapeMesh::Corner& corner : corners)
    ShapeMesh::AddCorner(vh, corner, r, TriangleNum, {w, h}, c);
}

}  // namespace TesselFramework
