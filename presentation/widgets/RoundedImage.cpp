#include "presentation/widgets/RoundedImage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/ui/Sprite.h"

namespace TesselFramework {

using engine::Vector2;
using engine::Vector4;

void RoundedImage::OnPopulateMesh(engine::VertexHelper& vh) {
  vh.Clear();
  const Vector4 d = GetDrawingDimensions(false);
  const float left = d.x, bottom = d.y, right = d.z, top = d.w;
  const auto& sprite = overrideSprite();
  const Vector4 uv = sprite ? sprite->outerUV() : Vector4();
  const float width = right - left, height = top - bottom;
  const float r = std::max(0.0f, std::min({Radius, width / 2, height / 2}));
  // The radius as a share of the texture range, so the corners sample the sprite's own part of
  // an atlas the way the rest of the image does.
  const float ru = width > 0 ? r / width * (uv.z - uv.x) : 0;
  const float rv = height > 0 ? r / height * (uv.w - uv.y) : 0;
  const engine::Color32 c = color().ToColor32();

  struct Point {
    Vector2 position, uv;
  };
  const Point points[12] = {
      {{left, top - r}, {uv.x, uv.w - rv}},
      {{left, bottom + r}, {uv.x, uv.y + rv}},
      {{left + r, top}, {uv.x + ru, uv.w}},
      {{left + r, top - r}, {uv.x + ru, uv.w - rv}},
      {{left + r, bottom + r}, {uv.x + ru, uv.y + rv}},
      {{left + r, bottom}, {uv.x + ru, uv.y}},
      {{right - r, top}, {uv.z - ru, uv.w}},
      {{right - r, top - r}, {uv.z - ru, uv.w - rv}},
      {{right - r, bottom + r}, {uv.z - ru, uv.y + rv}},
      {{right - r, bottom}, {uv.z - ru, uv.y}},
      {{right, top - r}, {uv.z, uv.w - rv}},
      {{right, bottom + r}, {uv.z, uv.y + rv}},
  };
  for (const Point& p : points)
    vh.AddVert({p.position.x, p.position.y, 0}, c, p.uv);
  // The left band, the middle and the right band.
  vh.AddTriangle(1, 0, 3);
  vh.AddTriangle(1, 3, 4);
  vh.AddTriangle(5, 2, 6);
  vh.AddTriangle(5, 6, 9);
  vh.AddTriangle(8, 7, 10);
  vh.AddTriangle(8, 10, 11);

  // Corners counter-clockwise from the top-right, each a quarter turn on from the last.
  const int n = std::clamp(TriangleNum, MinTriangleNum, MaxTriangleNum);
  const float step = static_cast<float>(std::numbers::pi / 2) / static_cast<float>(n);
  // Each arc starts and ends on the very points of the bands beside it: computed from the
  // centre, (right - r) + r need not give back right, and the hair between them can miss pixels.
  struct Arc {
    int centre, start, end;
  };
  const Arc arcs[4] = {{7, 10, 6}, {3, 2, 0}, {4, 1, 5}, {8, 9, 11}};
  for (int k = 0; k < 4; ++k) {
    const Point& o = points[arcs[k].centre];
    const int first = vh.currentVertCount();
    for (int j = 0; j <= n; ++j) {
      const int shared = j == 0 ? arcs[k].start : j == n ? arcs[k].end : -1;
      if (shared >= 0) {
        const Point& p = points[shared];
        vh.AddVert({p.position.x, p.position.y, 0}, c, p.uv);
        continue;
      }
      const float angle = static_cast<float>(k * n + j) * step;
      const float cosA = std::cos(angle), sinA = std::sin(angle);
      vh.AddVert({o.position.x + r * cosA, o.position.y + r * sinA, 0}, c,
                 Vector2(o.uv.x + ru * cosA, o.uv.y + rv * sinA));
    }
    for (int j = 0; j < n; ++j)
      vh.AddTriangle(arcs[k].centre, first + j + 1, first + j);
  }
}

}  // namespace TesselFramework
