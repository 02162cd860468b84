/*
 * Checks two tables of a single row each, stored under key 0; a neighbouring key finds nothing.
 */
#include "config/StarterBoardAndABTables.h"

#include <gtest/gtest.h>

#include <vector>

namespace MainGame {
namespace {

TEST(StarterBoardAndABTablesTest, OneRowEachUnderKeyZero) {
  AccountDataConfig boards;
  ASSERT_EQ(boards.data().size(), 1u);
  EXPECT_EQ(boards.Get(0)->boards, (std::vector<int32_t>{-1, 2001, 2002, 2003}));
  EXPECT_EQ(boards.Get(1), nullptr);

  ABDefineConfig paths;
  ASSERT_EQ(paths.data().size(), 1u);
  // The path only has to be present; its text is not compared.
  EXPECT_FALSE(paths.Get(0)->gameDataTargetPath.empty());
  EXPECT_EQ(paths.Get(-1), nullptr);
}

}  // namespace
}  // namespace MainGame
