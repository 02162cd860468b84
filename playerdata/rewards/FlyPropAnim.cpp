/*
 * Scatters a group of icons and launches them one by one towards a target point. Each entry method
 * first runs SetUp, which stores the target and the completion callback and makes the icons
 * visible again, and a coroutine then does the timed part. All three coroutines end in LaunchAll,
 * which calls FlyOne for each live icon and afterwards InvokeAction. A flight shares m_End,
 * m_Action and the icon lists with the rest of the component, so one component serves one flight
 * at a time.
 */
#include "playerdata/rewards/FlyPropAnim.h"

#include <cmath>
#include <numbers>

#include "base/Random.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/SortedRenderer.h"
#include "playerdata/rewards/RewardTweens.h"
#include "presentation/audio/AudioMgr.h"
#include "presentation/resources/SpriteLoader.h"
#include "presentation/tweens/GlideHelper.h"

namespace MainGame {

using TesselFramework::GlideHelper;

void FlyPropAnim::DescribeView(engine::ViewFields<FlyPropAnim>& v) {
  // The three lists are matched by index, so a new icon needs its entry at the same position in
  // each. FlyOne checks the index against the rectangle and effect lists, so a shorter one only
  // loses the size tween or the arrival effect.
  v.Bind<&FlyPropAnim::propIcon>({"icons/coin0", "icons/coin1", "icons/coin2", "icons/coin3",
                                  "icons/coin4", "icons/coin5", "icons/coin6", "icons/coin7"});
  v.Bind<&FlyPropAnim::propRect>({"icons/coin0", "icons/coin1", "icons/coin2", "icons/coin3",
                                  "icons/coin4", "icons/coin5", "icons/coin6", "icons/coin7"});
  v.Bind<&FlyPropAnim::flyFinishEffect>({"effects/arrive0", "effects/arrive1", "effects/arrive2",
                                         "effects/arrive3", "effects/arrive4", "effects/arrive5",
                                         "effects/arrive6", "effects/arrive7"});
  v.Bind<&FlyPropAnim::canvas>("");
}

engine::Vector3 FlyPropAnim::ScatterPosition(int index, float radius, int stepDegrees) {
  // With index 2, a step of 45 and a radius of 100 the angle is 90 degrees and the result is about
  // (0, 100). Index 0 is at angle 0 whatever the step, so it lands at (radius, 0).
  const double angle = index * stepDegrees * std::numbers::pi / 180.0;
  return {static_cast<float>(std::cos(angle) * radius),
          static_cast<float>(std::sin(angle) * radius), 0};
}

void FlyPropAnim::UpdateIcon(const std::shared_ptr<engine::Sprite>& icon, engine::Vector2 size) {
  // Compares the squared length with a tiny limit instead of testing for exact zero; a size below
  // it leaves the rectangles as they are and changes only the picture.
  if (size.x * size.x + size.y * size.y >= 1e-10f) {
    for (auto& rect : propRect)
      if (engine::RectTransform* r = rect.get()) r->set_sizeDelta(size);
  }
  for (auto& ref : propIcon)
    if (engine::Image* image = ref.get()) image->set_sprite(icon);
}

void FlyPropAnim::UpdateIcon(const std::string& iconName, engine::Vector2 size) {
  UpdateIcon(TesselFramework::SpriteLoader::S().GetSpriteByName(iconName), size);
}

void FlyPropAnim::SetUp(int sort, engine::Vector3 end, std::function<void()> callback,
                        bool canvasOrder) {
  m_End = end;
  m_Start = {0, 0, 0};
  m_Action.clear();
  if (callback) m_Action.push_back(std::move(callback));
  // The renderers are collected once and reused by later flights; one added below this object
  // afterwards would not get its sorting order.
  if (!m_RenderersFetched) {
    m_RenderersFetched = true;
    for (engine::SortedRenderer* r :
         gameObject()->GetComponentsInChildren<engine::SortedRenderer>(true))
      m_Renderers.emplace_back(r);
  }
  if (canvasOrder) {
    if (engine::Canvas* c = canvas.get()) c->set_sortingOrder(sort + 1);
  }
  // The previous flight switched off each icon's object on arrival, so a repeated flight has to
  // switch them on again.
  for (auto& ref : propIcon)
    if (engine::Image* icon = ref.get()) icon->gameObject()->SetActive(true);
  PlaceEffects();
  for (auto& ref : m_Renderers)
    if (engine::SortedRenderer* r = ref.get()) r->set_sortingOrder(sort);
}

void FlyPropAnim::PlaceEffects() {
  for (auto& ref : flyFinishEffect) {
    if (engine::GameObject* effect = ref.get()) {
      effect->transform()->set_position(m_End);
      effect->SetActive(false);
    }
  }
}

void FlyPropAnim::ResetIcons(bool scatter) {
  base::Random& random = base::Random::Global();
  for (size_t i = 0; i < propIcon.size(); ++i) {
    engine::Image* icon = propIcon[i].get();
    if (!icon) continue;
    icon->set_enabled(true);
    icon->transform()->set_localPosition(m_Start);
    icon->transform()->set_localScale({1, 1, 1});
    // Without scatter all icons stay stacked at m_Start until they take off.
    if (!scatter) continue;
    const float radius = random.Range(radiusMin, radiusMax);
    const int step = random.Range(30, 60);  // whole degrees, drawn anew for every icon
    icon->transform()->set_localPosition(m_Start +
                                         ScatterPosition(static_cast<int>(i), radius, step));
  }
}

void FlyPropAnim::ShowIcon(int sort, engine::Vector3 end, std::function<void()> callback) {
  SetUp(sort, end, std::move(callback), false);
  ResetIcons(split);
}

void FlyPropAnim::Fly(std::function<void()> callback, bool isClear) {
  // ShowIcon must have run before, since it sets m_End and the first callback. Clearing here drops
  // that callback, so only the one passed to Fly remains.
  if (isClear) m_Action.clear();
  if (callback) m_Action.push_back(std::move(callback));
  StartCoroutine(StartFly());
}

void FlyPropAnim::PlayAddCoinsAnim(int sort, engine::Vector3 end, std::function<void()> callback) {
  SetUp(sort, end, std::move(callback), true);
  StartCoroutine(PlayAnim());
}

void FlyPropAnim::PlayCoinsFlyAnim(int sort, engine::Vector3 end, std::function<void()> callback) {
  SetUp(sort, end, std::move(callback), true);
  StartCoroutine(CoinsFly());
}

void FlyPropAnim::FlyOne(size_t index, bool sizeTween) {
  engine::Image* icon = propIcon[index].get();
  engine::Transform* t = icon->transform();
  if (t->childCount() > 0) t->GetChild(0)->gameObject()->SetActive(true);
  // Start and target are world positions; the start is read at take-off, so a scattered icon
  // leaves from where it landed.
  const engine::Vector3 start = t->position();
  if (sizeTween && index < propRect.size()) {
    if (engine::RectTransform* rect = propRect[index].get())
      DoSquareSize(rect, kArrivedSize, kFlyTime).SetLink(gameObject());
  }
  engine::Ref<engine::Image> ref(icon);
  engine::Ref<engine::GameObject> effect =
      index < flyFinishEffect.size() ? flyFinishEffect[index] : engine::Ref<engine::GameObject>();
  GlideHelper::DoBezierMove(t, start, m_End, 5, 0, kFlyTime, 0)
      .SetEase(engine::Ease::InSine)
      .SetLink(gameObject())
      .OnComplete([ref, effect] {
        if (engine::Image* im = ref.get()) im->gameObject()->SetActive(false);
        if (engine::GameObject* e = effect.get()) e->SetActive(true);
      });
}

engine::Routine FlyPropAnim::LaunchAll(bool sizeTween) {
  for (size_t i = 0; i < propIcon.size(); ++i) {
    co_await engine::WaitFrame{};
    if (!propIcon[i]) continue;
    co_await engine::WaitForSeconds(kTakeOffGap);
    // Tested a second time because the icon can be destroyed during the wait above, and FlyOne
    // uses it without a check.
    if (propIcon[i]) FlyOne(i, sizeTween);
  }
  // The last icon needs 0.6 s of this second to arrive, so the callback comes about 0.4 s after
  // the last arrival.
  co_await engine::WaitForSeconds(kCallbackDelay);
  InvokeAction();
  co_await engine::WaitForSeconds(kEndDelay);
}

void FlyPropAnim::InvokeAction() {
  // The list is moved out before anything runs, so a callback can set up a new flight here without
  // disturbing this loop or having its own callback cleared.
  std::vector<std::function<void()>> actions = std::move(m_Action);
  m_Action.clear();
  for (auto& action : actions)
    if (action) action();
}

engine::Routine FlyPropAnim::StartFly() {
  co_await LaunchAll(true);
  if (isAutoDestroy) engine::Destroy(gameObject());
}

engine::Routine FlyPropAnim::PlayAnim() {
  TesselFramework::AudioMgr::S()->PlaySoundShoot("reward_coins");
  co_await engine::WaitFrame{};
  PlaceEffects();
  ResetIcons(true);  // the burst always scatters, whatever split says
  co_await engine::WaitForSeconds(0.2f);
  co_await LaunchAll(true);
}

engine::Routine FlyPropAnim::CoinsFly() {
  TesselFramework::AudioMgr::S()->PlaySoundShoot("reward_coins");
  co_await engine::WaitFrame{};
  // No ResetIcons here: it would move the icons to m_Start and lose the places they fly from.
  PlaceEffects();
  co_await LaunchAll(false);
}

}  // namespace MainGame
