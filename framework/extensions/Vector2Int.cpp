/*
 * Implements component-wise arithmetic on top of IntArithmetic, plus indexed access in which
 * Element stands in for a component of its owner.
 */
#include "framework/extensions/Vector2Int.h"

#include "framework/extensions/IntArithmetic.h"

namespace TesselFramework {

using namespace IntArithmetic;

const Vector2Int Vector2Int::zero{0, 0};

Vector2Int::Element& Vector2Int::Element::operator=(int32_t value) {
  if (m_Index == 0) m_Owner.x = value;
  if (m_Index == 1) m_Owner.y = value;
  return *this;
}

Vector2Int::Element::operator int32_t() const {
  // The cast selects the const operator[], which returns a number. The non-const one would return
  // another Element, whose conversion would end up here again without end.
  return static_cast<const Vector2Int&>(m_Owner)[m_Index];
}

int32_t Vector2Int::operator[](int index) const {
  switch (index) {
    case 0:
      return x;
    case 1:
      return y;
    default:
      return 0;
  }
}

Vector2Int operator+(Vector2Int a, Vector2Int b) {
  return {WrapAdd(a.x, b.x), WrapAdd(a.y, b.y)};
}
Vector2Int operator-(Vector2Int a, Vector2Int b) {
  return {WrapSub(a.x, b.x), WrapSub(a.y, b.y)};
}
Vector2Int operator-(Vector2Int a) {
  return {WrapNeg(a.x), WrapNeg(a.y)};
}
Vector2Int operator*(int32_t d, Vector2Int a) {
  return {WrapMul(d, a.x), WrapMul(d, a.y)};
}
Vector2Int operator*(Vector2Int a, int32_t d) {
  return d * a;
}
Vector2Int operator/(Vector2Int a, int32_t d) {
  // Truncates toward zero: (-7, 7) / 2 gives (-3, 3).
  return {SafeDiv(a.x, d), SafeDiv(a.y, d)};
}

}  // namespace TesselFramework
