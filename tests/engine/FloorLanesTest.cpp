#include "engine/FloorLanes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace enginetest {
namespace {

// Each lane gives std::floor's float bit for bit, at the edges where a shortcut would part from
// it: signed zeros, just below and above whole numbers, 2^23 where fractions end, values too
// large for an int, infinities.
TEST(FloorLanes, GivesFloorBitForBit) {
  const float inf = std::numeric_limits<float>::infinity();
  const float values[] = {0.0f,       -0.0f,       0.5f,       -0.5f,  0.49999997f, -0.49999997f,
                          1.0f,       -1.0f,       1.5f,       -1.5f,  2.5f,        -2.5f,
                          1e-45f,     -1e-45f,     1919.5f,    -3.75f, 8388607.5f,  -8388607.5f,
                          8388608.0f, -8388608.0f, 8388609.0f, 3e9f,   -3e9f,       1e30f,
                          inf,        -inf};
  for (float v : values) {
    const engine::Floats4 lanes = engine::FloorLanes(engine::Floats4{v, -v, v + 0.5f, v * 3});
    const float expected[4] = {std::floor(v), std::floor(-v), std::floor(v + 0.5f),
                               std::floor(v * 3)};
    for (int i = 0; i < 4; ++i) {
      const float got = lanes[i];
      EXPECT_EQ(std::memcmp(&got, &expected[i], sizeof got), 0)
          << "lane " << i << " of " << v << ": " << got << " for " << expected[i];
    }
  }
  const engine::Floats4 nan = engine::FloorLanes(engine::Floats4{std::nanf(""), 0, 0, 0});
  EXPECT_TRUE(std::isnan(nan[0]));
}

}  // namespace
}  // namespace enginetest
