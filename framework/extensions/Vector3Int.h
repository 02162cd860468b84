#pragma once
// The three-component form of Vector2Int, with the same rules.
#include <cstdint>

namespace TesselFramework {

struct Vector3Int {
  // Writes through an index; indices other than 0, 1 and 2 are ignored.
  class Element {
   public:
    Element(Vector3Int& owner, int index) : m_Owner(owner), m_Index(index) {}
    Element& operator=(int32_t value);
    Element& operator=(const Element& other) { return *this = static_cast<int32_t>(other); }
    operator int32_t() const;  // NOLINT(google-explicit-constructor): reads like the element

   private:
    Vector3Int& m_Owner;
    int m_Index;
  };

  int32_t x = 0;
  int32_t y = 0;
  int32_t z = 0;

  static const Vector3Int zero;

  constexpr Vector3Int() = default;
  constexpr Vector3Int(int32_t x_, int32_t y_, int32_t z_) : x(x_), y(y_), z(z_) {}

  void Set(int32_t newX, int32_t newY, int32_t newZ) {
    x = newX;
    y = newY;
    z = newZ;
  }
  // 0 gives x, 1 y, 2 z, any other index 0.
  int32_t operator[](int index) const;
  Element operator[](int index) { return Element(*this, index); }
};

Vector3Int operator+(Vector3Int a, Vector3Int b);
Vector3Int operator-(Vector3Int a, Vector3Int b);
Vector3Int operator-(Vector3Int a);
Vector3Int operator*(int32_t d, Vector3Int a);
Vector3Int operator*(Vector3Int a, int32_t d);
Vector3Int operator/(Vector3Int a, int32_t d);

}  // namespace TesselFramework
