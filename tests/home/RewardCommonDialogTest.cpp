// The common reward dialog and its cells: the list and box forms, the box's timeline, the claim,
// the double by rewarded video, the flight to the home screen and the answer to each opener.
#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

#include "base/DebugLog.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "playerdata/rewards/RewardCommonDialogPanel.h"
#include "playerdata/rewards/RewardCommonItem.h"
#include "presentation/panels/Dialogs.h"
#include "tests/home/HomeFixture.h"

namespace MainGame::testing {
namespace {

class DialogRewardHost : public RecordingHost {
 public:
  std::vector<int32_t> collectedBoxes;
  std::function<void(bool)> video;  // the rewarded video waiting for its end
  void CollectStarTaskBox(int32_t index) override { collectedBoxes.push_back(index); }
  bool ShowRewardVideo(std::function<void(bool)> callback) override {
    video = std::move(callback);
    return true;
  }
};

class RewardCommonDialogTest : public HomeFixture {
 protected:
  RewardCommonDialogTest() { UseHost(rewards); }

  RewardCommonDialogPanel* Open(RewardArgs args,
                                std::function<void(RewardCommonDialogPanel*)> set = {}) {
    mgr().OpenTopPanel<RewardCommonDialogPanel>(std::move(args),
                                                [set](TesselFramework::AbstractPanel* p) {
                                                  if (set)
                                                    set(dynamic_cast<RewardCommonDialogPanel*>(p));
                                                });
    Frames(2);
    return mgr().FindPanel<RewardCommonDialogPanel>();
  }
  int Coins() { return PropMgr::S().GetPropCount(PropEnum::Coin); }
  int ShownActive(RewardCommonDialogPanel* d) {
    int n = 0;
    for (const auto& c : d->shownCells())
      if (c && c->gameObject()->activeSelf()) ++n;
    return n;
  }

  std::shared_ptr<DialogRewardHost> rewards = std::make_shared<DialogRewardHost>();
};

// An opener of the reward dialog that waits for its answer.
class RewardOpener : public engine::Cloneable<RewardOpener> {
 public:
  static constexpr std::string_view kComponentName = "RewardOpener";
  std::optional<TesselFramework::DialogOutcome<RewardResult>> got;
  engine::Routine Give(std::vector<PropItem> list) {
    const RewardArgs args{.rewards = list};  // by name: it owns its list (Dialogs.h)
    got = co_await TesselFramework::Dialogs::Show<RewardCommonDialogPanel>(args);
  }
};

TEST(RewardCommonDialogText, AScriptTextBecomesTheListOrTheBoxArguments) {
  using Items = std::vector<PropItem>;
  const Items two{{PropEnum::Coin, 20}, {PropEnum::Tip, 2}};
  struct Case {
    std::string text;
    std::optional<Items> rewards;  // none: refused
    std::optional<int> box;
  };
  const Case cases[] = {
      {"Coin:20,Tip:2", two, std::nullopt},
      {"Coin:20,2:2 box 3", two, 3},
      {"Coin:20,Tip:2 x5", std::nullopt, std::nullopt},
      {"Coin:20 box", std::nullopt, std::nullopt},
      {"Coin:20 box 3 4", std::nullopt, std::nullopt},
      {"Coin20", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    std::string error;
    std::optional<RewardArgs> args = RewardArgs::FromText(c.text, &error);
    ASSERT_EQ(args.has_value(), c.rewards.has_value()) << c.text;
    if (!args) {
      EXPECT_NE(error.find("cannot read the rewards"), std::string::npos) << error;
      continue;
    }
    EXPECT_EQ(args->rewards, *c.rewards) << c.text;
    EXPECT_EQ(args->isCommon, !c.box) << c.text;
    if (c.box) {
      EXPECT_EQ(args->boxId, *c.box) << c.text;
    }
  }
}

TEST_F(RewardCommonDialogTest, BoxAnimationNamesFollowTheBoxId) {
  const std::tuple<int, std::string, std::string> cases[] = {
      {5, "bx_6_td", "bx_6_lx"},  {0, "bx_1_td", "bx_1_lx"}, {7, "bx_1_td", "bx_1_lx"},
      {-1, "bx_1_td", "bx_1_lx"}, {101, "td1", "lx1"},       {103, "td3", "lx3"}};
  for (const auto& [id, idle, open] : cases) {
    EXPECT_EQ(RewardCommonDialogPanel::BoxIdleAnim(id), idle) << id;
    EXPECT_EQ(RewardCommonDialogPanel::BoxOpenAnim(id), open) << id;
  }
}

TEST_F(RewardCommonDialogTest, CellBadgesReadPerProp) {
  const std::pair<PropItem, std::optional<std::string>> cases[] = {
      {{PropEnum::CloverGain, 3}, "30min"},
      {{PropEnum::Coin, 5}, "x5"},
      {{PropEnum::Tip, 1}, "x1"},
      {{PropEnum::TimeBee, 2}, std::nullopt},
      {{PropEnum::BlockSkin, 7}, std::nullopt},
      {{PropEnum::Head, 4}, std::nullopt}};
  for (const auto& [item, badge] : cases)
    EXPECT_EQ(RewardCommonItem::BadgeText(item), badge) << static_cast<int>(item.propEnum);
}

TEST_F(RewardCommonDialogTest, AListIsClaimedAfterItsDelayAndClosesWhenTheCoinsHaveFlown) {
  EventRecorder events;
  events.Listen({EventID::OnRewardDialogPanelClose});
  const int before = Coins();
  const std::vector<PropItem> list{{PropEnum::Coin, 25}, {PropEnum::Tip, 2}};
  RewardCommonDialogPanel* d = Open(RewardArgs{.rewards = list});
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->isCommon());
  ASSERT_EQ(d->shownCells().size(), 2u);
  EXPECT_EQ(d->shownCells()[0]->rewradNum->text(), "x25");
  d->claimBtn->onClick().Invoke();  // within 0.8 s: ignored
  EXPECT_EQ(Coins(), before);
  Frames(50);
  d->claimBtn->onClick().Invoke();
  EXPECT_EQ(Coins(), before + 25);
  EXPECT_EQ(PropMgr::S().GetPropCount(PropEnum::Tip), 2 + 0);
  Frame();
  EXPECT_EQ(mgr().FindPanel<RewardCommonDialogPanel>(), nullptr);
  EXPECT_EQ(events.ids().size(), 1u);
}

TEST_F(RewardCommonDialogTest, ABoxOpensOnItsTimelineAndOnlyTheStarTaskBoxIsCollected) {
  for (bool starTask : {true, false}) {
    rewards->collectedBoxes.clear();
    EventRecorder events;
    events.Listen({EventID::OnRewardCommonOpenBox});
    const std::vector<PropItem> list{
        {PropEnum::Coin, 10}, {PropEnum::Tip, 1}, {PropEnum::Search, 1}};
    RewardCommonDialogPanel* d =
        Open(RewardArgs{.rewards = list, .isCommon = false, .boxId = 5},
             [starTask](RewardCommonDialogPanel* p) { p->isStarTaskBox = starTask; });
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->isCommon());
    EXPECT_TRUE(d->shownCells().empty());  // a closed box shows nothing
    Frames(50);
    d->claimBtn->onClick().Invoke();  // the tap opens the box
    EXPECT_TRUE(d->isBoxOpened());
    EXPECT_FALSE(d->isCanClick());
    Frames(9);  // 0.15 s
    EXPECT_TRUE(events.ids().empty());
    Frames(2);  // 0.18 s
    EXPECT_EQ(events.ids().size(), 1u);
    EXPECT_EQ(rewards->collectedBoxes, starTask ? std::vector<int32_t>{5} : std::vector<int32_t>{});
    Frames(12);  // 0.38 s
    EXPECT_FALSE(d->lightEffect->activeSelf());
    Frames(3);  // 0.43 s
    EXPECT_TRUE(d->lightEffect->activeSelf());
    Frames(8);  // 0.56 s
    EXPECT_TRUE(d->shownCells().empty());
    Frames(3);  // 0.61 s: the first cell is out
    EXPECT_EQ(ShownActive(d), 1);
    Frames(6);  // 0.71 s
    EXPECT_EQ(ShownActive(d), 2);
    EXPECT_FALSE(d->isCanClick());
    Frames(6);  // 0.81 s
    EXPECT_TRUE(d->isCanClick());
    EXPECT_EQ(ShownActive(d), 3);
    d->claimBtn->onClick().Invoke();
    Frames(2);
    EXPECT_EQ(mgr().FindPanel<RewardCommonDialogPanel>(), nullptr);
  }
}

TEST_F(RewardCommonDialogTest, ADoubledListGrantsTwiceAndTheOpenersListStaysAsItWas) {
  const int before = Coins();
  const std::vector<PropItem> list{{PropEnum::Coin, 50}};
  RewardCommonDialogPanel* d = Open(RewardArgs{.rewards = list});
  d->doubleRewardBtn->onClick().Invoke();
  ASSERT_TRUE(rewards->video);
  rewards->video(true);
  EXPECT_EQ(d->rewards()[0].count, 100);
  EXPECT_FALSE(d->doubleRewardBtn->gameObject()->activeSelf());
  Frames(50);
  d->claimBtn->onClick().Invoke();
  EXPECT_EQ(Coins(), before + 100);
  EXPECT_EQ(list[0].count, 50);
}

TEST_F(RewardCommonDialogTest, AVideoThatEndsAfterTheClaimGrantsTheDifference) {
  const int before = Coins();
  RewardCommonDialogPanel* d = Open(RewardArgs{.rewards = {{PropEnum::Coin, 50}}});
  d->doubleRewardBtn->onClick().Invoke();
  Frames(50);
  d->claimBtn->onClick().Invoke();
  EXPECT_EQ(Coins(), before + 50);
  d->doubleRewardBtn->onClick().Invoke();  // refused once the claim started
  Frames(5);
  EXPECT_EQ(mgr().FindPanel<RewardCommonDialogPanel>(), nullptr);
  ASSERT_TRUE(rewards->video);
  rewards->video(true);  // the dialog is gone: the second 50 still arrives
  EXPECT_EQ(Coins(), before + 100);
}

TEST_F(RewardCommonDialogTest, OnlyTheEffectGrantsNothingAndOffersNoDouble) {
  const int before = Coins();
  RewardCommonDialogPanel* d = Open(RewardArgs{.rewards = {{PropEnum::Coin, 30}}},
                                    [](RewardCommonDialogPanel* p) { p->SetOnlyEffect(true); });
  EXPECT_FALSE(d->doubleRewardBtn->gameObject()->activeSelf());
  d->OnClickDoubleAdBtn();
  EXPECT_FALSE(rewards->video);
  Frames(50);
  d->claimBtn->onClick().Invoke();
  EXPECT_EQ(Coins(), before);
}

TEST_F(RewardCommonDialogTest, WithTheHomeScreenOpenTheCellsFlyThereAndOutliveTheDialog) {
  HomePanel* home = OpenHome();
  RewardCommonDialogPanel* d =
      Open(RewardArgs{.rewards = {{PropEnum::Tip, 1}, {PropEnum::Coin, 5}}});
  Frames(50);
  d->claimBtn->onClick().Invoke();
  Frame();
  EXPECT_EQ(mgr().FindPanel<RewardCommonDialogPanel>(), nullptr);
  EXPECT_EQ(home->rewardLayout->childCount(), 2);
  Frames(90);  // the 1 s flight and 0.3 s after it
  EXPECT_EQ(home->rewardLayout->childCount(), 0);
}

TEST_F(RewardCommonDialogTest, TwoOpenersAtOnceEachResumeWithTheirOwnClaim) {
  EventRecorder events;
  events.Listen({EventID::OnRewardDialogPanelClose});
  auto* first = engine::GameObject::Create("first")->AddComponent<RewardOpener>();
  auto* second = engine::GameObject::Create("second")->AddComponent<RewardOpener>();
  const std::vector<PropItem> coins{{PropEnum::Coin, 25}};
  const std::vector<PropItem> tips{{PropEnum::Tip, 2}};
  first->StartCoroutine(first->Give(coins));
  second->StartCoroutine(second->Give(tips));
  for (RewardOpener* opener : {first, second}) {
    Frames(50);  // past the claim's delay
    RewardCommonDialogPanel* d = mgr().FindPanel<RewardCommonDialogPanel>();
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->shownCells().size(), 1u);
    EXPECT_FALSE(opener->got);
    d->claimBtn->onClick().Invoke();
    Frames(90);  // the flight, then the close
    ASSERT_TRUE(opener->got);
    EXPECT_TRUE(opener->got->shown);
    EXPECT_TRUE(opener->got->result.claimed);
  }
  EXPECT_EQ(first->got->result.rewards, coins);
  EXPECT_EQ(second->got->result.rewards, tips);
  // The dialog's own event is still sent, once a close.
  EXPECT_EQ(events.ids().size(), 2u);
}

// Each reward has a hidden anchor cell standing on its place: one, two, or the rows of three
// (four rewards two a row); more than six keep the first six and say so. A lone skin has none.
TEST_F(RewardCommonDialogTest, AnchorCellsStandOnTheirPlacesByTheNumberOfRewards) {
  const PropEnum kinds[] = {PropEnum::Coin, PropEnum::Tip, PropEnum::Search, PropEnum::Shuffle,
                            PropEnum::Star, PropEnum::Bee, PropEnum::Ticket};
  struct Case {
    size_t rewards;
    std::vector<std::string> cells;  // the anchor cells in use, in reward order
    std::vector<bool> places;        // the six places shown (morePos), for three rewards or more
    bool bottomRow;
  };
  const std::vector<std::string> six{"moreItem0", "moreItem1", "moreItem2",
                                     "moreItem3", "moreItem4", "moreItem5"};
  const Case cases[] = {
      {1, {"oneItem"}, {}, true},
      {2, {"twoItem0", "twoItem1"}, {}, true},
      {3, {"moreItem0", "moreItem1", "moreItem2"}, {true, true, true}, false},
      {4,
       {"moreItem0", "moreItem1", "moreItem3", "moreItem4"},
       {true, true, false, true, true, false},
       true},
      {5, {six.begin(), six.begin() + 5}, {true, true, true, true, true, false}, true},
      {6, six, {true, true, true, true, true, true}, true},
      {7, six, {true, true, true, true, true, true}, true},
  };
  for (const Case& c : cases) {
    base::ScopedLogCapture log;
    std::vector<PropItem> list;
    for (size_t i = 0; i < c.rewards; ++i)
      list.emplace_back(kinds[i], static_cast<int32_t>(i + 1));
    RewardCommonDialogPanel* d = Open(RewardArgs{.rewards = list});
    ASSERT_NE(d, nullptr) << c.rewards;
    std::vector<std::string> names;
    for (const auto& cell : d->anchorCells()) {
      names.push_back(cell->gameObject()->name());
      EXPECT_FALSE(cell->gameObject()->activeSelf()) << c.rewards;
    }
    EXPECT_EQ(names, c.cells) << c.rewards;
    if (!c.places.empty()) {
      EXPECT_EQ(d->moreBottom->activeSelf(), c.bottomRow) << c.rewards;
      for (size_t i = 0; i < c.places.size(); ++i)
        EXPECT_EQ(d->morePos[i]->gameObject()->activeSelf(), c.places[i]) << c.rewards << " " << i;
    }
    // Each anchor cell holds its reward and stands where its place is.
    for (size_t i = 0; i < d->anchorCells().size(); ++i) {
      RewardCommonItem* cell = d->anchorCells()[i].get();
      EXPECT_EQ(cell->propItem.count, d->rewards()[i].count) << c.rewards << " " << i;
    }
    if (c.rewards == 4) {
      EXPECT_EQ(d->anchorCells()[2]->transform()->position(), d->morePos[3]->position());
      EXPECT_LT(d->morePos[3]->position().y, d->morePos[0]->position().y);  // the bottom row
    }
    if (c.rewards == 2) {
      EXPECT_EQ(d->anchorCells()[1]->transform()->position(), d->twoPos[1]->position());
      EXPECT_NE(d->twoPos[0]->position(), d->twoPos[1]->position());
    }
    EXPECT_EQ(log.Contains("道具个数大于6"), c.rewards > 6) << c.rewards;
    d->CloseSelfPanel();
    Frames(2);
  }
  RewardCommonDialogPanel* skin = Open(RewardArgs{.rewards = {{PropEnum::BlockSkin, 7}}});
  ASSERT_NE(skin, nullptr);
  EXPECT_TRUE(skin->anchorCells().empty());
}

// The bee count is the first bee reward's; a search reward claimed flies from its anchor cell
// towards the level, and a coin burst's end tells the game the reward is over.
TEST_F(RewardCommonDialogTest, TheClaimFliesTheSearchRewardAndEndsWithTheCoinBurst) {
  RewardCommonDialogPanel* d = Open(RewardArgs{.rewards = {{PropEnum::Search, 2},
                                                           {PropEnum::Bee, 1},
                                                           {PropEnum::Bee, 3},
                                                           {PropEnum::Coin, 10}},
                                               .flyHome = false});
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->beeNum(), 1);
  Frames(50);
  d->claimBtn->onClick().Invoke();
  EXPECT_EQ(rewards->landings.front(), "search");
  Frames(200);
  EXPECT_EQ(mgr().FindPanel<RewardCommonDialogPanel>(), nullptr);
  EXPECT_EQ(rewards->landings, (std::vector<std::string>{"search", "finish"}));
}

// After a theme level the Next button takes the claim's place: it grants, hides the dialog and
// 1.5 s later closes it and goes on with the theme; a Next before claims are taken does nothing.
// A finished theme's skin is not granted by the claim: the claim goes back to the theme screen.
TEST_F(RewardCommonDialogTest, TheThemeLevelsNextGrantsThenGoesOnAndAThemesSkinGoesBack) {
  const int before = Coins();
  RewardCommonDialogPanel* d = Open(RewardArgs{.rewards = {{PropEnum::Coin, 10}}, .flyHome = false},
                                    [](RewardCommonDialogPanel* p) { p->UpdateThemeLevel(); });
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->isThemeLevel());
  EXPECT_TRUE(d->nextBtn->gameObject()->activeSelf());
  EXPECT_FALSE(d->claimBtn->gameObject()->activeSelf());
  d->nextBtn->onClick().Invoke();  // within 0.8 s
  Frames(120);
  EXPECT_EQ(Coins(), before);
  ASSERT_NE(mgr().FindPanel<RewardCommonDialogPanel>(), nullptr);
  d->nextBtn->onClick().Invoke();
  EXPECT_EQ(Coins(), before + 10);
  EXPECT_FALSE(d->bgImg->activeSelf());
  Frames(80);  // 1.33 s: the coins' burst has ended, the dialog waits for the Next's time
  ASSERT_NE(mgr().FindPanel<RewardCommonDialogPanel>(), nullptr);
  EXPECT_EQ(rewards->landings, std::vector<std::string>{"finish"});
  Frames(15);  // 1.58 s
  EXPECT_EQ(mgr().FindPanel<RewardCommonDialogPanel>(), nullptr);
  EXPECT_EQ(rewards->landings, (std::vector<std::string>{"finish", "theme next"}));

  rewards->landings.clear();
  const int skins = PropMgr::S().GetPropCount(PropEnum::BlockSkin);
  RewardCommonDialogPanel* skin =
      Open(RewardArgs{.rewards = {{PropEnum::BlockSkin, 7}}, .from = 1});
  ASSERT_NE(skin, nullptr);
  Frames(50);
  skin->claimBtn->onClick().Invoke();
  Frames(2);
  EXPECT_EQ(mgr().FindPanel<RewardCommonDialogPanel>(), nullptr);
  EXPECT_EQ(rewards->landings, std::vector<std::string>{"theme screen 7"});
  EXPECT_EQ(PropMgr::S().GetPropCount(PropEnum::BlockSkin), skins);
}

TEST_F(RewardCommonDialogTest, NoArgumentClosesAtOnce) {
  EXPECT_EQ(Open({}), nullptr);
}

}  // namespace
}  // namespace MainGame::testing
