#pragma once
// 32-bit integer arithmetic that wraps instead of overflowing, for the integer vectors.
#include <cstdint>
#include <limits>

namespace TesselFramework::IntArithmetic {

inline int32_t WrapAdd(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
inline int32_t WrapSub(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
inline int32_t WrapMul(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}
inline int32_t WrapNeg(int32_t a) {
  return WrapSub(0, a);
}
// Truncates toward zero; a divisor of 0 gives 0, and the one overflowing quotient wraps.
inline int32_t SafeDiv(int32_t a, int32_t d) {
  if (d == 0) return 0;
  if (d == -1) return WrapNeg(a);
  return a / d;
}

}  // namespace TesselFramework::IntArithmetic
