/*
 * Checks the number helpers: a seeded random sequence, Bezier sampling, angle sectors and digit
 * grouping. The random helper keeps one shared seed that unseeded draws advance, so tests that
 * rely on it set the seed first. The Bezier and angle helpers are exercised with a local point
 * type as well as the engine's vectors, which shows that they accept more than one type.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/MathTypes.h"
#include "framework/extensions/BezierHelper.h"
#include "framework/extensions/BigIntHelper.h"
#include "framework/extensions/MathHelper.h"
#include "framework/extensions/RandomHelper.h"

namespace TesselFramework {
namespace {

// A minimal point for the templated helpers: the Bezier sums need scaling by a float and addition,
// the angle helpers read the coordinates.
struct P {
  float x = 0, y = 0, z = 0;
  P operator*(float f) const { return {x * f, y * f, z * f}; }
  P operator+(const P& o) const { return {x + o.x, y + o.y, z + o.z}; }
};

TEST(RandomHelper, SeedZeroGivesTheKnownSequence) {
  RandomHelper::set_seed(0);
  std::vector<int> drawn;
  for (int i = 0; i < 5; ++i)
    drawn.push_back(RandomHelper::Range(0, 100));
  EXPECT_EQ(drawn, (std::vector<int>{58, 5, 53, 94, 25}));
  RandomHelper::set_seed(0);
  RandomHelper::Range(0, 100);
  // One draw moves the shared seed by exactly one CalSeed step, whatever the drawn value is.
  EXPECT_EQ(RandomHelper::seed(), 2531011);
  EXPECT_EQ(RandomHelper::CalSeed(0), 2531011);
}

TEST(RandomHelper, EmptyRangesGiveTheLowerBoundAndStillStep) {
  RandomHelper::set_seed(0);
  EXPECT_EQ(RandomHelper::Range(5, 5), 5);
  // A reversed range returns its first argument, not the smaller one.
  EXPECT_EQ(RandomHelper::Range(7, 3), 7);
  EXPECT_EQ(RandomHelper::Range(int64_t{9}, int64_t{9}), 9);
  EXPECT_EQ(RandomHelper::Range(2.0f, 1.0f), 2.0f);
  // Four draws above, four nested steps here. Empty ranges must still consume a step, or the later
  // sequence would depend on the bounds passed in.
  EXPECT_EQ(RandomHelper::seed(), RandomHelper::CalSeed(RandomHelper::CalSeed(
                                      RandomHelper::CalSeed(RandomHelper::CalSeed(0)))));
}

TEST(RandomHelper, RangesStayWithinTheirBounds) {
  RandomHelper::set_seed(12345);
  bool sawLow = false, sawHigh = false;
  for (int i = 0; i < 5000; ++i) {
    int v = RandomHelper::Range(-5, 5);
    ASSERT_GE(v, -5);
    // The upper bound is exclusive for integers, so 4 is the largest result; the float form below
    // may return its upper bound.
    ASSERT_LE(v, 4);
    sawLow |= v == -5;
    sawHigh |= v == 4;
    // The span of 4,000,000,000 exceeds a 32-bit int, so a width computed in plain int would
    // overflow.
    int wide = RandomHelper::Range(-2000000000, 2000000000);
    ASSERT_GE(wide, -2000000000);
    ASSERT_LT(wide, 2000000000);
    int64_t big = RandomHelper::Range(int64_t{-10}, int64_t{1} << 40);
    ASSERT_GE(big, -10);
    float f = RandomHelper::Range(0.0f, 1.0f);
    ASSERT_GE(f, 0.0f);
    ASSERT_LE(f, 1.0f);
  }
  // Ten possible values over 5000 draws should reach both ends, and the fixed seed makes the
  // outcome repeatable.
  EXPECT_TRUE(sawLow && sawHigh);
}

TEST(RandomHelper, FloatRangeReachesItsTop) {
  // A seed whose upper 16 bits are all set after one step.
  int32_t seed = 0;
  // The cast matters: with its upper 16 bits set the seed is negative, and a signed shift would
  // yield -1, so the loop would miss it.
  while (static_cast<uint32_t>(RandomHelper::CalSeed(seed)) >> 16 != 0xFFFF)
    ++seed;
  EXPECT_EQ(RandomHelper::Range(0.0f, 1.0f, seed), 1.0f);
  EXPECT_EQ(RandomHelper::Range(2.0f, 3.0f, seed), 3.0f);
}

TEST(RandomHelper, SeededFormsLeaveTheSharedSequenceAlone) {
  RandomHelper::set_seed(77);
  int first = RandomHelper::Range(0, 10, 1234);
  EXPECT_EQ(RandomHelper::Range(0, 10, 1234), first);
  // Passing a seed makes the draw a pure function of its arguments; the shared seed stays at 77.
  EXPECT_EQ(RandomHelper::seed(), 77);
  RandomHelper::Range(0.0f, 1.0f, 99);
  EXPECT_EQ(RandomHelper::seed(), 77);
}

TEST(BezierHelper, CubicPointsSkipTheStartAndEndOnTheEndPoint) {
  P p0{0, 0, 0}, p1{0, 10, 0}, p2{10, 10, 0}, p3{10, 0, 5};
  // Four points sit at t = 0.25, 0.5, 0.75 and 1, so index 1 is the midpoint and index 3 the end.
  auto points = BezierHelper::Get3OrderPoints(p0, p1, p2, p3, 4);
  ASSERT_EQ(points.size(), 4u);
  P mid = BezierHelper::Calculate3OrderPoint(0.5f, p0, p1, p2, p3);
  EXPECT_FLOAT_EQ(points[1].x, mid.x);
  EXPECT_FLOAT_EQ(mid.x, 5);
  // At t = 0.5 the weights are 1/8, 3/8, 3/8 and 1/8: y = 3/8 * 10 + 3/8 * 10 = 7.5.
  EXPECT_FLOAT_EQ(mid.y, 7.5f);
  EXPECT_EQ(points[3].x, p3.x);
  EXPECT_EQ(points[3].y, p3.y);
  EXPECT_EQ(points[3].z, p3.z);
  // A zero or negative count yields an empty vector, not an error.
  EXPECT_TRUE(BezierHelper::Get3OrderPoints(p0, p1, p2, p3, 0).empty());
  EXPECT_TRUE(BezierHelper::Get3OrderPoints(p0, p1, p2, p3, -2).empty());

  // The engine's vectors serve as points too.
  auto onEngine = BezierHelper::Get3OrderPoints(engine::Vector3(0, 0), engine::Vector3(0, 10),
                                                engine::Vector3(10, 10), engine::Vector3(10, 0), 2);
  EXPECT_EQ(onEngine[1], engine::Vector3(10, 0));
  EXPECT_FLOAT_EQ(onEngine[0].y, 7.5f);

  // In the span form the buffer's size sets the number of points: two give t = 0.5 and t = 1.
  std::vector<P> buffer(2);
  BezierHelper::Get2OrderPoints(p0, p1, p2, std::span<P>(buffer));
  EXPECT_FLOAT_EQ(buffer[0].x, 2.5f);  // t = 0.5: p0/4 + p1/2 + p2/4
  EXPECT_FLOAT_EQ(buffer[0].y, 7.5f);
  EXPECT_EQ(buffer[1].x, p2.x);
}

TEST(MathHelper, AngleToDirectionThresholds) {
  struct Case {
    float angle;
    eMovingDir dir;
  };
  // NaN fails every ordered comparison, so it ends up in the direction left over after the tests,
  // kLeft.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // A boundary angle belongs to the sector nearer zero: 30 is still right, 30.5 is up-right. The
  // sectors are not mirrored: right reaches down to -45 but up only to 30.
  for (const Case& c : {Case{30, eMovingDir::kRight}, Case{30.5f, eMovingDir::kUp_Right},
                        Case{-45, eMovingDir::kRight}, Case{-45.5f, eMovingDir::kDown_Right},
                        Case{90, eMovingDir::kUp_Right}, Case{90.5f, eMovingDir::kUp_Left},
                        Case{150, eMovingDir::kUp_Left}, Case{180, eMovingDir::kLeft},
                        Case{-90, eMovingDir::kDown_Right}, Case{-90.5f, eMovingDir::kDown_Left},
                        Case{-135, eMovingDir::kDown_Left}, Case{-136, eMovingDir::kLeft},
                        Case{nan, eMovingDir::kLeft}}) {
    EXPECT_EQ(MathHelper::Angle2AnimDir(c.angle), c.dir) << c.angle;
  }
  EXPECT_FLOAT_EQ(MathHelper::AngleOfVector(P{0, 1, 0}), 90);
  EXPECT_FLOAT_EQ(MathHelper::AngleOfVector(engine::Vector2(-1, -1)), -135);
  // The angle runs from the first position to the second: (0,1) - (1,1) is (-1,0), which is 180.
  // Swapped arguments would give 0.
  EXPECT_FLOAT_EQ(MathHelper::AngleFrom2Position(P{1, 1, 0}, P{0, 1, 0}), 180);
}

TEST(BigIntHelper, GroupsDigits) {
  struct Case {
    const char* text;
    int offset;
    const char* grouped;
  };
  // Text no longer than the offset gets no comma, and an offset of 0 switches grouping off.
  for (const Case& c :
       {Case{"1234567", 3, "1,234,567"}, Case{"123", 3, "123"}, Case{"1234", 3, "1,234"},
        Case{"1234", 0, "1234"}, Case{"123", 1, "1,23"}, Case{"", 3, ""}}) {
    EXPECT_EQ(BigIntHelper::Convert2CurrencyFormat(c.text, c.offset), c.grouped) << c.text;
  }
}

}  // namespace
}  // namespace TesselFramework
