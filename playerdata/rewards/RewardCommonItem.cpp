/*
 * Fills a reward cell's icon and count badge from a PropItem, animates the count, and flies the
 * cell to a target. InitData comes first: it stores the count that PlayAddCount starts from and
 * the item that Fly hands to the shared TargetIconAnim hook on arrival. StartFly uses the cell up,
 * since the flight ends by destroying its game object. Most view references are tested before use,
 * so a cell without one of those parts skips that step.
 */
#include "playerdata/rewards/RewardCommonItem.h"

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/motion/Animation.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/ui/AssetSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/extensions/CustomExtensions_Scene.h"
#include "playerdata/PropMgr.h"
#include "presentation/tweens/GlideHelper.h"

namespace MainGame {

using TesselFramework::GlideHelper;

void RewardCommonItem::DescribeView(engine::ViewFields<RewardCommonItem>& v) {
  v.Bind<&RewardCommonItem::content>("content");
  v.Bind<&RewardCommonItem::rewardIcon>("content/icon");
  v.Bind<&RewardCommonItem::rewradNum>("content/numBg/num");
  v.Bind<&RewardCommonItem::headImg>("content/head/headImg");
  v.Bind<&RewardCommonItem::headObj>("content/head");
  v.Bind<&RewardCommonItem::numBg>("content/numBg");
  v.Bind<&RewardCommonItem::effect>({"content/glow"});
  v.Bind<&RewardCommonItem::trail>("trail");
}

// DescribeView has no binding for anim, so it is remapped by hand after the bound fields.
void RewardCommonItem::OnCloned(const engine::CloneMap& map) {
  engine::RemapView(*this, map);
  anim = map.Remap(anim);
}

std::optional<std::string> RewardCommonItem::BadgeText(const PropItem& item) {
  const auto prop = static_cast<int32_t>(item.propEnum);
  // Both ends of the range count: props 5 and 18 get no badge, while 4 and 19 go on to the text
  // below.
  if (item.propEnum == PropEnum::TimeBee || (prop >= 5 && prop <= 18) ||
      item.propEnum == PropEnum::BlockSkin || item.propEnum == PropEnum::Head) {
    return std::nullopt;
  }
  if (item.propEnum == PropEnum::CloverGain) return std::to_string(item.count * 10) + "min";
  return "x" + std::to_string(item.count);
}

// One hook shared by every cell. It is returned by reference so that a caller can assign it, and
// it stays empty until then, which is why Fly tests it before calling.
std::function<void(const PropItem&)>& RewardCommonItem::TargetIconAnim() {
  static std::function<void(const PropItem&)> call;
  return call;
}

void RewardCommonItem::InitData(const PropItem& data, engine::Vector2 size) {
  propItem = data;
  _rewardValue = data.count;
  auto sprite = PropItem::GetPropIcon(data.propEnum, data.count);
  if (engine::Image* icon = rewardIcon.get()) {
    if (sprite) icon->set_sprite(sprite);
    if (auto* rect = icon->rectTransform()) {
      // A block skin ignores the size passed in. For the others the squared length decides: {}
      // gives 0 and falls back to the sprite's native size, {100, 100} gives 20000 and is used.
      if (data.propEnum == PropEnum::BlockSkin)
        rect->set_sizeDelta({330, 330});
      else if (size.x * size.x + size.y * size.y >= 1e-10f)
        rect->set_sizeDelta(size);
      else
        icon->SetNativeSize();
    }
  }
  // An avatar is drawn by the head block, so the plain icon is switched off and the sprite goes to
  // headImg instead.
  if (data.propEnum == PropEnum::Head) {
    if (engine::GameObject* head = headObj.get()) head->SetActive(true);
    if (engine::Image* icon = rewardIcon.get()) icon->set_enabled(false);
    if (engine::Image* head = headImg.get(); head && sprite) head->set_sprite(sprite);
  }
  std::optional<std::string> badge = BadgeText(data);
  if (engine::Transform* bg = numBg.get()) {
    bg->gameObject()->SetActive(badge.has_value());
    // HideNum leaves the badge at scale 0; without this reset a refilled cell would have an active
    // but invisible badge.
    if (badge) bg->set_localScale({1, 1, 1});
  }
  if (badge && rewradNum) rewradNum->set_text(*badge);
}

void RewardCommonItem::Show(bool isShow) {
  gameObject()->SetActive(isShow);
}

// count is the final number, not an increment: a cell holding 5 called with 8 runs from 5 to 8.
void RewardCommonItem::PlayAddCount(int32_t count, float animTime) {
  GlideHelper::DoBreathScale(transform(), 1.05f, animTime, 2);
  engine::Ref<RewardCommonItem> self(this);
  GlideHelper::DoFloat(static_cast<float>(_rewardValue), static_cast<float>(count), animTime,
                       [self](float v) {
                         RewardCommonItem* cell = self.get();
                         if (!cell) return;
                         // The stored value follows the shown number, cut to a whole one (7.9
                         // gives 7), so a later call continues from what the player sees.
                         cell->_rewardValue = static_cast<int32_t>(v);
                         if (cell->rewradNum)
                           cell->rewradNum->set_text(std::to_string(cell->_rewardValue));
                       })
      .SetLink(gameObject());
}

void RewardCommonItem::HideNum() {
  if (engine::Transform* bg = numBg.get()) GlideHelper::DoScale(bg, 0, 0.2f);
}

void RewardCommonItem::PlayShowDup() {
  TesselFramework::CustomExtensions::PlayAnim(anim.get(), "Duplicates_Show_Anim");
}

void RewardCommonItem::PlayFly() {
  TesselFramework::CustomExtensions::PlayAnim(anim.get(), "Duplicates_fly");
}

void RewardCommonItem::SetTrailEffectSortOrder(int order) {
  engine::GameObject* root = trail.get();
  if (!root) return;
  // Inactive children are included because the trail may still be off before Fly turns it on.
  // "Trail2" is drawn one step behind the rest: order 10 gives it 9.
  for (auto* t : root->GetComponentsInChildren<engine::TrailRenderer>(true))
    t->set_sortingOrder(t->gameObject()->name() == "Trail2" ? order - 1 : order);
}

void RewardCommonItem::StartFly(engine::Vector3 targetPos) {
  StartCoroutine(Fly(targetPos));
}

engine::Routine RewardCommonItem::Fly(engine::Vector3 targetPos) {
  for (auto& e : effect)
    if (engine::GameObject* go = e.get()) go->SetActive(false);
  if (engine::Transform* bg = numBg.get()) bg->gameObject()->SetActive(false);
  if (engine::GameObject* t = trail.get()) t->SetActive(true);
  const engine::Vector3 p0 = transform()->position();
  const engine::Vector3 d = targetPos - p0;
  // The control points bend the path sideways first, then up. From (0, 0) to (100, 200) they are
  // (50, 25) and (100, 80); p2 shares the target's x, so the cell arrives vertically.
  const engine::Vector3 p1{p0.x + 0.5f * d.x, p0.y + 0.125f * d.y, p0.z};
  const engine::Vector3 p2{targetPos.x, p0.y + 0.4f * d.y, p0.z};
  if (engine::Image* icon = rewardIcon.get())
    GlideHelper::DoScale(icon->transform(), 0.5f, flyTime).SetEase(engine::Ease::InSine);
  // Width and height both take v, so the cell is square from the first step, starting at its old
  // width and ending at 108.
  if (auto* rect = dynamic_cast<engine::RectTransform*>(transform()))
    TesselFramework::GlideHelper::DoFloat(rect->sizeDelta().x, 108, flyTime,
                                          [r = engine::Ref<engine::RectTransform>(rect)](float v) {
                                            if (auto* rt = r.get()) rt->set_sizeDelta({v, v});
                                          })
        .SetEase(engine::Ease::InSine)
        .SetLink(gameObject());
  GlideHelper::DoBezierMove(transform(), p0, p1, p2, targetPos, 5, 0, flyTime, 0)
      .SetEase(engine::Ease::InSine)
      .SetLink(gameObject());
  // The same flyTime drives the tweens above, so the steps below run as the cell arrives.
  co_await engine::WaitForSeconds(flyTime);
  // The trail is bound outside content, so it stays visible for the 0.3 s before the cell is
  // removed.
  if (engine::GameObject* body = content.get()) body->SetActive(false);
  if (auto& call = TargetIconAnim()) call(propItem);
  co_await engine::WaitForSeconds(0.3f);
  gameObject()->SetActive(false);
  engine::Destroy(gameObject());
}

}  // namespace MainGame
