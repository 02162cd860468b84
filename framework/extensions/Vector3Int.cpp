/*
 * Repeats the two-component design with z added: operators work per component through
 * IntArithmetic, and a non-const index yields an Element that reads and writes its owner.
 */
#include "framework/extensions/Vector3Int.h"

#include "framework/extensions/IntArithmetic.h"

namespace TesselFramework {

using namespace IntArithmetic;

const Vector3Int Vector3Int::zero{0, 0, 0};

Vector3Int::Element& Vector3Int::Element::operator=(int32_t value) {
  // At most one test matches, so an index outside 0 to 2 changes nothing.
  if (m_Index == 0) m_Owner.x = value;
  if (m_Index == 1) m_Owner.y = value;
  if (m_Index == 2) m_Owner.z = value;
  return *this;
}

Vector3Int::Element::operator int32_t() const {
  // Without the const cast this would pick the overload returning an Element and recurse
  // endlessly.
  return static_cast<const Vector3Int&>(m_Owner)[m_Index];
}

int32_t Vector3Int::operator[](int index) const {
  switch (index) {
    case 0:
      return x;
    case 1:
      return y;
    case 2:
      return z;
    default:
      return 0;
  }
}

Vector3Int operator+(Vector3Int a, Vector3Int b) {
  return {WrapAdd(a.x, b.x), WrapAdd(a.y, b.y), WrapAdd(a.z, b.z)};
}
Vector3Int operator-(Vector3Int a, Vector3Int b) {
  return {WrapSub(a.x, b.x), WrapSub(a.y, b.y), WrapSub(a.z, b.z)};
}
Vector3Int operator-(Vector3Int a) {
  return {WrapNeg(a.x), WrapNeg(a.y), WrapNeg(a.z)};
}
Vector3Int operator*(int32_t d, Vector3Int a) {
  return {WrapMul(d, a.x), WrapMul(d, a.y), WrapMul(d, a.z)};
}
Vector3Int operator*(Vector3Int a, int32_t d) {
  // Forwarding keeps both operand orders on one wrapping implementation.
  return d * a;
}
Vector3Int operator/(Vector3Int a, int32_t d) {
  return {SafeDiv(a.x, d), SafeDiv(a.y, d), SafeDiv(a.z, d)};
}

}  // namespace TesselFramework
