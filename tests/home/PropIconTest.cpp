// The pictures of rewards: a badge, a stamp, a tile skin and an avatar show their own picture
// (the item's count names which one), every other prop its icon; in the reward dialog's cells too.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/AssetSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "playerdata/PropItem.h"
#include "playerdata/rewards/RewardCommonDialogPanel.h"
#include "playerdata/rewards/RewardCommonItem.h"
#include "tests/home/HomeFixture.h"

namespace MainGame::testing {
namespace {

// A stamp album with one picture for every stamp.
class StampHost : public RecordingHost {
 public:
  std::shared_ptr<engine::Sprite> stamp;
  std::vector<int32_t> asked;
  std::shared_ptr<engine::Sprite> GetThemeStampSprite(int32_t stampId) const override {
    const_cast<StampHost*>(this)->asked.push_back(stampId);
    return stamp;
  }
};

class PropIconTest : public HomeFixture {
 protected:
  PropIconTest() {
    UseHost(stamps);
    std::string error;
    stamps->stamp = engine::AssetSource::current().LoadSprite("bell_1", &error);
  }
  static std::optional<std::string> NameOf(const std::shared_ptr<engine::Sprite>& sprite) {
    if (!sprite) return std::nullopt;
    return sprite->name();
  }
  std::shared_ptr<StampHost> stamps = std::make_shared<StampHost>();
};

TEST_F(PropIconTest, EachKindOfRewardShowsItsOwnPicture) {
  struct Case {
    PropItem item;
    std::optional<std::string> sprite;  // none: no picture
  };
  const Case cases[] = {
      {{PropEnum::Coin, 20}, "reward_coin"},
      {{PropEnum::Pumpkin, 2}, "pumpkin_2"},              // a badge: its own badge picture
      {{PropEnum::Pumpkin, -1}, std::nullopt},            // a badge without a badge id
      {{PropEnum::BlockSkin, 33}, "Reward_skin_hidden"},  // the skin's reward picture
      {{PropEnum::BlockSkin, 999}, std::nullopt},         // no such skin
      {{PropEnum::Head, 0}, "head_christmas_bell"},       // the avatar's picture
      {{PropEnum::Head, 999}, std::nullopt},
      {{PropEnum::Bg, 3}, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NameOf(c.item.icon()), c.sprite)
        << static_cast<int>(c.item.propEnum) << " " << c.item.count;
  }
  // A stamp's picture is the stamp album's, for that stamp.
  ASSERT_NE(stamps->stamp, nullptr);
  EXPECT_EQ(PropItem(PropEnum::Stamp, 7).icon(), stamps->stamp);
  EXPECT_EQ(stamps->asked, std::vector<int32_t>{7});
}

// The reward dialog's cells show those pictures, not the coin's.
TEST_F(PropIconTest, TheRewardDialogsCellsShowTheSkinAndTheBadge) {
  mgr().OpenTopPanel<RewardCommonDialogPanel>(
      RewardArgs{.rewards = {{PropEnum::BlockSkin, 33}, {PropEnum::Pumpkin, 2}}});
  Frames(2);
  auto* dialog = mgr().FindPanel<RewardCommonDialogPanel>();
  ASSERT_NE(dialog, nullptr);
  std::vector<std::optional<std::string>> shown;
  for (const auto& cell : dialog->shownCells()) {
    if (!cell || !cell->gameObject()->activeSelf()) continue;
    engine::Image* icon = cell->rewardIcon.get();
    ASSERT_NE(icon, nullptr);
    shown.push_back(NameOf(icon->sprite()));
  }
  EXPECT_EQ(shown, (std::vector<std::optional<std::string>>{"Reward_skin_hidden", "pumpkin_2"}));
}

}  // namespace
}  // namespace MainGame::testing
