/*
 * Animates granted rewards flying to their counters. In FlyPropItem a caller sets the item and its
 * end point, then starts one of two flights: a staggered one for a group of icons, or a single
 * icon with a trail. Both end in the same arrival step, which reacts once per use, and a reset
 * readies the item for its next use from the pool. TrailReward instead steps a counter text on
 * each arrival and destroys its own object at the end. Tweens are linked to the effect's object,
 * and code that runs after a wait looks its targets up again through Ref, since they may be gone
 * by then.
 */
#include "playerdata/rewards/RewardFlyEffects.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/ui/AssetSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/SortedRenderer.h"
#include "engine/ui/Text.h"
#include "framework/logging/Log.h"
#include "playerdata/FeatureServices.h"
#include "playerdata/PlayerDataHost.h"
#include "playerdata/PropMgr.h"
#include "playerdata/rewards/RewardCommonItem.h"
#include "playerdata/rewards/RewardTweens.h"
#include "presentation/tweens/GlideHelper.h"
#include "presentation/widgets/EffectMgr.h"

namespace MainGame {

using TesselFramework::GlideHelper;

namespace {

// The standard reward curve from start to end with the second control point at k of the rise.
engine::Sequence FlyCurve(engine::Transform* t, engine::Vector3 start, engine::Vector3 end, float k,
                          float time) {
  // For a flight from (0, 0) to (100, 200) with k 0.4 the control points are (50, 25) and (100,
  // 80). The second one shares the end's x, so the icon comes in vertically. Both keep the start's
  // z.
  const engine::Vector3 d = end - start;
  const engine::Vector3 p1{start.x + 0.5f * d.x, start.y + 0.125f * d.y, start.z};
  const engine::Vector3 p2{end.x, start.y + k * d.y, start.z};
  return GlideHelper::DoBezierMove(t, start, p1, p2, end, 5, 0, time, 0);
}

// Writes the first value without a wait and the others 0.1 s apart, so 4 values take 0.3 s. The
// text is looked up for each value, as it can be destroyed between two of them.
engine::Routine CountUp(engine::Ref<engine::Text> text, std::vector<int32_t> values) {
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0) co_await engine::WaitForSeconds(0.1f);
    if (engine::Text* t = text.get()) t->set_text(std::to_string(values[i]));
  }
}

// Runs the count-up on the text's own object, so it outlives the fly item.
class CountUpHost : public engine::Cloneable<CountUpHost> {
 public:
  static constexpr std::string_view kComponentName = "CountUpHost";
};

}  // namespace

// --- FlyPropItem -------------------------------------------------------------------------------

std::string FlyPropItem::CountText(const PropItem& item) {
  if (item.propEnum == PropEnum::CloverGain) return "+" + std::to_string(item.count * 10) + "min";
  return "+" + std::to_string(item.count);
}

// Sets one interval aside per icon, so that the last take-off plus the flight fills the given
// time: 1 s with 4 icons at 0.1 s leaves 0.6 s, and the last icon starts at about 0.4 s.
std::optional<float> FlyPropItem::FlyTime(float time, float interval, size_t icons) {
  const float fly = time - interval * static_cast<float>(icons);
  if (fly <= 0) return std::nullopt;
  return fly;
}

// With 100 coins, 50 added and 4 icons the step is 50 / 3 = 16 and the texts are 116, 132, 148,
// 150. The last value is computed from the sum, not the step, so the remainder of the division is
// never lost. One icon or none gives just the final value.
std::vector<int32_t> FlyPropItem::CoinCountUp(int32_t now, int32_t add, size_t icons) {
  const auto n = static_cast<int32_t>(icons);
  const int32_t step = n > 1 ? add / (n - 1) : add;
  std::vector<int32_t> values;
  for (int32_t i = 1; i < n; ++i)
    values.push_back(now + step * i);
  values.push_back(now + add);
  return values;
}

// Needed on each reuse: a past flight may have faded the resting icon and the text to alpha 0, and
// ResetState does not restore colours. When the item has no sprite the icons keep their previous
// picture.
void FlyPropItem::RefreshShow() {
  auto sprite = propItem.icon();
  for (auto& ref : propIcons) {
    if (engine::Image* icon = ref.get()) {
      if (sprite) icon->set_sprite(sprite);
      icon->set_color(engine::Color(1, 1, 1, 1));
    }
  }
  if (engine::Text* text = countText.get()) {
    text->set_color(engine::Color(text->color().r, text->color().g, text->color().b, 1));
    text->set_text(CountText(propItem));
  }
}

// Set endPos and propItem before starting. With 4 icons, 0 to 2 fly and 3 stays behind to fade.
// The routine ends once the last icon has started, not when the others have landed. With a single
// icon nothing flies, so this path never reaches OnArrive.
engine::Routine FlyPropItem::DoFlyToTarget(float time) {
  const std::optional<float> flyTime = FlyTime(time, flyInterval, propIcons.size());
  if (!flyTime) {
    TesselFramework::Log::e("飞行时间不足");
    if (flyFinishCallback) flyFinishCallback();
    co_return;
  }
  for (size_t i = 0; i < propIcons.size(); ++i) {
    co_await engine::WaitFrame{};
    engine::Image* icon = propIcons[i].get();
    if (!icon) continue;
    co_await engine::WaitForSeconds(flyInterval);
    // Looked up again because the icon may have been destroyed during the wait; the pointer from
    // before it must not be used.
    icon = propIcons[i].get();
    if (!icon) continue;
    icon->gameObject()->SetActive(true);
    if (i + 1 == propIcons.size()) {
      // The resting icon stays and fades with its count.
      GlideHelper::DoFloat(1, 0, *flyTime,
                           [ic = engine::Ref<engine::Image>(icon), txt = countText](float a) {
                             if (engine::Image* im = ic.get()) {
                               engine::Color c = im->color();
                               im->set_color(engine::Color(c.r, c.g, c.b, a));
                             }
                             if (engine::Text* t = txt.get()) {
                               engine::Color c = t->color();
                               t->set_color(engine::Color(c.r, c.g, c.b, a));
                             }
                           })
          .SetLink(gameObject());
      if (propItem.propEnum == PropEnum::SunLight && isLevelPassReward && tagRect &&
          SunLightBooster::Current().IsSunLightActing())
        GlideHelper::DoTransformFade(tagRect.get(), 1, 0, *flyTime).SetLink(gameObject());
      continue;
    }
    // The icon's first child is taken to be its trail, so a template has to keep the trail in that
    // place.
    if (engine::Transform* trail =
            icon->transform()->childCount() > 0 ? icon->transform()->GetChild(0) : nullptr)
      trail->gameObject()->SetActive(true);
    ResizeIcon(icon, *flyTime);
    engine::Ref<engine::Image> ic(icon);
    engine::Ref<FlyPropItem> self(this);
    // The callback holds Refs because the icon or this item can be gone when the curve ends. Each
    // landing icon calls OnArrive, which ignores all but the first.
    FlyCurve(icon->transform(), icon->transform()->position(), endPos, 0.4f, *flyTime)
        .SetEase(engine::Ease::InSine)
        .SetLink(gameObject())
        .OnComplete([ic, self] {
          if (engine::Image* im = ic.get()) im->gameObject()->SetActive(false);
          if (FlyPropItem* item = self.get()) item->OnArrive();
        });
  }
}

engine::RoutineHandle FlyPropItem::StartFlyToTarget(float time) {
  engine::RoutineHandle flight = StartCoroutine(DoFlyToTarget(time));
  StartCoroutine(RecycleAfterFlight(flight, time));
  return flight;
}

// Waits for the last take-off and then one more flight time. If the time was too short to fly,
// FlyTime is none and the extra wait is 0. Keep the recycle as the last step: ResetState, which
// OnReset2Cache runs, stops this item's routines.
engine::Routine FlyPropItem::RecycleAfterFlight(engine::RoutineHandle flight, float time) {
  co_await flight;
  // The icons still in the air and the resting icon's fade each take at most the flight time
  // after the last take-off.
  co_await engine::WaitForSeconds(FlyTime(time, flyInterval, propIcons.size()).value_or(0));
  TesselFramework::EffectMgr::S()->RecycleEffect(gameObject());
}

void FlyPropItem::ResizeIcon(engine::Image* icon, float time) {
  if (engine::RectTransform* rect = icon->rectTransform())
    DoSquareSize(rect, kArrivedSize, time).SetEase(engine::Ease::InSine).SetLink(gameObject());
}

void FlyPropItem::SetSize(engine::Vector2 value) {
  if (engine::RectTransform* go = tagGoRect.get()) go->set_sizeDelta(value);
  for (auto& ref : propIcons)
    if (engine::Image* icon = ref.get())
      if (engine::RectTransform* rect = icon->rectTransform()) rect->set_sizeDelta(value);
  // Must follow the resize of tagGoRect, because the tag's side is taken from that rectangle's
  // current width: 300 gives 122, and 150 gives 61.
  SetSunBoostSize();
}

void FlyPropItem::SetSunBoostSize() {
  engine::RectTransform* tag = tagRect.get();
  engine::RectTransform* go = tagGoRect.get();
  if (!tag || !go) return;
  const float side = go->rect().width * kTagSide;
  tag->set_sizeDelta({side, side});
}

std::vector<engine::TrailRenderer*> FlyPropItem::Trails() const {
  engine::GameObject* trail = trailObj.get();
  if (!trail) return {};
  return trail->GetComponentsInChildren<engine::TrailRenderer>(true);
}

// Runs both on enable and on return to the pool. It puts the icons back at the centre with the
// default size and shows just the last one, the one that rests under the count. Because it
// overwrites the icon size and clears isLevelPassReward, call SetSize and set that flag after the
// item is enabled.
void FlyPropItem::ResetState() {
  StopAllCoroutines();
  for (auto& ref : propIcons) {
    engine::Image* icon = ref.get();
    if (!icon) continue;
    icon->transform()->set_localScale({1, 1, 1});
    icon->transform()->set_localPosition({0, 0, 0});
    if (engine::RectTransform* rect = icon->rectTransform()) rect->set_sizeDelta(size);
    icon->gameObject()->SetActive(false);
  }
  if (!propIcons.empty())
    if (engine::Image* last = propIcons.back().get()) last->gameObject()->SetActive(true);
  m_TargetAnimPlayed = false;
  isLevelPassReward = false;
  // Undoes DoFlyToTargetWithTrail, which switches off the first icon's image and widens the
  // trails. m_TrailWidth is 0 until such a flight has run, and then the template's widths are left
  // alone.
  if (engine::GameObject* trail = trailObj.get()) {
    if (!propIcons.empty())
      if (engine::Image* first = propIcons.front().get()) first->set_enabled(true);
    trail->SetActive(false);
    if (m_TrailWidth > 0)
      for (engine::TrailRenderer* t : Trails())
        t->widthMultiplier = m_TrailWidth;
  }
}

void FlyPropItem::OnEnable() {
  ResetState();
}

void FlyPropItem::OnReset2Cache() {
  PoolObjectComponent::OnReset2Cache();
  ResetState();
}

// "Trail2" is drawn one step below the other renderers: for order 10 it gets 9.
void FlyPropItem::SetTrailSortOrder(int order) {
  engine::GameObject* trail = trailObj.get();
  if (!trail) return;
  for (engine::SortedRenderer* r : trail->GetComponentsInChildren<engine::SortedRenderer>(true))
    r->set_sortingOrder(r->gameObject()->name() == "Trail2" ? order - 1 : order);
}

engine::Routine FlyPropItem::DoFlyToTargetWithTrail(float flyTime) {
  engine::Image* icon = propIcons.empty() ? nullptr : propIcons.front().get();
  if (!icon) co_return;
  if (engine::GameObject* trail = trailObj.get()) trail->SetActive(true);
  if (engine::Text* text = countText.get())
    DoAlpha(text, text->color().a, 0, 0.2f).SetLink(gameObject());
  ResizeIcon(icon, flyTime);
  const std::vector<engine::TrailRenderer*> trails = Trails();
  if (!trails.empty()) {
    // Remembered for ResetState. It has to be read before the tween starts, and after the previous
    // flight was reset, or the widened value would be stored as the normal one.
    m_TrailWidth = trails.front()->widthMultiplier;
    // The trails are searched again on each step from the Ref, as the raw pointers in the local
    // list could outlive their objects.
    GlideHelper::DoFloat(m_TrailWidth, kTrailWidth, flyTime, [obj = trailObj](float w) {
      if (engine::GameObject* trail = obj.get())
        for (engine::TrailRenderer* t : trail->GetComponentsInChildren<engine::TrailRenderer>(true))
          t->widthMultiplier = w;
    }).SetLink(gameObject());
  }
  FlyCurve(icon->transform(), icon->transform()->position(), endPos, 0.6f, flyTime)
      .SetEase(engine::Ease::InSine)
      .SetLink(gameObject());
  // Waits for the same time as the curve instead of using its completion callback, so changing one
  // duration means changing the other.
  co_await engine::WaitForSeconds(flyTime);
  OnArrive();
  // Only the image is switched off. The trail object stays active for the next 0.5 s, so the trail
  // can still be seen before the item is recycled.
  if (engine::Image* first = propIcons.front().get()) first->set_enabled(false);
  co_await engine::WaitForSeconds(0.5f);
  TesselFramework::EffectMgr::S()->RecycleEffect(gameObject());
}

FlyPropItem::TagBonus FlyPropItem::ChooseTag() const {
  PlayerDataHost& host = PlayerDataHost::Current();
  if (propItem.propEnum == PropEnum::SunLight && SunLightBooster::Current().IsSunLightActing())
    return {"sb_tag", kSunLightBonus};
  if (propItem.propEnum == PropEnum::Clover &&
      PropMgr::S().GetPropCount(PropEnum::CloverGain) > 0 && host.IsFlashEventUnlocked())
    return {"ic_clover_tag", propItem.count};
  return {};
}

void FlyPropItem::TryAddTagEffect() {
  if (ChooseTag().bonus == 0) return;
  StartCoroutine(TagEffect());
}

// Takes about 1.4 s: a 0.6 s pause, 0.2 s to pop and fade in together, 0.4 s of travel and 0.2 s
// to fade out. The tag is chosen before the pause, so a booster that ends meanwhile does not
// change it.
engine::Routine FlyPropItem::TagEffect() {
  const TagBonus tag = ChooseTag();
  co_await engine::WaitForSeconds(0.6f);
  engine::RectTransform* rect = tagRect.get();
  engine::Image* picture = tagIcon.get();
  if (!rect || !picture || !tagStartPos || !tagEndPos) co_return;
  std::string error;
  if (auto sprite = engine::AssetSource::current().LoadSprite(tag.sprite, &error))
    picture->set_sprite(sprite);
  rect->gameObject()->SetActive(true);
  rect->set_position(tagStartPos->position());
  rect->set_localScale({0.8f, 0.8f, 0.8f});
  SetAlpha(picture, 0);
  GlideHelper::DoScale(rect, 1, 0.2f).SetLink(gameObject());
  engine::Tween fadeIn = DoAlpha(picture, 0, 1, 0.2f).SetLink(gameObject());
  co_await fadeIn;
  const std::vector<engine::Vector3> path =
      PropMgr::CreatePath(tagStartPos->position(), tagEndPos->position());
  // CreatePath's result is not read in travel order: element 0 is the end point, and 1 and 2 are
  // the control points.
  engine::Sequence move = GlideHelper::DoBezierMove(rect, tagStartPos->position(), path[1], path[2],
                                                    path[0], 10, 0, 0.4f, 0);
  move.SetLink(gameObject());
  co_await move;
  // The text changes only once the tag has landed: 5 sunlight with the bonus of 15 reads "+20".
  // propItem.count stays as it was, so the bonus never enters a later calculation.
  if (engine::Text* text = countText.get())
    text->set_text("+" + std::to_string(propItem.count + tag.bonus));
  engine::Tween fadeOut;
  if (engine::Image* pic = tagIcon.get()) fadeOut = DoAlpha(pic, 1, 0, 0.2f).SetLink(gameObject());
  co_await fadeOut;
  if (engine::RectTransform* r = tagRect.get()) r->gameObject()->SetActive(false);
}

// The flag lets the first landing icon start the count-up and the target's pulse and makes the
// others do nothing, until ResetState clears it.
void FlyPropItem::OnArrive() {
  if (m_TargetAnimPlayed) return;
  m_TargetAnimPlayed = true;
  // The coin count-up: the coins were added before the flight.
  if (propItem.propEnum == PropEnum::Coin && coinText) {
    engine::GameObject* host = coinText->gameObject();
    auto* runner = host->GetComponent<CountUpHost>();
    if (!runner) runner = host->AddComponent<CountUpHost>();
    // Subtracts the grant to find the number to start from: with 150 coins held and 50 in this
    // item the text runs from 100 to 150. The caller must have added the coins already, or the
    // whole run would be 50 too low.
    const int32_t now = PropMgr::S().GetPropCount(PropEnum::Coin) - propItem.count;
    runner->StartCoroutine(CountUp(coinText, CoinCountUp(now, propItem.count, propIcons.size())));
  }
  if (auto& call = RewardCommonItem::TargetIconAnim()) call(propItem);
}

// --- TrailReward -------------------------------------------------------------------------------

void TrailReward::StartAnim(int sort, engine::Text* text, int32_t nowValue, int32_t targetValue,
                            engine::Vector3 startPos, engine::Vector3 endPos,
                            std::function<void()> callback, float scale, float animTime) {
  (void)sort;  // the icons draw in the canvas of the template, which its owner sorts
  // One icon per unit, at most 8, and none when the target is not above the current value. From 10
  // to 30 that is 8 icons with a delta of 20 / 8 = 2, so the text steps 12, 14 and on to 24, and
  // the last arrival writes 30.
  m_Count = std::clamp(targetValue - nowValue, 0, kMaxIcons);
  m_NowValue = nowValue;
  m_Text = text;
  if (text) text->set_text(std::to_string(nowValue));
  m_TargetValue = targetValue;
  m_Delta = m_Count > 0 ? (targetValue - nowValue) / m_Count : 0;
  m_Action = std::move(callback);
  m_StartPos = startPos;
  m_EndPos = endPos;
  m_TargetScale = scale;
  m_FlyEndCount = 0;
  m_AllFinish = false;
  if (m_Count == 0) {
    // Nothing to count: no icon would ever arrive, so the flight ends here.
    m_AllFinish = true;
    if (text) text->set_text(std::to_string(targetValue));
    if (auto action = std::move(m_Action)) action();
    engine::Destroy(gameObject());
    return;
  }
  // Icons beyond m_Count are switched off but still moved to the start, so none is left showing
  // from the template.
  for (int i = 0; i < static_cast<int>(items.size()); ++i) {
    if (engine::Image* icon = items[static_cast<size_t>(i)].get()) {
      icon->set_enabled(i < m_Count);
      icon->transform()->set_position(startPos);
    }
  }
  for (auto& e : flyFinishEffect) {
    if (engine::GameObject* go = e.get()) {
      go->transform()->set_position(endPos);
      go->SetActive(false);
    }
  }
  StartCoroutine(DoAnim(animTime));
}

// Starts the icons 0.08 s apart, so the eighth sets off 0.56 s after the first. It then checks
// each frame for m_AllFinish, which OnItemFlyFinish sets, and keeps the object for another 0.5 s
// so the last finish effect is visible before the object is destroyed.
engine::Routine TrailReward::DoAnim(float animTime) {
  for (int i = 0; i < m_Count && i < static_cast<int>(items.size()); ++i) {
    engine::Image* icon = items[static_cast<size_t>(i)].get();
    if (!icon) continue;
    if (icon->transform()->childCount() > 0)
      icon->transform()->GetChild(0)->gameObject()->SetActive(true);
    engine::Ref<TrailReward> self(this);
    FlyCurve(icon->transform(), m_StartPos, m_EndPos, 0.6f, animTime)
        .SetEase(engine::Ease::InSine)
        .SetLink(gameObject())
        .OnComplete([self, i] {
          if (TrailReward* t = self.get()) t->OnItemFlyFinish(i);
        });
    GlideHelper::DoScale(icon->transform(), m_TargetScale, animTime).SetLink(gameObject());
    co_await engine::WaitForSeconds(kTakeOffGap);
  }
  while (!m_AllFinish)
    co_await engine::WaitFrame{};
  co_await engine::WaitForSeconds(kWaitEnd);
  engine::Destroy(gameObject());
}

void TrailReward::OnItemFlyFinish(int index) {
  try {
    if (index >= 0 && static_cast<size_t>(index) < items.size())
      if (engine::Image* icon = items[static_cast<size_t>(index)].get()) icon->set_enabled(false);
    if (index >= 0 && static_cast<size_t>(index) < flyFinishEffect.size())
      if (engine::GameObject* e = flyFinishEffect[static_cast<size_t>(index)].get())
        e->SetActive(true);
    ++m_FlyEndCount;
    m_NowValue += m_Delta;
    const bool last = m_FlyEndCount >= m_Count;
    // Only the last arrival writes the exact target, which makes up for the remainder lost in
    // m_Delta. Arrivals are counted rather than told apart by index, so their order does not
    // matter.
    if (engine::Text* text = m_Text.get())
      text->set_text(std::to_string(last ? m_TargetValue : std::min(m_NowValue, m_TargetValue)));
    if (last) {
      // Set before the callback, so DoAnim still finishes when the callback throws and the
      // exception is logged below. Moving the callback into a local first means it is not run from
      // the member again.
      m_AllFinish = true;
      if (auto action = std::move(m_Action)) action();
    }
  } catch (const std::exception& e) {
    TesselFramework::Log::e(e.what());
  }
}

}  // namespace MainGame
