// The flying-icon groups that screens show through the effect manager, and their trail flight:
// one icon with a glowing trail, used where several rewards leave one after another.
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/SortedRenderer.h"
#include "engine/ui/Text.h"
#include "playerdata/PropMgr.h"
#include "playerdata/rewards/RewardFlyEffects.h"
#include "presentation/tweens/GlideHelper.h"
#include "presentation/widgets/EffectMgr.h"

namespace MainGame {

using TesselFramework::EffectMgr;
using TesselFramework::GlideHelper;

namespace {
constexpr float kTrailWidth = 160;  // the trail's width at arrival
constexpr float kLandedSize = 108;  // icon side at arrival
constexpr float kRecycleAfter = 0.5f;
}  // namespace

// Only prepares the icon: the target, the item and the picture are set here, but no flight is
// started. Returns null when there is no effect manager, no effect came back, or the effect
// carries no FlyPropItem. ResetState has to come before RefreshShow, because a recycled effect can
// still carry the state its last flight left.
FlyPropItem* PropMgr::GetRewardFlyItem(const std::string& resName, engine::Transform* root,
                                       const PropItem& item, int /*sortOrder*/,
                                       engine::Vector3 startPos, engine::Vector3 targetPos) {
  EffectMgr* effects = EffectMgr::S();
  if (!effects) return nullptr;
  engine::GameObject* effect = effects->ShowUIEffectInPanel(resName, startPos, 0, root, 0);
  if (!effect) return nullptr;
  auto* fly = effect->GetComponent<FlyPropItem>();
  if (!fly) return nullptr;
  fly->ResetState();
  fly->endPos = targetPos;
  fly->propItem = item;
  fly->RefreshShow();
  return fly;
}

// Undoes what a flight leaves behind: running coroutines, scale and offset of the icons, the image
// switched off at landing and the trail switched on at the start. endPos and propItem are not
// touched, so the caller must write them for each flight.
void FlyPropItem::ResetState() {
  StopAllCoroutines();
  for (size_t i = 0; i < propIcons.size(); ++i) {
    engine::Image* icon = propIcons[i].get();
    if (!icon) continue;
    icon->transform()->set_localScale(engine::Vector3::one());
    icon->transform()->set_localPosition(engine::Vector3::zero());
    // Just the last icon of the list starts visible: with three icons that is index 2, since 2 + 1
    // == 3. With a single icon it is index 0, the one the trail flight moves.
    icon->gameObject()->SetActive(i + 1 == propIcons.size());
    icon->set_enabled(true);
  }
  if (engine::GameObject* trail = trailObj.get()) trail->SetActive(false);
  m_TargetAnimPlayed = false;
  isLevelPassReward = false;
}

// Children named "Trail2" are drawn one step below the others: order 10 gives them 9 and the rest
// 10.
void FlyPropItem::SetTrailSortOrder(int order) {
  engine::GameObject* trail = trailObj.get();
  if (!trail) return;
  for (auto* r : trail->GetComponentsInChildren<engine::SortedRenderer>(true))
    r->set_sortingOrder(r->gameObject()->name() == "Trail2" ? order - 1 : order);
}

// Starts the width, fade, size and move tweens together and then waits out flyTime itself before
// it calls OnArrive. endPos must be set before the start, since the move reads it once. With no
// first icon the routine ends at once, without OnArrive or recycling.
engine::Routine FlyPropItem::DoFlyToTargetWithTrail(float flyTime) {
  engine::Image* icon = propIcons.empty() ? nullptr : propIcons.front().get();
  if (!icon) co_return;
  // The image may be destroyed during the waits below, so after them it is reached through this
  // handle and not through the raw pointer.
  engine::Ref<engine::Image> flying(icon);
  if (engine::GameObject* trail = trailObj.get()) {
    trail->SetActive(true);
    auto trails = trail->GetComponentsInChildren<engine::TrailRenderer>(true);
    if (!trails.empty()) {
      // The callback runs in later frames, so it owns handles and skips trails that are gone by
      // then. The first trail's width is the starting value for all of them.
      std::vector<engine::Ref<engine::TrailRenderer>> refs(trails.begin(), trails.end());
      GlideHelper::DoFloat(trails.front()->widthMultiplier, kTrailWidth, flyTime, [refs](float w) {
        for (const auto& r : refs)
          if (engine::TrailRenderer* t = r.get()) t->widthMultiplier = w;
      }).SetLink(gameObject());
    }
  }
  if (engine::Text* text = countText.get()) {
    // The count fades in a fixed 0.2 s, however long the flight is. The colour is read again at
    // each step, so a change of its red, green or blue meanwhile is kept.
    GlideHelper::DoFloat(text->color().a, 0, 0.2f, [t = engine::Ref<engine::Text>(text)](float a) {
      if (engine::Text* txt = t.get()) {
        engine::Color c = txt->color();
        txt->set_color(engine::Color(c.r, c.g, c.b, a));
      }
    }).SetLink(gameObject());
  }
  if (engine::RectTransform* rect = icon->rectTransform()) {
    // The start size is captured once and blended: a side of 200 reads 200 + (108 - 200) * 0.5 =
    // 154 at k = 0.5, and 108 at k = 1.
    const engine::Vector2 from = rect->sizeDelta();
    GlideHelper::DoFloat(
        0, 1, flyTime,
        [r = engine::Ref<engine::RectTransform>(rect), from](float k) {
          if (engine::RectTransform* rt = r.get())
            rt->set_sizeDelta(from + (engine::Vector2(kLandedSize, kLandedSize) - from) * k);
        })
        .SetEase(engine::Ease::InSine)
        .SetLink(gameObject());
  }
  // The standard reward curve with k = 0.6: the trail sweeps up before it turns.
  GlideHelper::DoBezierMove(icon->transform(), icon->transform()->position(), endPos, 5, 0, flyTime,
                            0)
      .SetEase(engine::Ease::InSine)
      .SetLink(gameObject());
  co_await engine::WaitForSeconds(flyTime);
  OnArrive();
  // Only the image is switched off. The object stays for another half second, so the trail is not
  // cut off at the moment of landing.
  if (engine::Image* landed = flying.get()) landed->set_enabled(false);
  co_await engine::WaitForSeconds(kRecycleAfter);
  if (EffectMgr* effects = EffectMgr::S()) effects->RecycleEffect(gameObject());
}

}  // namespace MainGame
