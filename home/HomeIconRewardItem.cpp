/*
 * Plays a reward pop on a feature icon as one coroutine: grow, hold, fly to the target, then show
 * the landing effect there. The tweens are not awaited; fixed waits pace the steps, so the time
 * constants must match the tween lengths. Controls are fetched again after each wait, because they
 * may have been destroyed meanwhile.
 */
#include "home/HomeIconRewardItem.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/TweenPath.h"
#include "engine/ui/AssetSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "playerdata/PropMgr.h"
#include "presentation/tweens/GlideHelper.h"

namespace MainGame {

using TesselFramework::GlideHelper;

namespace {
constexpr float kRise = 100;  // the curve's midpoint is raised this far above the straight line
}

void HomeIconRewardItem::DescribeView(engine::ViewFields<HomeIconRewardItem>& v) {
  v.Bind<&HomeIconRewardItem::icon>("reward/icon");
  v.Bind<&HomeIconRewardItem::text>("reward/text");
  v.Bind<&HomeIconRewardItem::reward>("reward");
  v.Bind<&HomeIconRewardItem::effect>("effect");
  v.Bind<&HomeIconRewardItem::rewardEffect>("reward/rewardEffect");
}

void HomeIconRewardItem::ShowRewardAnim(int32_t count) {
  StartCoroutine(RewardAnim(count));
}

engine::Routine HomeIconRewardItem::RewardAnim(int32_t count) {
  if (engine::GameObject* r = reward.get()) r->SetActive(true);
  if (engine::GameObject* e = rewardEffect.get()) {
    e->SetActive(false);  // restarts its particles
    e->SetActive(true);
  }
  if (engine::GameObject* e = effect.get()) e->SetActive(false);
  engine::Image* image = icon.get();
  if (!image) co_return;
  // A prop without a sprite keeps the icon's present picture.
  if (auto sprite = PropMgr::S().GetPropSprite(static_cast<int32_t>(propEnum)))
    image->set_sprite(sprite);
  if (engine::Text* t = text.get()) t->set_text(CountText(count));
  image->transform()->set_localPosition(engine::Vector3::zero());
  // Runs inside the wait below: of its 1 s, 0.3 s is growth and 0.7 s rest.
  GlideHelper::DoScaleFromTo(image->transform(), 0, 1, kPopTime)
      .SetEase(engine::Ease::OutBack)
      .SetLink(gameObject());
  co_await engine::WaitForSeconds(kWait);

  if (engine::Text* t = text.get()) t->set_text("");
  engine::Transform* target = targetIcon.get();
  image = icon.get();
  if (!target || !image) co_return;
  const engine::Vector3 from = image->transform()->position();
  const engine::Vector3 to = target->position();
  // For from (0, 0) and to (200, 400) the midpoint (100, 200) is raised to (100, 300).
  const engine::Vector3 mid = (from + to) * 0.5f + engine::Vector3(0, kRise, 0);
  engine::PathOptions options;
  options.type = engine::PathType::CatmullRom;
  options.resolution = 10;
  engine::TweenPath(image->transform(), {mid, to}, kFlyTime, options).SetLink(gameObject());
  co_await engine::WaitForSeconds(kFlyTime);

  target = targetIcon.get();
  if (!target) co_return;
  if (engine::GameObject* e = effect.get()) {
    e->transform()->set_position(target->position());
    e->SetActive(true);
  }
  // Linked to the target, so the breathing goes on if this item is destroyed.
  GlideHelper::DoBreathScale(target, 1.1f, 0.3f, 2).SetLink(target->gameObject());
  // The landing effect is not a child of reward, so it stays visible.
  if (engine::GameObject* r = reward.get()) r->SetActive(false);
}

}  // namespace MainGame
