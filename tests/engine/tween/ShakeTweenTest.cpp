/*
 * Checks position shakes from two sides: the list of offsets from ShakeOffsets, read on its own,
 * and whole tweens stepped through engine frames. The fixture's Run advances a tween frame by
 * frame and records the local position, and the tests hold that path against the rest position,
 * another path or whole numbers. Generators are built from fixed seeds, so a failure repeats.
 * Tests that shake the shared transform in turn put it back at rest first, because a shake swings
 * around the place it starts from.
 */
#include "engine/tween/ShakeTween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/EngineFixture.h"

namespace enginetest {
namespace {

using engine::Transform;
using engine::Tween;
using engine::Vector3;

class ShakeTest : public EngineFixture {
 protected:
  ShakeTest() {
    t = engine::GameObject::Create("box")->transform();
    t->set_localPosition({100, 200, 0});
  }
  // Local positions after each frame of 0.05 s until the tween completes (at most 2 s).
  std::vector<Vector3> Run(const Tween& tween) {
    std::vector<Vector3> path;
    // The cap keeps a shake that fails to end from hanging the test; the caller then finds
    // IsFinished() false.
    for (int i = 0; i < 40 && !tween.IsFinished(); ++i) {
      Frame(0.05);
      path.push_back(t->localPosition());
    }
    return path;
  }
  Transform* t = nullptr;
};

struct ShakeCase {
  const char* name;
  Vector3 strength;
  float randomness;
  bool fadeOut;
};

TEST_F(ShakeTest, SwingsWithinStrengthAndComesBackToRest) {
  const ShakeCase cases[] = {
      {"x only, no randomness, fading", {10, 0, 0}, 0, true},
      {"x only, no randomness, steady", {10, 0, 0}, 0, false},
      {"y only, random turns", {0, 8, 0}, 90, true},
      {"plane", {6, 4, 0}, 90, false},
  };
  for (const ShakeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new generator for each row, so a row's shake does not depend on how many numbers the rows
    // before it drew.
    base::Random random(3);
    t->set_localPosition({100, 200, 0});
    Tween shake =
        engine::TweenShakePosition(t, 1.0f, c.strength, 10, c.randomness, false, c.fadeOut, random);
    std::vector<Vector3> path = Run(shake);
    ASSERT_FALSE(path.empty());
    EXPECT_TRUE(shake.IsFinished());
    EXPECT_EQ(path.back(), Vector3(100, 200, 0));  // exactly back
    float largest = 0;
    for (Vector3 p : path) {
      // An axis with strength 0 has to stay within 0.001 of rest, as y does in the first two rows.
      EXPECT_LE(std::fabs(p.x - 100), c.strength.x + 1e-3f);
      EXPECT_LE(std::fabs(p.y - 200), c.strength.y + 1e-3f);
      EXPECT_EQ(p.z, 0);
      largest = std::max(largest, (p - Vector3(100, 200, 0)).magnitude());
    }
    // Rules out a shake that hardly moves: with {6, 4, 0} some frame must lie more than 3 from
    // rest.
    EXPECT_GT(largest, 0.5f * std::max(c.strength.x, c.strength.y));
  }
}

TEST(ShakeOffsets, StraightSwingsAlternateAndFadeOut) {
  base::Random random(1);
  // Ten swings a second for a second; no randomness: exactly back and forth along x.
  std::vector<Vector3> fading = engine::detail::ShakeOffsets(1, {10, 0, 0}, 10, 0, true, random);
  ASSERT_EQ(fading.size(), 10u);
  for (size_t i = 0; i + 1 < fading.size(); ++i) {
    SCOPED_TRACE(i);
    // The swings shrink by a ninth of 10 each time and change sides: i = 0 gives 10, i = 1 gives
    // -8.89, i = 8 gives 1.11. The tenth must be exactly zero and is checked apart.
    float expected = 10.0f * (1 - static_cast<float>(i) / 9) * (i % 2 == 0 ? 1 : -1);
    EXPECT_NEAR(fading[i].x, expected, 1e-4f);
    EXPECT_NEAR(fading[i].y, 0, 1e-4f);
  }
  EXPECT_EQ(fading.back(), Vector3::zero());
  std::vector<Vector3> steady = engine::detail::ShakeOffsets(1, {10, 0, 0}, 10, 0, false, random);
  EXPECT_NEAR(steady[7].x, -10, 1e-4f);
  EXPECT_NEAR(steady[8].x, 10, 1e-4f);
  // Too few swings asked for: still one out and one back.
  EXPECT_EQ(engine::detail::ShakeOffsets(0.01f, {1, 1, 0}, 10, 90, true, random).size(), 2u);
  // Progress between targets moves in a straight line; the end is the start.
  EXPECT_NEAR(engine::detail::ShakeOffsetAt(fading, 0.05f).x, 5, 1e-4f);
  EXPECT_EQ(engine::detail::ShakeOffsetAt(fading, 1), Vector3::zero());
}

TEST_F(ShakeTest, TheSameGeneratorSeedGivesTheSameShake) {
  auto pathFor = [this](uint64_t seed) {
    base::Random random(seed);
    t->set_localPosition({100, 200, 0});
    return Run(engine::TweenShakePosition(t, 0.5f, 5.0f, 10, 90, false, true, random));
  };
  std::vector<Vector3> a = pathFor(9);
  std::vector<Vector3> b = pathFor(9);
  std::vector<Vector3> c = pathFor(10);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
}

TEST_F(ShakeTest, SnappingRoundsAndADestroyedObjectStopsTheShake) {
  base::Random random(5);
  t->set_localPosition({100.4f, 200, 0});
  Tween snapped = engine::TweenShakePosition(t, 0.5f, 3.3f, 10, 90, true, true, random);
  for (Vector3 p : Run(snapped)) {
    // The start at x = 100.4 is not whole, so even the last frame, back at rest, has to be
    // rounded.
    EXPECT_EQ(p.x, std::round(p.x));
    EXPECT_EQ(p.y, std::round(p.y));
  }
  Tween cut = engine::TweenShakePosition(t, 1.0f, 3.0f, 10, 90, false, true, random);
  Frame(0.05);
  engine::Destroy(t->gameObject());
  Frames(30, 0.05);  // no step reaches the destroyed transform (ASan)
  EXPECT_TRUE(cut.IsFinished());
  EXPECT_TRUE(engine::TweenShakePosition(nullptr, 1.0f, 3.0f).empty());
}

}  // namespace
}  // namespace enginetest
