/*
 * Builds scale sequences around the scale a transform has at the moment of the call and returns
 * them, so the caller can keep or stop them. Each sequence is linked to the transform's game
 * object, and a null transform gives an empty sequence. The effects don't enter the keyed store
 * themselves: a caller that wants one running tween per object and name passes the result to
 * playTweenToTarget. A call made while another effect is midway takes that passing scale as its
 * base.
 */
#include "presentation/widgets/BubbleAnim.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"

namespace TesselFramework {

using engine::Sequence;
using engine::Vector3;

namespace {

Sequence NewLinkedSequence(engine::Transform* t) {
  Sequence s = engine::Tweens::NewSequence();
  s.SetLink(t->gameObject());
  return s;
}

// The squash and stretch's state: the node, its scale at the start, the phase and the schedule.
struct SCScaleWrap {
  engine::Ref<engine::Transform> m_Transfrom;
  Vector3 m_DefaultScale;
  // Angle in radians, written by one tween of PlayBubbleAction and read by the other; both share
  // this state through a shared_ptr that lives as long as their callbacks.
  float m_T = 0;
  float m_R = 0.1f;
  float m_Schedule = 0;
};

}  // namespace

Sequence BubbleAnim::PlayPopAction(engine::Transform* transform, float duration) {
  if (!transform) return {};
  const Vector3 s = transform->localScale();
  Sequence seq = NewLinkedSequence(transform);
  seq.Append(engine::TweenScale(transform, s * 1.2f, 0.6f * duration))
      .Append(engine::TweenScale(transform, s, 0.4f * duration));
  return seq;
}

Sequence BubbleAnim::PlayBubbleAction(engine::Transform* transform, float duration, float circle,
                                      int loop) {
  if (!transform) return {};
  auto wrap = std::make_shared<SCScaleWrap>();
  wrap->m_Transfrom = transform;
  wrap->m_DefaultScale = transform->localScale();
  Sequence seq = NewLinkedSequence(transform);
  // The two tweens run side by side: this one moves the angle, the joined one turns it into a
  // scale. With circle 2, at schedule 0.25 the angle is pi / 2, so a = 1 x 0.75 x 0.1 = 0.075 and
  // a unit scale becomes 1.075 by 0.925. At schedule 1 the offset is zero, which restores the
  // starting scale.
  seq.Append(engine::Tweens::FromTo(0.0f, circle * std::numbers::pi_v<float>, duration,
                                    [wrap](float v) { wrap->m_T = v; }))
      .Join(engine::Tweens::FromTo(0.0f, 1.0f, duration,
                                   [wrap](float v) {
                                     wrap->m_Schedule = v;
                                     engine::Transform* t = wrap->m_Transfrom.get();
                                     if (!t) return;
                                     const float a =
                                         std::sin(wrap->m_T) * (1 - wrap->m_Schedule) * wrap->m_R;
                                     const Vector3& d = wrap->m_DefaultScale;
                                     t->set_localScale({d.x + a, d.y - a, d.z});
                                   }))
      .SetLoops(loop);
  return seq;
}

Sequence BubbleAnim::PlayBubbleAction2(engine::Transform* transform, float duration, float delay,
                                       int loop) {
  if (!transform) return {};
  const Vector3 s = transform->localScale();
  Sequence seq = NewLinkedSequence(transform);
  // The wait is part of the sequence, so it comes back in each loop, not just before the first.
  if (delay > 0) seq.AppendInterval(delay);
  seq.Append(engine::TweenScale(transform, s * 1.1f, duration)
                 .SetEase(engine::Ease::OutElastic, 0.1f, 0.3f))
      .Append(
          engine::TweenScale(transform, s, duration).SetEase(engine::Ease::OutElastic, 0.1f, 0.3f))
      .SetLoops(loop)
      .SetEase(engine::Ease::Linear);
  return seq;
}

Sequence BubbleAnim::PlayBreathEffect(engine::Transform* transform, float duration, int loop) {
  if (!transform) return {};
  const Vector3 s = transform->localScale();
  // Applied at once, so that the first rise starts from the same 0.9 at which each pass ends and
  // loops join without a jump. The node is therefore left at 0.9 of its scale, not at the
  // original.
  transform->set_localScale(s * 0.9f);
  Sequence seq = NewLinkedSequence(transform);
  seq.Append(engine::TweenScale(transform, s * 1.1f, duration).SetEase(engine::Ease::InOutSine))
      .AppendInterval(0.2f * duration)
      .Append(engine::TweenScale(transform, s * 0.9f, duration).SetEase(engine::Ease::InOutSine))
      .SetLoops(loop)
      .SetEase(engine::Ease::Linear);
  return seq;
}

void BubbleAnim::playTweenToTarget(const engine::Object* obj, const engine::Tween& tween,
                                   const std::string& name, bool complate) {
  if (!obj) return;
  const std::string key = std::to_string(obj->GetInstanceID()) + "-" + name;
  if (auto it = s_AllTweenMap.find(key); it != s_AllTweenMap.end()) {
    engine::Tween old = it->second;
    // The entry goes before the old tween is ended, so a callback that came back here would find
    // no stale entry; the local copy keeps the handle usable.
    s_AllTweenMap.erase(it);
    if (old && !old.IsComplete()) {
      if (complate) {
        old.Complete();
      } else {
        old.Kill();
      }
    }
  }
  s_AllTweenMap[key] = tween;
}

}  // namespace TesselFramework
