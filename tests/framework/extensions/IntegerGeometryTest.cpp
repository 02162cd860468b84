/*
 * Pins down the edge behaviour of the integer vectors and the float rectangle: unknown indices,
 * division by zero, integer overflow, and edges derived from a centre and a size. ExpectVec
 * compares the three components of a Vector3Int. The tests build their own values and share no
 * state.
 */
#include <gtest/gtest.h>

#include <climits>

#include "framework/extensions/Rect2D.h"
#include "framework/extensions/Vector2Int.h"
#include "framework/extensions/Vector3Int.h"

namespace TesselFramework {
namespace {

void ExpectVec(Vector3Int v, int x, int y, int z) {
  EXPECT_EQ(v.x, x);
  EXPECT_EQ(v.y, y);
  EXPECT_EQ(v.z, z);
}

TEST(Vector2Int, IndexerIgnoresUnknownIndices) {
  Vector2Int v(3, 4);
  EXPECT_EQ(v[0], 3);
  EXPECT_EQ(v[1], 4);
  EXPECT_EQ(v[2], 0);
  EXPECT_EQ(v[-1], 0);
  // Writing through an unknown index is accepted and discarded; neither component may change, nor
  // the shared zero vector checked at the end.
  v[2] = 9;
  v[-1] = 9;
  v[1] = 7;
  EXPECT_EQ(v.x, 3);
  EXPECT_EQ(v.y, 7);
  v[0] = v[1];
  EXPECT_EQ(v.x, 7);
  EXPECT_EQ(Vector2Int::zero.x, 0);
}

TEST(Vector2Int, ArithmeticTruncatesWrapsAndSurvivesDivisionByZero) {
  Vector2Int a(7, -7);
  // Division truncates toward zero: -7 / 2 is -3, where rounding down would give -4.
  Vector2Int half = a / 2;
  EXPECT_EQ(half.x, 3);
  EXPECT_EQ(half.y, -3);
  Vector2Int none = a / 0;
  EXPECT_EQ(none.x, 0);
  EXPECT_EQ(none.y, 0);
  // Signed overflow is undefined for plain int, so the operators have to wrap explicitly: INT_MAX
  // + 1 becomes INT_MIN.
  Vector2Int sum = Vector2Int(INT_MAX, 1) + Vector2Int(1, 1);
  EXPECT_EQ(sum.x, INT_MIN);
  EXPECT_EQ((-Vector2Int(INT_MIN, 5)).x, INT_MIN);
  // The true quotient, 2^31, does not fit in an int, and the bare division can trap the processor.
  EXPECT_EQ((Vector2Int(INT_MIN, 0) / -1).x, INT_MIN);
}

TEST(Vector3Int, ScalingIsCommutativeAndComponentWise) {
  ExpectVec(3 * Vector3Int(1, 2, 3), 3, 6, 9);
  ExpectVec(Vector3Int(1, 2, 3) * 3, 3, 6, 9);
  ExpectVec(Vector3Int(1, 2, 3) - Vector3Int(3, 2, 1), -2, 0, 2);
  ExpectVec(-Vector3Int(1, -2, 3), -1, 2, -3);
  ExpectVec(Vector3Int(9, -9, 8) / 0, 0, 0, 0);
  Vector3Int v = Vector3Int::zero;
  v[2] = 5;
  v[3] = 1;
  ExpectVec(v, 0, 0, 5);
  v.Set(1, 1, 1);
  ExpectVec(Vector3Int(v), 1, 1, 1);
}

TEST(Rect2D, EdgesFollowCentreAndSize) {
  Rect2D rect(0, 0, 10, 4);
  EXPECT_FLOAT_EQ(rect.xMin(), -5);
  EXPECT_FLOAT_EQ(rect.xMax(), 5);
  EXPECT_FLOAT_EQ(rect.yMin(), -2);
  EXPECT_FLOAT_EQ(rect.yMax(), 2);
  // Edges belong to the rectangle: (5, 2) is its corner and counts as inside.
  EXPECT_TRUE(rect.IsInRect(5, 2));
  EXPECT_FALSE(rect.IsInRect(5.01f, 0));
  // The centre stays put, so both x edges move by 5 while the y edges keep their place.
  rect.set_width(20);
  EXPECT_FLOAT_EQ(rect.xMin(), -10);
  EXPECT_FLOAT_EQ(rect.xMax(), 10);
  EXPECT_FLOAT_EQ(rect.yMax(), 2);
  rect.set_x(1);
  rect.set_height(2);
  rect.set_y(-1);
  // Centre 1 minus half of width 20 gives -9; on y, centre -1 and height 2 give -2 and 0.
  EXPECT_FLOAT_EQ(rect.xMin(), -9);
  EXPECT_FLOAT_EQ(rect.yMin(), -2);
  EXPECT_FLOAT_EQ(rect.yMax(), 0);
}

}  // namespace
}  // namespace TesselFramework
