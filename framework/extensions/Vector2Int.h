#pragma once
// The framework's own integer vector, distinct from the engine's vector types. Arithmetic wraps
// in 32 bits; division by 0 gives 0 in every component.
#include <cstdint>

namespace TesselFramework {

struct Vector2Int {
  // Writes through an index; indices other than 0 and 1 are ignored.
  class Element {
   public:
    Element(Vector2Int& owner, int index) : m_Owner(owner), m_Index(index) {}
    Element& operator=(int32_t value);
    Element& operator=(const Element& other) { return *this = static_cast<int32_t>(other); }
    operator int32_t() const;  // NOLINT(google-explicit-constructor): reads like the element

   private:
    Vector2Int& m_Owner;
    int m_Index;
  };

  int32_t x = 0;
  int32_t y = 0;

  static const Vector2Int zero;

  constexpr Vector2Int() = default;
  constexpr Vector2Int(int32_t x_, int32_t y_) : x(x_), y(y_) {}

  void Set(int32_t newX, int32_t newY) {
    x = newX;
    y = newY;
  }
  // 0 gives x, 1 gives y, any other index 0.
  int32_t operator[](int index) const;
  Element operator[](int index) { return Element(*this, index); }
};

Vector2Int operator+(Vector2Int a, Vector2Int b);
Vector2Int operator-(Vector2Int a, Vector2Int b);
Vector2Int operator-(Vector2Int a);
Vector2Int operator*(int32_t d, Vector2Int a);
Vector2Int operator*(Vector2Int a, int32_t d);
Vector2Int operator/(Vector2Int a, int32_t d);

}  // namespace TesselFramework
