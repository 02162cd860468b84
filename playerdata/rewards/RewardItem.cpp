#include "playerdata/rewards/RewardItem.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/motion/Animation.h"
#include "engine/ui/AssetSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/extensions/CustomExtensions_Scene.h"
#include "playerdata/PropMgr.h"
#include "playerdata/rewards/RewardCommonItem.h"
#include "presentation/localisation/MyText.h"
#include "presentation/panels/ChildBinding.h"

namespace MainGame {

using TesselFramework::BindChild;

std::string RewardItem::CountText(int64_t count) {
  return "\u00D7" + std::to_string(count);
}

void RewardItem::Awake() {
  Bind();
}

void RewardItem::Bind() {
  const engine::GameObject* go = gameObject();
  particle = BindChild<engine::Transform>(go, "+particle")->gameObject();
  Reward_Image = BindChild<engine::Image>(go, "+Reward");
  Reward_Animation = BindChild<engine::Animation>(go, "+Reward");
  Reward_RewardComment = BindChild<RewardComment>(go, "+Reward");
  icon_Image = BindChild<engine::Image>(go, "+Reward/+icon");
  bg_Image = BindChild<engine::Image>(go, "+Reward/+bg");
  bg_red_Image = BindChild<engine::Image>(go, "+Reward/+bg_red");
  rewardNum = BindChild<engine::Text>(go, "+Reward/+rewardNum");
  doubleGo = BindChild<engine::Transform>(go, "+Reward/+doubleGo")->gameObject();
  num_MyText = BindChild<TesselFramework::MyText>(go, "+Reward/+doubleGo/bg/+num");
  avatarGo = BindChild<engine::Transform>(go, "+Reward/+avatarGo")->gameObject();
  avatarName = BindChild<engine::Text>(go, "+Reward/+avatarGo/+avatarName");
}

void RewardItem::Init(const PropItem& item, float scale) {
  if (!avatarGo) Bind();
  transform()->set_localScale({scale, scale, scale});
  avatarGo->SetActive(false);
  bg_Image->gameObject()->SetActive(true);
  rewardNum->gameObject()->SetActive(true);
  reward = item;
  std::string error;
  if (auto sprite = engine::AssetSource::current().LoadSprite(
          PropMgr::S().GetPropIcon(static_cast<int32_t>(item.propEnum)), &error))
    icon_Image->set_sprite(sprite);
  rewardNum->set_text(CountText(item.count));
  // An avatar has no row in the prop table, so its own id counts as the avatar kind too.
  if (item.propEnum == PropEnum::Head ||
      PropMgr::S().GetPropType(item.RealPropId()) == PropTypeEnum::Head) {
    avatarGo->SetActive(true);
    bg_Image->gameObject()->SetActive(false);
    rewardNum->gameObject()->SetActive(false);
  }
}

void RewardItem::Show(bool isShow) {
  gameObject()->SetActive(isShow);
}

float RewardItem::PlayAdd(int32_t add) {
  if (num_MyText) num_MyText->set_text(CountText(add));
  if (doubleGo) doubleGo->SetActive(true);
  engine::Ref<RewardItem> self(this);
  auto apply = [self, add] {
    if (RewardItem* cell = self.get()) cell->AddProp(add);
  };
  if (Reward_RewardComment) Reward_RewardComment->addProp = apply;
  engine::Animation* anim = Reward_Animation.get();
  if (anim && anim->GetClip(kAddClip)) {
    anim->Play(kAddClip);
    return anim->GetState(kAddClip)->length();
  }
  // Without the clip nothing would raise its event: the count changes when the clip would end.
  TesselFramework::CustomExtensions::CallWithDelay(this, kDefaultAddSeconds, apply);
  return kDefaultAddSeconds;
}

void RewardItem::AddProp(int32_t add) {
  rewardNum->set_text(CountText(static_cast<int64_t>(add) * reward.count));
}

}  // namespace MainGame
