#pragma once
// 32-bit integer arithmetic that wraps (the integer vectors) or saturates (counts that must
// never turn round) instead of overflowing.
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

// The sum held at the ends of the 32-bit range.
inline int32_t SaturatingAdd(int32_t a, int32_t b) {
  const int64_t sum = static_cast<int64_t>(a) + b;
  if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(sum);
}

}  // namespace TesselFramework::IntArithmetic
