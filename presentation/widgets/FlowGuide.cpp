/*
 * Drives the overlay with tweens on two targets, the mask's alpha and the panel's transform.
 * ShowGuide and CloseGuide each call StopTweens first, so that they do not pull the same target
 * both ways. The end of the mask's fade is the turning point: opening then gives the panel its
 * full size, closing goes on to OnClosed.
 */
#include "presentation/widgets/FlowGuide.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/motion/Animation.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "presentation/tweens/GlideHelper.h"

namespace TesselFramework {

using engine::Ease;

void FlowGuide::OnCloned(const engine::CloneMap& map) {
  guide = map.Remap(guide);
  guideTrs = map.Remap(guideTrs);
  guideMask = map.Remap(guideMask);
  guideAnim = map.Remap(guideAnim);
  guideBtn = map.Remap(guideBtn);
  closeBtn = map.Remap(closeBtn);
  // The listeners belong to whoever added them on the original.
  m_OnGuideClose = nullptr;
}

void FlowGuide::Awake() {
  if (guideBtn) guideBtn->onClick().AddListener({this, &FlowGuide::ShowGuide});
  if (closeBtn) closeBtn->onClick().AddListener({this, &FlowGuide::CloseGuide});
}

void FlowGuide::OnDestroy() {
  if (guideBtn) guideBtn->onClick().RemoveListener({this, &FlowGuide::ShowGuide});
  if (closeBtn) closeBtn->onClick().RemoveListener({this, &FlowGuide::CloseGuide});
}

void FlowGuide::StopTweens() {
  if (guideMask) engine::Tweens::Kill(guideMask.get());
  if (guideTrs) engine::Tweens::Kill(guideTrs.get());
}

void FlowGuide::ShowGuide() {
  StopTweens();
  if (guide) guide->SetActive(true);
  if (guideTrs) {
    guideTrs->set_localPosition({0, 0, 0});
    guideTrs->set_localScale({0, 0, 0});
  }
  if (!guideMask) return;
  guideMask->set_alpha(0);
  // The callback holds its own Refs and tests them when it runs, since either object may be gone
  // 0.3 s later.
  engine::Ref<engine::Transform> panel = guideTrs;
  engine::Ref<engine::Animation> anim = guideAnim;
  engine::TweenFade(guideMask.get(), 1, 0.3f).SetLink(gameObject()).OnComplete([panel, anim] {
    if (panel) panel->set_localScale({1, 1, 1});
    if (anim) anim->Play();
  });
}

void FlowGuide::CloseGuide() {
  StopTweens();
  if (guideAnim) guideAnim->Stop();
  if (engine::Transform* panel = guideTrs.get()) {
    // Without a button the panel's own place is the target, so it only shrinks.
    engine::Vector3 target = guideBtn ? guideBtn->transform()->position() : panel->position();
    // The tween moves the local position, so the world target is brought into the parent's space;
    // without a parent the two are the same.
    if (const engine::Transform* parent = panel->parent())
      target = parent->InverseTransformPoint(target);
    engine::TweenLocalMove(panel, target, 0.3f).SetEase(Ease::InQuad).SetLink(gameObject());
    GlideHelper::DoScale(panel, 0.1f, 0.3f).SetEase(Ease::InQuad).SetLink(gameObject());
  }
  // With no fade to wait for, closing ends at once.
  if (!guideMask) {
    OnClosed();
    return;
  }
  guideMask->set_alpha(1);
  engine::Ref<FlowGuide> self = this;
  engine::TweenFade(guideMask.get(), 0, 0.3f).SetLink(gameObject()).OnComplete([self] {
    if (self) self->OnClosed();
  });
}

void FlowGuide::OnClosed() {
  if (guide) guide->SetActive(false);
  // Called after hiding, so a listener that opens the guide again does not have it hidden behind
  // its back.
  m_OnGuideClose();
}

}  // namespace TesselFramework
