/*
 * Checks the rules that unlock features: the order of the feature ids, eight complete rows and the
 * shape of all rows. A rule pairs a list of conditions with a list of arguments by position.
 */
#include "config/FunctionUnlockDataConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace MainGame {
namespace {

// The table stores conditions as plain integers, so the enum values are converted once here to
// keep the rows below short.
constexpr int32_t kLevelLater = static_cast<int32_t>(FunctionUnlockType::LevelLater);
constexpr int32_t kLimitTime = static_cast<int32_t>(FunctionUnlockType::LimitTime);
constexpr int32_t kWordFind = static_cast<int32_t>(FunctionUnlockType::WordFind);
constexpr int32_t kPlayTime = static_cast<int32_t>(FunctionUnlockType::PlayTime);

TEST(FunctionUnlockDataConfigTest, RulesInCheckOrder) {
  FunctionUnlockDataConfig table;
  // Features by id: 2 WordSkin, 4 Dictionary, 5 Christmas, 6 ChristmasMap, 7 GardenMission,
  // 8 Pet, 12 CoinBank, 13 WordPass, 14 HiddenTemple, 15 Hangman, 17 XMas, 18 SearchGame.
  EXPECT_EQ(table.data().Keys(), (std::vector<int32_t>{2, 4, 5, 6, 7, 8, 12, 13, 14, 15, 17, 18}));
  using Row = FunctionUnlockDataConfigClass;
  // Conditions and arguments belong together by index: feature 5 has LevelLater with 18 and
  // LimitTime with 1. Swapping only one of the lists would change the rule.
  const Row rows[] = {
      {2, {kLevelLater}, {40}, -1, "", false},
      {4, {kWordFind}, {-1}, -1, "", false},
      {5, {kLevelLater, kLimitTime}, {18, 1}, -1, "2023-12-30", false},
      {6, {kLevelLater, kLimitTime}, {23, 2}, -1, "2024-01-01", true},
      {7, {kLevelLater, kPlayTime}, {40, 168}, -1, "", false},
      {13, {kLevelLater}, {60}, 168, "", false},
      {15, {kLevelLater}, {66}, 336, "", false},
      {18, {kLevelLater}, {66}, 336, "", false},
  };
  for (const Row& expected : rows) {
    SCOPED_TRACE(expected.functionEnum);
    const Row* row = nullptr;
    ASSERT_TRUE(table.CheckAndGet(expected.functionEnum, row));
    EXPECT_EQ(*row, expected);
  }
  for (const auto& [id, row] : table.data())
    EXPECT_EQ(row.unlock.size(), row.unlockArgs.size());
  // Set to null beforehand to show that a failed lookup leaves the pointer alone.
  const Row* none = nullptr;
  EXPECT_FALSE(table.CheckAndGet(10, none));  // SunLightBooster has no row
  EXPECT_EQ(none, nullptr);
}

}  // namespace
}  // namespace MainGame
