/*
 * Flies one reward icon to its target and then destroys its own object. Init dresses and places
 * the icon and parks the flight's values in m_Pending; OnEnable takes them out and starts Play.
 * Whichever of Init and activation comes last thus sets the flight off, and one Init gives one
 * flight.
 */
#include "playerdata/rewards/SingleRewardEffect.h"

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/AssetSource.h"
#include "engine/ui/Image.h"
#include "playerdata/PropMgr.h"
#include "playerdata/rewards/RewardTweens.h"
#include "presentation/audio/AudioMgr.h"
#include "presentation/tweens/GlideHelper.h"

namespace MainGame {

void SingleRewardEffect::DescribeView(engine::ViewFields<SingleRewardEffect>& v) {
  v.Bind<&SingleRewardEffect::icon>("icon");
  v.Bind<&SingleRewardEffect::iconRect>("icon");
  v.Bind<&SingleRewardEffect::uIParticle>("burst");
}

using TesselFramework::GlideHelper;

void SingleRewardEffect::Init(PropEnum propEnum, float rect, engine::Quaternion rotation,
                              engine::Vector3 startPos, engine::Vector3 endPos, float duration,
                              float delay) {
  if (engine::Image* image = icon.get()) {
    std::string error;
    // A failed load leaves the picture the image already has, and the flight still runs.
    if (auto sprite = engine::AssetSource::current().LoadSprite(
            PropMgr::S().GetPropIcon(static_cast<int32_t>(propEnum)), &error))
      image->set_sprite(sprite);
    image->transform()->set_localRotation(rotation);
  }
  transform()->set_position(startPos);
  if (engine::RectTransform* r = iconRect.get()) r->set_sizeDelta({rect, rect});
  m_Pending = Pending{startPos, endPos, duration, delay};
  // An object that is already active gets no further enable callback for this Init, so the start
  // is made by hand.
  if (isActiveAndEnabled()) OnEnable();
}

void SingleRewardEffect::OnEnable() {
  if (!m_Pending) return;
  const Pending p = *m_Pending;
  // Emptied before the start, so that disabling and enabling the object again does not replay the
  // flight.
  m_Pending.reset();
  StartCoroutine(Play(p.startPos, p.endPos, p.duration, p.delay));
}

engine::Routine SingleRewardEffect::Play(engine::Vector3 startPos, engine::Vector3 endPos,
                                         float duration, float delay) {
  // A delay of zero or less skips the wait, and the first steps run without a pause.
  if (delay > 0) co_await engine::WaitForSeconds(delay);
  // Placed again: a panel that came in meanwhile may have laid its children out anew.
  transform()->set_position(startPos);
  TesselFramework::AudioMgr::S()->PlaySoundShoot("get_bonus");
  if (engine::RectTransform* r = iconRect.get())
    DoSquareSize(r, kGrownSide, duration).SetLink(gameObject());
  // Growth and move share one duration, but only the move is awaited; the burst therefore begins
  // at arrival.
  engine::Tween move = GlideHelper::DoMoveTo(transform(), endPos, duration).SetLink(gameObject());
  co_await move;
  if (engine::ParticleSystem* burst = uIParticle.get()) {
    burst->gameObject()->SetActive(true);
    burst->Play();
  }
  if (engine::Image* image = icon.get()) {
    // Fades from the alpha the icon has now, so a half-transparent icon does not flash to full
    // first.
    engine::Tween fade = DoAlpha(image, image->color().a, 0, kFadeTime).SetLink(gameObject());
    co_await fade;
  }
  // The burst belongs to this effect's view, so destroying the object right after the fade would
  // cut its particles short.
  co_await engine::WaitForSeconds(kEndWait);
  engine::Destroy(gameObject());
}

}  // namespace MainGame
