/*
 * Holds the prop table to literal expectations: its row order, the fields of sample rows, the ids
 * of each listed kind, and which enum members have a row. The tests that need a table build their
 * own PropDataConfig and read it through data(), Get or Check, so they share no state and can run
 * in any order. Rows store ids and kinds as plain int32_t, which is why enum values are cast
 * before a lookup or comparison.
 */
#include "config/PropDataConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace MainGame {
namespace {

// Ids come out in table order, not sorted, because the scan follows data(); a kind without rows
// gives an empty vector.
std::vector<int32_t> IdsOfKind(const PropDataConfig& table, PropTypeEnum kind) {
  std::vector<int32_t> ids;
  for (const auto& [id, row] : table.data()) {
    if (row.propType == static_cast<int32_t>(kind)) ids.push_back(id);
  }
  return ids;
}

TEST(PropDataConfigTest, RowsInTableOrder) {
  PropDataConfig table;
  std::vector<int32_t> keys = table.data().Keys();
  std::vector<int32_t> expected;
  for (int32_t id = 0; id <= 49; ++id)
    expected.push_back(id);
  for (int32_t id = 1000; id <= 1005; ++id)
    expected.push_back(id);
  // Prop 52 stands after 1005 in the table, so sorting the keys would break this check. The full
  // list is 50 + 6 + 1 + 18 = 75 ids.
  expected.push_back(52);
  for (int32_t group : {2100, 2200, 2300}) {
    // Steps start at 1: group 2100 gives 2101 to 2106, and 2100 itself is no key.
    for (int32_t step = 1; step <= 6; ++step)
      expected.push_back(group + step);
  }
  EXPECT_EQ(keys, expected);
}

TEST(PropDataConfigTest, KindsStorageIdsAndPictures) {
  PropDataConfig table;
  struct Case {
    int32_t id;
    int32_t propType;
    int32_t durationTime;
    int32_t realPropId;
    std::string iconName;
    std::string propName;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {0, 0, 0, 0, "", "bg", {}},
      {1, 0, 0, 0, "reward_coin", "coin", {"OnCoinRefresh"}},
      {4, 0, 0, 0, "reward_shuffle", "shuffle", {"OnPropRefresh"}},
      {6, 2, 0, 0, "", "pumpkinPro", {}},
      {19, 0, 0, 0, "reward_ruby", "diamond", {}},  // rubies announce nothing of their own
      {27, 0, 0, 0, "reward_sticker", "sticker", {"OnStickersRefresh"}},
      {31, 4, 0, 1000, "reward_bell", "铃铛", {}},
      {36, 4, 0, 1005, "reward_tree", "圣诞树", {}},
      {42, 5, 10, 0, "ic_clover_tag", "cloverGain", {}},
      {46, 1, 0, 0, "reward_coin", "金币储蓄罐", {}},
      {47, 0, 0, 0, "reward_key", "wrodpass", {}},
      {48, 5, 60, 0, "reward_timebee", "", {}},  // its name is the text of the empty key
      {1000, 3, 0, 0, "head_christmas_bell", "铃铛", {}},
      {52, 0, 0, 0, "reward_gingerbread", "", {}},
      {2101, 0, 0, 0, "achieve_head_board_2101", "achieve_frame_2101", {}},
      {2306, 0, 0, 0, "achieve_head_board_2306", "achieve_frame_2306", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const PropDataConfigClass* row = table.Get(c.id);
    // A missing row must end the test here, since the lines below read through the pointer.
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->propId, c.id);
    EXPECT_EQ(row->propType, c.propType);
    EXPECT_EQ(row->durationTime, c.durationTime);
    EXPECT_EQ(row->realPropId, c.realPropId);
    EXPECT_EQ(row->iconName, c.iconName);
    EXPECT_EQ(row->propName, c.propName);
    EXPECT_EQ(row->events, c.events);
  }
  // Prop 31 is stored under 1000, whose picture is the avatar's.
  EXPECT_EQ(table.Get(table.Get(31)->realPropId)->iconName, "head_christmas_bell");
  for (PropEnum none : {PropEnum::None, PropEnum::Head, PropEnum::Bottle})
    EXPECT_FALSE(table.Check(static_cast<int32_t>(none)));
}

TEST(PropDataConfigTest, KindListsFollowTableOrder) {
  PropDataConfig table;
  EXPECT_EQ(IdsOfKind(table, PropTypeEnum::BlockEffect), (std::vector<int32_t>{43, 44, 45}));
  EXPECT_EQ(IdsOfKind(table, PropTypeEnum::Time), (std::vector<int32_t>{42, 48}));
  EXPECT_EQ(IdsOfKind(table, PropTypeEnum::Compound),
            (std::vector<int32_t>{31, 32, 33, 34, 35, 36}));
  EXPECT_EQ(IdsOfKind(table, PropTypeEnum::Head),
            (std::vector<int32_t>{1000, 1001, 1002, 1003, 1004, 1005}));
  EXPECT_EQ(IdsOfKind(table, PropTypeEnum::Badge).size(), 14u);
  EXPECT_EQ(IdsOfKind(table, PropTypeEnum::Normal), (std::vector<int32_t>{46}));
}

TEST(PropDataConfigTest, EveryMemberButNoneHeadAndBottleHasItsRow) {
  PropDataConfig table;
  for (const auto& [member, name] : kPropEnumNames) {
    SCOPED_TRACE(std::string(name));
    bool rowless =
        member == PropEnum::None || member == PropEnum::Head || member == PropEnum::Bottle;
    // Comparing with !rowless checks both directions: a member that lost its row fails, and so
    // does one of the three exceptions that gained one.
    EXPECT_EQ(table.Check(static_cast<int32_t>(member)), !rowless);
  }
}

TEST(PropDataConfigTest, MemberNamesAndBadgePictures) {
  EXPECT_EQ(PropEnumName(PropEnum::SunLight), "SunLight");
  // A value without a member name falls back to its decimal digits; 31 is a row id all the same.
  EXPECT_EQ(PropEnumName(static_cast<PropEnum>(31)), "31");
  // The member name is lower-cased and the number joined with an underscore, without padding: 3
  // gives _3 and 12 gives _12.
  EXPECT_EQ(BadgeSpriteName(PropEnum::PumpkinPro, 2), "pumpkinpro_2");
  EXPECT_EQ(BadgeSpriteName(PropEnum::Pumpkin, 3), "pumpkin_3");
  EXPECT_EQ(BadgeSpriteName(PropEnum::SailboatPro, 12), "sailboatpro_12");
}

}  // namespace
}  // namespace MainGame
