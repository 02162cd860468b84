/*
 * Builds tweens for reward widgets and links them to their game object. The label runs one fixed
 * sequence from OnEnable, while TweenBehaviour's Start calls the virtual StartAnim, whose override
 * keeps the tween handle that StopAnim kills.
 */
#include "presentation/widgets/RewardAnims.h"

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace TesselFramework {

// --- WordObjUpAnim ------------------------------------------------------------------------------

void WordObjUpAnim::UpdateIcon(const std::shared_ptr<engine::Sprite>& spr) {
  // A null sprite keeps the icon already shown.
  if (spr && icon) icon->set_sprite(spr);
}

void WordObjUpAnim::UpdateText(const std::string& str) {
  if (text) text->set_text(str);
}

void WordObjUpAnim::OnEnable() {
  engine::Transform* moved = item.get();
  engine::CanvasGroup* group = canvasGroup.get();
  if (!moved || !group) return;
  engine::Ref<WordObjUpAnim> self(this);
  engine::Sequence s = engine::Tweens::NewSequence();
  // One second in all: 0.2 down to local y -5, 0.6 of waiting, then 0.2 up to y 20 while the fade
  // runs alongside.
  s.Append(engine::TweenLocalMoveY(moved, -5, 0.2f))
      .AppendInterval(0.6f)
      .Append(engine::TweenLocalMoveY(moved, 20, 0.2f))
      .Join(engine::TweenFade(group, 0, 0.2f).OnComplete([self] {
        // Checked because the component may be gone by the time the fade ends.
        if (self) engine::Destroy(self.get());
      }))
      .SetLink(gameObject());
}

void WordObjUpAnim::OnCloned(const engine::CloneMap& map) {
  canvasGroup = map.Remap(canvasGroup);
  item = map.Remap(item);
  icon = map.Remap(icon);
  text = map.Remap(text);
}

// --- TweenBehaviour -----------------------------------------------------------------------------

void TweenBehaviour::Start() {
  if (m_AutoPlayOnStart) StartAnim(0);
}

void PositionTweenBehaviour::StartAnim(float delayTime) {
  // Keeps a restart from leaving two tweens moving the same object.
  StopAnim();
  engine::Transform* t = transform();
  if (m_IsLocal) {
    t->set_localPosition(m_StartPos);
    m_Tween = engine::TweenLocalMove(t, m_EndPos, m_Duration);
  } else {
    t->set_position(m_StartPos);
    m_Tween = engine::TweenMove(t, m_EndPos, m_Duration);
  }
  // The delays add up: m_Delay 0.5 and delayTime 0.2 wait 0.7 seconds, with the object already at
  // its start position.
  m_Tween.SetEase(m_Ease).SetDelay(m_Delay + delayTime).SetLink(gameObject());
  if (m_IsLoop) m_Tween.SetLoops(-1, engine::LoopType::Yoyo);
}

void PositionTweenBehaviour::StopAnim() {
  if (m_Tween) m_Tween.Kill();
}

}  // namespace TesselFramework
