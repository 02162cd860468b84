// The common reward dialog's flights to targets that its opener names: each claimed reward with
// a target flies there from its cell, under the opener's transform so the flight outlives the
// dialog; the position callbacks get where the rewards were shown.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "playerdata/rewards/RewardCommonDialogPanel.h"
#include "playerdata/rewards/RewardCommonItem.h"
#include "playerdata/rewards/RewardFlyEffects.h"
#include "tests/home/HomeFixture.h"

namespace MainGame::testing {
namespace {

class RewardFlyTargetTest : public HomeFixture {
 protected:
  RewardCommonDialogPanel* Open(RewardArgs args,
                                std::function<void(RewardCommonDialogPanel*)> set) {
    mgr().OpenTopPanel<RewardCommonDialogPanel>(std::move(args),
                                                [set](TesselFramework::AbstractPanel* p) {
                                                  set(dynamic_cast<RewardCommonDialogPanel*>(p));
                                                });
    Frames(2);
    return mgr().FindPanel<RewardCommonDialogPanel>();
  }
};

TEST_F(RewardFlyTargetTest, TargetedRewardsFlyUnderTheOpenersTransformAndThePositionIsPassedOn) {
  engine::GameObject* opener = engine::GameObject::CreateUI("opener");
  opener->AddComponent<engine::Canvas>();
  const engine::Vector3 tipCounter{300, 800, 0};
  std::optional<engine::Vector2> shownAt;
  RewardCommonDialogPanel* d =
      Open(RewardArgs{.rewards = {{PropEnum::Tip, 2}, {PropEnum::Coin, 5}}, .flyHome = false},
           [&](RewardCommonDialogPanel* dialog) {
             dialog->SetRewardFlyTarget({{PropEnum::Tip, tipCounter}}, opener->transform());
             dialog->AddPosCallBack([&](engine::Vector2 p) { shownAt = p; });
           });
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(d->shownCells().size(), 2u);
  const engine::Vector3 firstCell = d->shownCells()[0]->transform()->position();
  // The position callbacks hear where the first reward's anchor cell stands.
  ASSERT_EQ(d->anchorCells().size(), 2u);
  const engine::Vector3 firstAnchor = d->anchorCells()[0]->transform()->position();
  const int32_t coins = PropMgr::S().GetPropCount(PropEnum::Coin);
  Frames(50);
  d->claimBtn->onClick().Invoke();
  EXPECT_EQ(PropMgr::S().GetPropCount(PropEnum::Coin), coins + 5);
  Frame();
  // The dialog closed at once; only the tip flies, from its cell, under the opener.
  EXPECT_EQ(mgr().FindPanel<RewardCommonDialogPanel>(), nullptr);
  ASSERT_EQ(opener->transform()->childCount(), 1);
  ASSERT_TRUE(shownAt);
  EXPECT_FLOAT_EQ(shownAt->x, firstAnchor.x);
  EXPECT_FLOAT_EQ(shownAt->y, firstAnchor.y);
  engine::GameObject* icon = opener->transform()->GetChild(0)->gameObject();
  EXPECT_LT((icon->transform()->position() - firstCell).magnitude(), 1);
  auto* fly = icon->GetComponent<FlyPropItem>();
  ASSERT_NE(fly, nullptr);
  EXPECT_EQ(fly->propItem.propEnum, PropEnum::Tip);
  EXPECT_LT((fly->endPos - tipCounter).magnitude(), 1);
  const engine::Ref<FlyPropItem> flight(fly);
  Frames(90);  // the 1 s flight runs to its end after the dialog has gone
  // Then the icon goes back to the effects: nothing of it stays under the opener.
  EXPECT_TRUE(!flight || !flight->gameObject()->activeInHierarchy());
  EXPECT_TRUE(!flight || flight->transform()->parent() != opener->transform());
}

}  // namespace
}  // namespace MainGame::testing
