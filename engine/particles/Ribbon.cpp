/*
 * Turns a polyline into textured triangles: each point gets a vertex on either side, half its
 * width along the normal, and neighbouring pairs are joined by two triangles that go to the
 * DrawList in one call.
 */
#include "engine/particles/Ribbon.h"

#include <cmath>

namespace engine {
namespace {

// A near-zero vector, as between repeated points, gives (1, 0) instead of a division by zero.
Vector2 Unit(Vector2 v) {
  float m = v.magnitude();
  return m > 1e-6f ? v / m : Vector2(1, 0);
}

}  // namespace

// Square root of the area scale: 2 by 8 gives 4. fabs keeps the root real for a mirrored mapping.
float MappingScale(const Matrix4x4& m) {
  return std::sqrt(std::fabs(m.at(0, 0) * m.at(1, 1) - m.at(0, 1) * m.at(1, 0)));
}

void AddRibbon(DrawList& list, const Texture* texture, const std::vector<RibbonPoint>& points,
               bool loop, std::vector<Vertex>& vertices, std::vector<int>& indices) {
  size_t n = points.size();
  if (n < 2) return;
  vertices.clear();
  indices.clear();
  // A loop emits its first point again at the end, so the closing quad runs up to u = 1.
  size_t count = loop ? n + 1 : n;
  for (size_t k = 0; k < count; ++k) {
    size_t i = k % n;
    const RibbonPoint& p = points[i];
    Vector2 prev, next;
    if (loop) {
      prev = points[(i + n - 1) % n].position;
      next = points[(i + 1) % n].position;
    } else {
      prev = points[i == 0 ? 0 : i - 1].position;
      next = points[i + 1 < n ? i + 1 : n - 1].position;
    }
    Vector2 t = Unit(next - prev);
    Vector2 normal(-t.y, t.x);
    Vector2 off = normal * (p.width / 2);
    float u = static_cast<float>(k) / static_cast<float>(count - 1);
    Color32 c = p.color.ToColor32();
    vertices.push_back({p.position - off, c, {u, 1}});
    vertices.push_back({p.position + off, c, {u, 0}});
    if (k > 0) {
      int a = static_cast<int>(2 * (k - 1));
      for (int d : {0, 1, 3, 3, 2, 0})
        indices.push_back(a + d);
    }
  }
  list.AddTriangles(texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                    static_cast<int>(indices.size()));
}

}  // namespace engine
