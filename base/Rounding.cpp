/*
 * Rounds doubles with halves to even; the version with digits and RoundToInt both build on the
 * plain one.
 */
#include "base/Rounding.h"

#include <climits>
#include <stdexcept>

namespace base {

double RoundHalfEven(double value) {
  // The program never changes the rounding mode, so this is to-nearest, halves to even.
  return std::nearbyint(value);
}

double RoundHalfEven(double value, int digits) {
  if (digits < 0 || digits > 15) throw std::out_of_range("rounding digits outside 0 .. 15");
  // Doubles this large have no fraction left to round, and NaN and the infinities also come back
  // unchanged.
  if (!std::isfinite(value) || std::fabs(value) >= 1e16) return value;
  static constexpr double kPowers[16] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  const double power = kPowers[digits];
  return RoundHalfEven(value * power) / power;
}

int RoundToInt(double value) {
  if (std::isnan(value)) return 0;
  const double rounded = RoundHalfEven(value);
  // The limits are tested before the cast, since converting an out-of-range double to int is
  // undefined.
  if (rounded >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (rounded <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(rounded);
}

}  // namespace base
