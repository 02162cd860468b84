/*
 * Checks the tables behind the opening screen tips and the promotion entries. Tip pictures are
 * listed in one table and have their colour and position in another, joined by picture name.
 * Promotion entry 0 stands for the publisher and carries only a link, while entries 1 to 5 stand
 * for apps.
 */
#include "config/PromotionAndTipTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace MainGame {
namespace {

TEST(PromotionAndTipTablesTest, TipColoursByPicture) {
  OpenScreenTipColorDataConfig colours;
  // Asserted before the last row is read by position.
  ASSERT_EQ(colours.data().size(), 19u);
  EXPECT_EQ(colours.data().at(0).first, "block_skin_1");
  EXPECT_EQ(colours.data().at(18).first, "block_skin_19");
  EXPECT_EQ(*colours.Get("block_skin_8"),
            (OpenScreenTipColorDataConfigClass{"block_skin_8", "#39150A", 12}));
  // The position can be negative as well as positive, as for picture 8 with 12.
  EXPECT_EQ(colours.Get("block_skin_4")->pos, -16);
  EXPECT_EQ(colours.Get("block_skin_16")->color, "#001751");
  EXPECT_EQ(colours.Get("block_skin_20"), nullptr);
}

TEST(PromotionAndTipTablesTest, TipsAndPromotionEntries) {
  OpenScreenTipDataConfig tips;
  const OpenScreenTipDataConfigClass& row = *tips.Get(0);
  // As many pictures as there are colour rows, with the same first and last names, so a picture
  // shown with a tip finds its colour.
  ASSERT_EQ(row.icon.size(), 19u);
  EXPECT_EQ(row.icon.front(), "block_skin_1");
  EXPECT_EQ(row.icon.back(), "block_skin_19");
  EXPECT_EQ(row.tips, (std::vector<std::string>{"implies_answer", "quickly_scanning",
                                                "search_booster", "shuffle_block",
                                                "suggest_feedback", "chang_bg", "collectin_star",
                                                "diamonds_crown", "earn_sticker_desc", "get_bg"}));

  BrindleWordConfig entries;
  EXPECT_EQ(entries.data().Keys(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
  const BrindleWordConfigClass& publisher = *entries.Get(0);
  EXPECT_FALSE(publisher.url.empty());
  // The joined text is empty only if all five fields are, so one comparison covers them all.
  EXPECT_EQ(publisher.attributionUrl + publisher.packageName + publisher.picName +
                publisher.videoName + publisher.icon,
            "");
  int videos = 0;
  for (int32_t id = 1; id <= 5; ++id) {
    const BrindleWordConfigClass& app = *entries.Get(id);
    EXPECT_FALSE(app.packageName.empty());
    EXPECT_FALSE(app.icon.empty());
    // A video is optional for an app, unlike the package name and icon, so only the total is
    // fixed.
    videos += app.videoName.empty() ? 0 : 1;
  }
  EXPECT_EQ(videos, 2);
}

}  // namespace
}  // namespace MainGame
