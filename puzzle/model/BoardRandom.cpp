/*
 * Draws uniform integers from a Mersenne Twister, either one the caller seeds and owns or one
 * static source shared by all GlobalRange calls.
 */
#include "puzzle/model/BoardRandom.h"

namespace Utility {

BoardRandomSource MakeBoardRandom(int32_t seed) {
  return BoardRandomSource(static_cast<uint32_t>(seed));
}

int32_t NextInt(BoardRandomSource& source, int32_t minInclusive, int32_t maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // The distribution includes both ends: [0, 3) becomes 0 to 2.
  std::uniform_int_distribution<int32_t> range(minInclusive, maxExclusive - 1);
  return range(source);
}

int32_t GlobalRange(int32_t minInclusive, int32_t maxExclusive) {
  static BoardRandomSource global(std::random_device{}());
  return NextInt(global, minInclusive, maxExclusive);
}

}  // namespace Utility
