#include "engine/RectPair.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/DrawList.h"

namespace enginetest {
namespace {

using engine::Color32;
using engine::IsRectPair;
using engine::RectPairCorners;
using engine::Vertex;

// A quad's usual indices (a, b, c) and (a, c, d) are decided from its four corners alone (and
// laid out as the draw list lays them, from its sides); the same six vertices given one by one
// take the generic path. They must agree on every shape.
TEST(RectPair, TheQuadOrderAgreesWithTheGenericWalk) {
  const Color32 red{255, 0, 0, 255}, blue{0, 0, 255, 255};
  const float nan = std::nanf("");
  struct Case {
    const char* what;
    float xy[4][2];  // a, b, c, d
    bool lastBlue;   // d in another colour
    bool rect;
  };
  const Case cases[] = {
      {"bottom-left first, clockwise", {{0, 0}, {0, 4}, {6, 4}, {6, 0}}, false, true},
      {"counter-clockwise", {{0, 0}, {6, 0}, {6, 4}, {0, 4}}, false, true},
      {"top-right first", {{6, 4}, {6, 0}, {0, 0}, {0, 4}}, false, true},
      {"mirrored left to right", {{6, 0}, {6, 4}, {0, 4}, {0, 0}}, false, true},
      {"mirrored top to bottom", {{0, 4}, {0, 0}, {6, 0}, {6, 4}}, false, true},
      {"no height", {{0, 2}, {0, 2}, {6, 2}, {6, 2}}, false, false},
      {"crossed: b and d side by side", {{0, 0}, {0, 4}, {6, 0}, {6, 4}}, false, false},
      {"turned", {{3, 0}, {0, 2}, {3, 4}, {6, 2}}, false, false},
      {"no width", {{2, 0}, {2, 4}, {2, 4}, {2, 0}}, false, false},
      {"a corner twice", {{0, 0}, {0, 4}, {6, 4}, {0, 4}}, false, false},
      {"a point on an edge", {{0, 0}, {0, 4}, {6, 4}, {3, 0}}, false, false},
      {"two colours", {{0, 0}, {0, 4}, {6, 4}, {6, 0}}, true, false},
      {"not a number", {{0, 0}, {0, nan}, {6, 4}, {6, 0}}, false, false},
      {"signed zeros", {{-0.0f, 0}, {0, 4}, {6, 4}, {6, -0.0f}}, false, true},
  };
  auto uvOf = [](const Vertex& v) { return v.uv; };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Vertex> quad;
    for (int i = 0; i < 4; ++i)
      quad.push_back({{c.xy[i][0], c.xy[i][1]}, i == 3 && c.lastBlue ? blue : red, {0, 0}});
    const int quadOrder[6] = {0, 1, 2, 0, 2, 3};
    std::vector<Vertex> apart;
    for (int i : quadOrder)
      apart.push_back(quad[static_cast<size_t>(i)]);
    const int oneByOne[6] = {0, 1, 2, 3, 4, 5};

    RectPairCorners fast, generic;
    const bool isFast = IsRectPair(quad.data(), quadOrder, false, uvOf, &fast);
    const bool isGeneric = IsRectPair(apart.data(), oneByOne, false, uvOf, &generic);
    EXPECT_EQ(isFast, c.rect);
    EXPECT_EQ(isGeneric, c.rect);
    if (!isFast || !isGeneric) continue;
    // The same corners, whichever vertex stands for them.
    EXPECT_EQ(quad[static_cast<size_t>(fast.low)].position.x,
              apart[static_cast<size_t>(generic.low)].position.x);
    EXPECT_EQ(quad[static_cast<size_t>(fast.low)].position.y,
              apart[static_cast<size_t>(generic.low)].position.y);
    EXPECT_EQ(quad[static_cast<size_t>(fast.high)].position.x,
              apart[static_cast<size_t>(generic.high)].position.x);
    EXPECT_EQ(quad[static_cast<size_t>(fast.high)].position.y,
              apart[static_cast<size_t>(generic.high)].position.y);
  }
}

}  // namespace
}  // namespace enginetest
