// The reward dialog with its large cells: the argument a script passes as text, the cells and
// their slots, the multiplier on the dialog's own copy, the claim and the display-only form.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "playerdata/rewards/RewardDialogPanel.h"
#include "playerdata/rewards/RewardItem.h"
#include "presentation/localisation/MyText.h"
#include "presentation/panels/PanelRegistry.h"
#include "tests/home/HomeFixture.h"

namespace MainGame::testing {
namespace {

using Arg = RewardDialogPanel::RewardDialogArg;

class RewardDialogTest : public HomeFixture {
 protected:
  RewardDialogPanel* Open(Arg args) {
    mgr().OpenPanel<RewardDialogPanel>(std::move(args));
    Frames(2);
    return mgr().FindPanel<RewardDialogPanel>();
  }
  int Count(PropEnum prop) { return PropMgr::S().GetPropCount(prop); }
};

TEST_F(RewardDialogTest, ScriptTextReadsAsAnArgument) {
  struct Case {
    std::string text;
    std::optional<std::vector<PropItem>> rewards;
    int32_t add;
    bool onlyUI;
  };
  const Case cases[] = {
      {"Coin:50", std::vector<PropItem>{{PropEnum::Coin, 50}}, 1, false},
      {"Coin:20,Tip:2 x5", std::vector<PropItem>{{PropEnum::Coin, 20}, {PropEnum::Tip, 2}}, 5,
       false},
      {"1:3 only-ui", std::vector<PropItem>{{PropEnum::Coin, 3}}, 1, true},
      {"Coin", std::nullopt, 1, false},
      {"Nothing:4", std::nullopt, 1, false},
      {"Coin:4 x", std::nullopt, 1, false},
      {"Coin:4 twice", std::nullopt, 1, false},
  };
  for (const Case& c : cases) {
    std::optional<Arg> arg = RewardDialogPanel::ParseArg(c.text);
    ASSERT_EQ(arg.has_value(), c.rewards.has_value()) << c.text;
    if (!arg) continue;
    EXPECT_EQ(arg->rewards, *c.rewards) << c.text;
    EXPECT_EQ(arg->add, c.add) << c.text;
    EXPECT_EQ(arg->isOnlyUI, c.onlyUI) << c.text;
  }
}

TEST_F(RewardDialogTest, CellTemplatesAndCountTextFollowTheRewards) {
  const std::pair<size_t, std::string> cases[] = {
      {1, "UI/Widgets/RewardItem"},       {2, "UI/Widgets/RewardItem_two"},
      {4, "UI/Widgets/RewardItem_two"},   {3, "UI/Widgets/RewardItem_three"},
      {5, "UI/Widgets/RewardItem_three"}, {0, "UI/Widgets/RewardItem_three"}};
  for (const auto& [n, path] : cases)
    EXPECT_EQ(RewardDialogPanel::CellTemplate(n), path) << n;
  EXPECT_EQ(RewardItem::CountText(20),
            "\u00D7"
            "20");
}

TEST_F(RewardDialogTest, AMultipliedListCountsUpOnItsCopyAndGrantsTheProduct) {
  const int coins = Count(PropEnum::Coin);
  const int tips = Count(PropEnum::Tip);
  const Arg opener({{PropEnum::Coin, 20}, {PropEnum::Tip, 2}}, 5, false);
  RewardDialogPanel* d = Open(opener);
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(d->items().size(), 2u);
  EXPECT_EQ(opener.rewards[0].count, 20);  // the opener's list stays as it was
  EXPECT_EQ(d->arg().rewards[0].count, 100);
  RewardItem* first = d->items()[0].get();
  EXPECT_EQ(first->rewardNum->text(),
            "\u00D7"
            "20");
  EXPECT_EQ(first->num_MyText->text(),
            "\u00D7"
            "5");
  EXPECT_TRUE(first->doubleGo->activeSelf());
  EXPECT_FALSE(d->isClaimShown());
  Frames(40);  // past the count's 0.6 s
  EXPECT_EQ(first->rewardNum->text(),
            "\u00D7"
            "100");
  EXPECT_EQ(d->items()[1]->rewardNum->text(),
            "\u00D7"
            "10");
  EXPECT_TRUE(d->isClaimShown());
  // The two cells stand apart on the slots of their group.
  EXPECT_NE(d->items()[0]->transform()->position().x, d->items()[1]->transform()->position().x);
  Frames(30);  // the pop-in is over
  d->GetReward();
  d->GetReward();  // a second tap grants nothing more
  EXPECT_EQ(Count(PropEnum::Coin), coins + 100);
  EXPECT_EQ(Count(PropEnum::Tip), tips + 10);
  Frames(30);
  EXPECT_NE(mgr().FindPanel<RewardDialogPanel>(), nullptr);  // waits for its coin burst
  Frames(90);
  EXPECT_EQ(mgr().FindPanel<RewardDialogPanel>(), nullptr);
}

TEST_F(RewardDialogTest, PlainAndDisplayOnlyOpenings) {
  for (bool onlyUI : {false, true}) {
    const int coins = Count(PropEnum::Coin);
    bool closed = false;
    RewardDialogPanel* d = Open(Arg({{PropEnum::Coin, 50}}, 1, onlyUI));
    ASSERT_NE(d, nullptr);
    d->AddCloseCallBack([&closed] { closed = true; });
    EXPECT_TRUE(d->isClaimShown());  // nothing to multiply: the claim shows at once
    EXPECT_FALSE(d->items()[0]->doubleGo->activeSelf());
    Frames(30);
    d->GetReward();
    Frames(120);  // the coin burst into the top bar ends, then the dialog closes
    EXPECT_EQ(Count(PropEnum::Coin), coins + (onlyUI ? 0 : 50)) << onlyUI;
    EXPECT_TRUE(closed);
    EXPECT_FALSE(TesselFramework::BackMgr::S().isPause);
  }
}

TEST_F(RewardDialogTest, AnAvatarCellHidesItsCountAndAScriptOpensTheDialogByText) {
  // A script's text goes through the registry entry's conversion, as the runner's does.
  std::string error;
  std::optional<TesselFramework::PanelArgs> byName =
      TesselFramework::PanelRegistry::ArgsFromText("RewardDialogPanel", "Head:4,Coin:3", &error);
  ASSERT_TRUE(byName) << error;
  mgr().OpenPanelById(*TesselFramework::PanelIdOf<RewardDialogPanel>(),
                      TesselFramework::PanelType::Auto, {}, std::move(*byName));
  Frames(2);
  RewardDialogPanel* d = mgr().FindPanel<RewardDialogPanel>();
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(d->items().size(), 2u);
  EXPECT_TRUE(d->items()[0]->avatarGo->activeSelf());
  EXPECT_FALSE(d->items()[0]->rewardNum->gameObject()->activeSelf());
  EXPECT_TRUE(d->items()[1]->rewardNum->gameObject()->activeSelf());
}

}  // namespace
}  // namespace MainGame::testing
