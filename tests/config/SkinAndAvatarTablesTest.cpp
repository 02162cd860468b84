/*
 * Checks the skin, avatar, event avatar and theme pack tables by comparing sample rows with
 * literals and counting the keys. Skin and avatar samples are compared as whole rows, so a change
 * to one field of a sampled row fails its test. Event avatar sets hold ids of HeadDataConfig rows,
 * and one test follows those ids to the avatar names.
 */
#include "config/SkinAndAvatarTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace MainGame {
namespace {

TEST(SkinAndAvatarTablesTest, SkinRows) {
  SkinsDataConfig skins;
  EXPECT_EQ(skins.data().Keys().size(), 38u);
  struct Case {
    int32_t id;
    std::string name, icon, textColor;
    // These floats are compared exactly, without a tolerance, so an expected value has to be the
    // same float the table holds, such as -8.6f.
    std::vector<float> wordOffset, offset, pivot;
    int32_t price;
    std::string rewardIcon;
  };
  const Case cases[] = {
      // The default skin's own letter offset, which the readers never use for placing letters.
      {0, "Classic", "_block_", "#FFFFFF", {0, 12}, {-8, -4}, {0.5f, 0.5f}, 0, ""},
      {2, "Apple", "block_skin_2", "#FFFFFF", {0, -8.6f}, {-20, -4}, {0.5f, 0.5f}, 30, ""},
      {13, "Wizard Hat", "block_skin_13", "#FFFFFF", {0, -21.7f}, {-8, -4}, {0.5f, 0.46f}, 90, ""},
      {18, "Black Cat", "block_skin_18", "#FFFFFF", {0, -29.8f}, {12, -4}, {0.5f, 0.4f}, 90, ""},
      {33,
       "emerald",
       "block_skin_33",
       "#FFFFFF",
       {0, 0},
       {-8, -4},
       {0.5f, 0.5f},
       0,
       "Reward_skin_hidden"},
      {34, "pumpkin", "block_skin_34", "#FFFFFF", {0, -13}, {-20, -16}, {0.5f, 0.44f}, 90, ""},
      {36,
       "Theme_block_disco",
       "block_skin_36",
       "#180221",
       {0, -11},
       {-8, -5},
       {0.5f, 0.5f},
       0,
       "block_skin_36_reward"},
      {37,
       "Theme_block_firework",
       "block_skin_37",
       "#FFFFFF",
       {0, -10},
       {-8, -6},
       {0.5f, 0.5f},
       0,
       "block_skin_37_reward"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const SkinsDataConfigClass* row = skins.Get(c.id);
    ASSERT_NE(row, nullptr);
    // The braces fill the row in its field order, so reordering or inserting fields in
    // SkinsDataConfigClass means changing this line too.
    EXPECT_EQ(*row, (SkinsDataConfigClass{c.id, c.name, c.icon, c.textColor, c.wordOffset, c.offset,
                                          c.pivot, c.price, c.rewardIcon}));
  }
  EXPECT_EQ(skins.Get(-3), nullptr);
  // With 38 skins the last id is 37, so 38 is the first key past the end.
  EXPECT_EQ(skins.Get(38), nullptr);
}

TEST(SkinAndAvatarTablesTest, AvatarsAndTheirBackgrounds) {
  HeadDataConfig heads;
  std::vector<int32_t> ids = heads.data().Keys();
  // The size must hold before the loop below indexes ids, or a shorter list would be read past its
  // end.
  ASSERT_EQ(ids.size(), 53u);
  for (int32_t i = 0; i < 53; ++i)
    EXPECT_EQ(ids[i], i);
  struct Case {
    int32_t id;
    std::string name, bg;
  };
  const Case cases[] = {
      {0, "head_christmas_bell", "head_bg4"},
      {10, "head_forest_mushroom", "head_bg1"},
      {22, "head_grassland_snow leopard", "head_bg3"},
      {29, "head_sea_seahorse", "head_bg2"},
      {34, "free_head2", ""},  // a row with an empty background, not a missing row
      {40, "xmas_head4", ""},
      {46, "thx_head6", "head_bg5"},
      {52, "christmas_avatar6", "head_bg2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // Dereferencing compares the row's contents; comparing the pointer would only tell which row
    // object it is.
    EXPECT_EQ(*heads.Get(c.id), (HeadDataConfigClass{c.id, c.name, c.bg}));
  }
}

TEST(SkinAndAvatarTablesTest, EventAvatarSetsAndThemePacks) {
  ActivityHeadConfig sets;
  HeadDataConfig heads;
  ASSERT_EQ(sets.data().size(), 2u);
  const ActivityHeadConfigClass* christmas = sets.Get(1);
  ASSERT_NE(christmas, nullptr);
  EXPECT_EQ(christmas->activity, 17);
  EXPECT_EQ(christmas->toast, "ChristmasPet_click_locked_avtar");
  std::vector<std::string> names;
  // The names follow the order of headList, so the check covers both which avatars are in the set
  // and their order. Id 52, for example, leads to christmas_avatar6.
  for (int32_t id : christmas->headList)
    names.push_back(heads.Get(id)->name);
  EXPECT_EQ(names, (std::vector<std::string>{"christmas_avatar1", "christmas_avatar2",
                                             "christmas_avatar3", "christmas_avatar4",
                                             "christmas_avatar5", "christmas_avatar6"}));
  // Set 0 is a run of six avatar ids that ends at 46, the row named thx_head6 above.
  EXPECT_EQ(sets.Get(0)->headList, (std::vector<int32_t>{41, 42, 43, 44, 45, 46}));

  ThemeLevelDataConfig packs;
  // Theme packs are keyed from 1, unlike the skins and avatars, which start at 0.
  EXPECT_EQ(packs.data().Keys(), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(packs.Get(1)->iconName, "ic_family");
  EXPECT_EQ(packs.Get(10)->iconName, "ic_brands");
}

}  // namespace
}  // namespace MainGame
