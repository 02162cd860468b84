#pragma once
// Vector4: four floats, for texture coordinates with extra channels, sprite borders (left,
// bottom, right, top) and paddings.
#include "engine/MathTypes.h"

namespace engine {

struct Vector4 {
  float x = 0, y = 0, z = 0, w = 0;

  constexpr Vector4() = default;
  constexpr Vector4(float xValue, float yValue, float zValue = 0, float wValue = 0)
      : x(xValue), y(yValue), z(zValue), w(wValue) {}
  constexpr Vector4(Vector2 v) : x(v.x), y(v.y) {}  // NOLINT: like the other vectors

  static constexpr Vector4 zero() { return {0, 0, 0, 0}; }
  static constexpr Vector4 one() { return {1, 1, 1, 1}; }

  constexpr Vector2 xy() const { return {x, y}; }
  constexpr Vector4 operator+(Vector4 o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
  constexpr Vector4 operator-(Vector4 o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
  constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
  constexpr Vector4 operator/(float s) const { return {x / s, y / s, z / s, w / s}; }
  constexpr bool operator==(const Vector4&) const = default;
};

}  // namespace engine
