/*
 * Draws a cover with a round hole by framing the hole's bounding square and then filling the
 * square's corners up to the circle. OnPopulateMesh shares vertices by fixed indices, takes the
 * points of the arc from GetEdgePoint, and leaves a hole that does not fit to the base graphic.
 */
#include "presentation/widgets/HollowCircleImage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/RectTransform.h"

namespace TesselFramework {

using engine::Vector2;

Vector2 HollowCircleImage::UVCenter() const {
  // As center counts from the rectangle's middle, a centred hole gives (0, 0), not (0.5, 0.5). The
  // rectangle must have a size.
  const Vector2 size = rectTransform()->rect().size();
  return {center.x / size.x, center.y / size.y};
}

Vector2 HollowCircleImage::GetEdgePoint(float angle) const {
  const float a = angle * std::numbers::pi_v<float> / 180;
  // Sine on x and cosine on y put 0 degrees at the top and 90 at the right.
  return {center.x + std::sin(a) * Radius, center.y + std::cos(a) * Radius};
}

void HollowCircleImage::AddQuad(engine::VertexHelper& vh, int p0, int p1, int p2, int p3) {
  vh.AddTriangle(p0, p1, p2);
  // The triangles share the edge p1 to p2, so p0 and p3 must be opposite corners.
  vh.AddTriangle(p2, p3, p1);
}

Vector2 HollowCircleImage::GetVertPos(float x, float y) const {
  const Vector2 size = rectTransform()->rect().size();
  return {x - size.x / 2, y - size.y / 2};
}

Vector2 HollowCircleImage::GetUV(float x, float y) const {
  const Vector2 size = rectTransform()->rect().size();
  return {x / size.x, y / size.y};
}

void HollowCircleImage::OnPopulateMesh(engine::VertexHelper& vh) {
  const engine::Rect rect = rectTransform()->rect();
  const float w = rect.width, h = rect.height;
  const Vector2 c = center;
  const float R = Radius;
  // Touching the edge already counts as outside: width 100, centre x 30 and Radius 20 reach 50 and
  // draw no hole.
  if (c.x + R >= w / 2 || c.x - R <= -w / 2 || c.y + R >= h / 2 || c.y - R <= -h / 2) {
    Graphic::OnPopulateMesh(vh);
    return;
  }
  vh.Clear();
  const engine::Color32 colour = color().ToColor32();
  auto vert = [&](Vector2 p) { vh.AddVert({p.x, p.y, 0}, colour, Vector2()); };

  // 0 .. 3 the hole's bounding square, 4 .. 7 the rectangle, and the frame between them.
  vert({c.x - R, c.y - R});
  vert({c.x - R, c.y + R});
  vert({c.x + R, c.y + R});
  vert({c.x + R, c.y - R});
  vert({-w / 2, -h / 2});
  vert({-w / 2, h / 2});
  vert({w / 2, h / 2});
  vert({w / 2, -h / 2});
  const int frame[8][3] = {{0, 4, 5}, {5, 1, 0}, {1, 5, 6}, {6, 2, 1},
                           {2, 6, 3}, {6, 7, 3}, {3, 7, 4}, {4, 0, 3}};
  for (const auto& t : frame)
    vh.AddTriangle(t[0], t[1], t[2]);

  // 8 .. 11 the circle's bottom, left, top and right; then each quarter from its start point to
  // its end point, filled against the square's corner between them.
  vert({c.x, c.y - R});
  vert({c.x - R, c.y});
  vert({c.x, c.y + R});
  vert({c.x + R, c.y});
  // Above 90 the whole-number step would be 0 and the points would all fall on the quarter's
  // start.
  const int n = std::clamp(TriangleNum, 1, 90);
  const int step = 90 / n;
  struct Quarter {
    int start, end, corner;
  };
  // Row i runs clockwise from 90 * i degrees, so the first goes from the top to the right around
  // the right top corner.
  const Quarter quarters[4] = {{10, 11, 2}, {11, 8, 3}, {8, 9, 0}, {9, 10, 1}};
  for (int i = 0; i < 4; ++i) {
    const Quarter& q = quarters[i];
    const int a = vh.currentVertCount();
    for (int j = 0; j < n; ++j)
      vert(GetEdgePoint(static_cast<float>(90 * i + step * (j + 1))));
    for (int j = 0; j < n; ++j) {
      if (j == 0) {
        vh.AddTriangle(q.start, q.corner, a);
      } else {
        // The last triangle ends on the shared vertex, so neighbouring quarters meet exactly.
        const int next = j == n - 1 ? q.end : a + j;
        vh.AddTriangle(q.corner, next, a + j - 1);
      }
    }
  }
}

}  // namespace TesselFramework
