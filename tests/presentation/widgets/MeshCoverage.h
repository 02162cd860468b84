#pragma once
// What a UI mesh covers: whether a local point lies inside any of its triangles, and the angle of
// a vertex around a centre, for tests of shaped graphics.
#include <cmath>
#include <numbers>

#include "engine/MathTypes.h"
#include "engine/ui/VertexHelper.h"

namespace presentationtest {

inline bool Covers(const engine::VertexHelper& vh, engine::Vector2 p) {
  const auto& v = vh.vertices();
  const auto& idx = vh.indices();
  auto cross = [](engine::Vector2 a, engine::Vector2 b, engine::Vector2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
  };
  for (size_t i = 0; i + 2 < idx.size(); i += 3) {
    const engine::Vector2 a = v[static_cast<size_t>(idx[i])].position.xy();
    const engine::Vector2 b = v[static_cast<size_t>(idx[i + 1])].position.xy();
    const engine::Vector2 c = v[static_cast<size_t>(idx[i + 2])].position.xy();
    const float d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
    const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
    const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
    if (!(negative && positive) && std::fabs(cross(a, b, c)) > 1e-6f) return true;
  }
  return false;
}

// Degrees clockwise from straight up.
inline float ClockwiseDegrees(engine::Vector2 centre, engine::Vector2 p) {
  float a = std::atan2(p.x - centre.x, p.y - centre.y) * 180 / std::numbers::pi_v<float>;
  return a < 0 ? a + 360 : a;
}

}  // namespace presentationtest
