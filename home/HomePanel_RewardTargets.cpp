// HomePanel: where rewards land on the home screen, the "+count" pop-up on a feature icon, and the
// flight that the common reward dialog asks of the home screen when it closes over it.
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITemplate.h"
#include "home/HomeIconRewardItem.h"
#include "home/HomePanel.h"
#include "playerdata/PropMgr.h"
#include "playerdata/rewards/RewardFlyEffects.h"
#include "playerdata/rewards/TopBarPanel.h"
#include "presentation/audio/AudioMgr.h"
#include "presentation/panels/UIMgr.h"
#include "presentation/widgets/EffectMgr.h"

namespace MainGame {

using TesselFramework::UIMgr;

namespace {
constexpr float kDialogFlyTime = 1;
constexpr size_t kAllAtOnce = 3;  // up to this many flights leave together
}  // namespace

engine::Transform* HomePanel::RewardLayout() {
  return rewardLayout ? rewardLayout.get() : transform();
}

engine::Transform* HomePanel::GetPropFlyTarget(PropEnum prop) {
  switch (prop) {
    case PropEnum::Coin:
      return nullptr;  // the top bar's counter, which is not part of this screen
    case PropEnum::Sticker:
    case PropEnum::LeavesEffect:
    case PropEnum::SnowEffect:
      if (themeBtn) return themeBtn->transform();
      break;
    case PropEnum::Star:
      if (starImgPos) return starImgPos.get();
      break;
    default:
      // The stamp, tournament, account, pet, garden, word-pass, hidden-temple and Christmas
      // icons that would take the other rewards are not part of the screen yet.
      break;
  }
  return levelBtn ? levelBtn->transform() : transform();
}

engine::Vector3 HomePanel::GetPropFlyPos(PropEnum prop) {
  if (prop == PropEnum::Coin) {
    if (TopBarPanel* bar = UIMgr::S()->FindPanel<TopBarPanel>()) return bar->GetCoinsPosition();
    return engine::Vector3::zero();
  }
  return GetPropFlyTarget(prop)->position();
}

void HomePanel::PlayIconAddAnim(const PropItem& item, engine::Transform* target) {
  if (!target) return;
  auto tmpl = LoadPageRes("Resources/UI/Widgets/IconAddObj").As<engine::UITemplate>();
  if (!tmpl) return;
  engine::GameObject* obj = engine::Instantiate(*tmpl, target);
  if (!obj) return;
  auto* reward = obj->GetComponent<HomeIconRewardItem>();
  if (!reward) {
    engine::Destroy(obj);
    return;
  }
  reward->propEnum = item.propEnum;
  reward->targetIcon = target;
  m_TempAddObjs.emplace_back(obj);
  reward->ShowRewardAnim(item.count);
}

void HomePanel::ShowHomeRewardAnim(const std::vector<PropItem>& rewards,
                                   const std::vector<std::vector<engine::Vector3>>& startPos) {
  StartCoroutine(HomeRewardFly(rewards, startPos));
}

engine::Routine HomePanel::HomeRewardFly(std::vector<PropItem> rewards,
                                         std::vector<std::vector<engine::Vector3>> startPos) {
  std::vector<std::vector<engine::Ref<FlyPropItem>>> groups;
  size_t next = 0;
  size_t made = 0;
  bool refreshRank = false;
  TopBarPanel* bar = UIMgr::S()->FindPanel<TopBarPanel>();
  for (const auto& positions : startPos) {
    auto& group = groups.emplace_back();
    // Fly items only while rewards remain: a caller with more positions than rewards is
    // served, not read past the list's end.
    for (size_t i = 0; i < positions.size() && next < rewards.size(); ++i, ++next) {
      const PropItem& item = rewards[next];
      refreshRank = refreshRank || item.propEnum == PropEnum::Badges;
      FlyPropItem* fly = PropMgr::S().GetRewardFlyItem(nullptr, item, maxSortingOrder() - 10,
                                                       positions[i], GetPropFlyPos(item), nullptr);
      if (!fly) continue;
      if (bar) fly->coinText = bar->coinText;
      group.emplace_back(fly);
      m_DialogFlyItems.emplace_back(fly);
      ++made;
    }
  }
  // The overlay panel that holds the items may still be opening: a flight can only start on an
  // active item.
  auto ready = engine::WaitUntil([&groups] {
    for (const auto& group : groups)
      for (const auto& ref : group)
        if (FlyPropItem* item = ref.get(); item && !item->isActiveAndEnabled()) return false;
    return true;
  });
  co_await ready;
  auto* audio = TesselFramework::AudioMgr::S();
  auto fly = [](const std::vector<engine::Ref<FlyPropItem>>& items) {
    for (const auto& ref : items)
      if (FlyPropItem* item = ref.get()) item->StartCoroutine(item->DoFlyToTarget(kDialogFlyTime));
  };
  if (made > kAllAtOnce) {
    for (const auto& group : groups) {
      if (audio) audio->PlaySoundShoot("fly_trail");
      fly(group);
      co_await engine::WaitForSeconds(kDialogFlyTime);
    }
  } else {
    if (audio) audio->PlaySoundShoot("fly_trail");
    for (const auto& group : groups)
      fly(group);
    co_await engine::WaitForSeconds(kDialogFlyTime);
  }
  AnimAfterRefreshUI(refreshRank);
  // The plain flights end within their time; their items go back to the pool.
  for (const auto& group : groups) {
    for (const auto& ref : group) {
      FlyPropItem* item = ref.get();
      if (!item) continue;
      std::erase(m_DialogFlyItems, ref);
      TesselFramework::EffectMgr::S()->RecycleEffect(item->gameObject());
    }
  }
}

void HomePanel::AnimAfterRefreshUI(bool /*refreshRank*/) {
  // The bee count and the tournament table that this refreshes are not part of the screen yet.
}

}  // namespace MainGame
