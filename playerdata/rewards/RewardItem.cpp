/*
 * Fills a reward cell and later multiplies the count it shows. Init stores the item and writes
 * icon and count; PlayAdd shows the badge and arranges a later call of AddProp, which works from
 * the stored item. Init therefore has to run before PlayAdd. The late call comes either through
 * RewardComment's addProp or from a delayed call, and holds the cell by handle.
 */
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

namespace MainGame {

std::string RewardItem::CountText(int64_t count) {
  return "\u00D7" + std::to_string(count);
}

void RewardItem::DescribeView(engine::ViewFields<RewardItem>& v) {
  v.Bind<&RewardItem::particle>("+particle");
  // Image, animation and RewardComment are three components of the same child, hence the repeated
  // path.
  v.Bind<&RewardItem::Reward_Image>("+Reward");
  v.Bind<&RewardItem::Reward_Animation>("+Reward");
  v.Bind<&RewardItem::Reward_RewardComment>("+Reward");
  v.Bind<&RewardItem::icon_Image>("+Reward/+icon");
  v.Bind<&RewardItem::bg_Image>("+Reward/+bg");
  v.Bind<&RewardItem::bg_red_Image>("+Reward/+bg_red");
  v.Bind<&RewardItem::rewardNum>("+Reward/+rewardNum");
  v.Bind<&RewardItem::doubleGo>("+Reward/+doubleGo");
  v.Bind<&RewardItem::num_MyText>("+Reward/+doubleGo/bg/+num");
  v.Bind<&RewardItem::avatarGo>("+Reward/+avatarGo");
  v.Bind<&RewardItem::avatarName>("+Reward/+avatarGo/+avatarName");
}

void RewardItem::Init(const PropItem& item, float scale) {
  transform()->set_localScale({scale, scale, scale});
  // The normal look is restored first, so a cell that showed an avatar before can be filled again
  // with a counted reward.
  avatarGo->SetActive(false);
  bg_Image->gameObject()->SetActive(true);
  rewardNum->gameObject()->SetActive(true);
  reward = item;
  // Without a sprite the icon keeps the picture it had.
  if (auto sprite = item.icon()) icon_Image->set_sprite(sprite);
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

// Returns the seconds until the animation is over: the clip's length, or kDefaultAddSeconds
// without a clip.
float RewardItem::PlayAdd(int32_t add) {
  if (num_MyText) num_MyText->set_text(CountText(add));
  if (doubleGo) doubleGo->SetActive(true);
  engine::Ref<RewardItem> self(this);
  auto apply = [self, add] {
    if (RewardItem* cell = self.get()) cell->AddProp(add);
  };
  // Set before the clip starts, so that its event finds this call's factor and not an earlier one.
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

// Multiplies the stored count and leaves it unchanged, so calls do not add up: with a count of 20,
// AddProp(5) reads 100 however often it runs. The factor is widened first to keep the product in
// 64 bits.
void RewardItem::AddProp(int32_t add) {
  rewardNum->set_text(CountText(static_cast<int64_t>(add) * reward.count));
}

}  // namespace MainGame
