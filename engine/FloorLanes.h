#pragma once
// Four floats at a time, for the loops over every vertex of a frame.
#include <cstdint>

namespace engine {

typedef float Floats4 __attribute__((vector_size(16)));
typedef int32_t Ints4 __attribute__((vector_size(16)));

// std::floor of each lane, bit for bit. Below 2^23 in size a float has a fraction: truncated to
// a whole number, and one less where that went up. From 2^23 on every float is whole already,
// and zeros (of either sign), infinities and values that are not numbers stay as they are too.
inline Floats4 FloorLanes(Floats4 v) {
  const Floats4 size = (Floats4)((Ints4)v & 0x7fffffff);
  const Ints4 fraction = (size < 8388608.0f) & (v != 0.0f);
  // Only lanes that fit an int are converted (the others as 0, and not used).
  const Floats4 small = (Floats4)((Ints4)v & fraction);
  const Floats4 t = __builtin_convertvector(__builtin_convertvector(small, Ints4), Floats4);
  const Floats4 down = t + __builtin_convertvector(t > small, Floats4);  // -1 where t > v
  return (Floats4)(((Ints4)down & fraction) | ((Ints4)v & ~fraction));
}

}  // namespace engine
