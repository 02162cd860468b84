/*
 * Builds the shared animations from the engine's tween shortcuts where one fits, and from a plain
 * Tweens::FromTo with a callback where none does. Recipes with a fixed starting state write it to
 * the object before they create the tween, so the first value is in place when the call returns.
 * Callback tweens that hold a raw pointer name that object as their target, which ties the
 * callback to its life. Delay and AddTimer use a tween with an empty setter purely as a clock.
 */
#include "presentation/tweens/GlideHelper.h"

#include <string>
#include <utility>
#include <vector>

#include "base/Utf16.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/extensions/BezierHelper.h"

namespace TesselFramework {

using engine::Ease;
using engine::LoopType;
using engine::Sequence;
using engine::Tween;
using engine::Tweens;
using engine::Vector3;

Tween GlideHelper::DoScale(engine::Transform* target, float dstValue, float duration) {
  return engine::TweenScale(target, dstValue, duration);
}

Tween GlideHelper::DoScaleFromTo(engine::Transform* target, float orgValue, float dstValue,
                                 float duration) {
  if (target) target->set_localScale({orgValue, orgValue, orgValue});
  return engine::TweenScale(target, dstValue, duration);
}

Tween GlideHelper::DoBreathScale(engine::Transform* target, float dstValue, float duration,
                                 int loop) {
  return engine::TweenScale(target, dstValue, duration).SetLoops(loop, LoopType::Yoyo);
}

// The null check is needed here because the colour is read before the shortcut gets the pointer.
// Red, green and blue are sampled once, at this call, and become part of the end colour.
Tween GlideHelper::DoBreathAlpha(engine::Image* img, float dstValue, float duration, int loop) {
  if (!img) return {};
  engine::Color c = img->color();
  c.a = dstValue;
  return engine::TweenColor(img, c, duration).SetLoops(loop, LoopType::Yoyo);
}

Tween GlideHelper::DoPopAnim(engine::Transform* target, bool show, float duration,
                             Action callback) {
  // Wrapped so that an empty callback can be passed; calling an empty std::function would throw.
  auto done = [callback = std::move(callback)] {
    if (callback) callback();
  };
  if (show) {
    if (target) target->set_localScale({0.5f, 0.5f, 0.5f});
    return engine::TweenScale(target, 1, duration).SetEase(Ease::OutBack).OnComplete(done);
  }
  // The hiding tween's handle is dropped, so the caller can't extend or stop it; the callback is
  // the way to learn that it ended.
  engine::TweenScale(target, 0.3f, 0.33f).SetEase(Ease::InBack).OnComplete(done);
  return {};
}

// No target is set, so no object's destruction stops this tween. Whatever onUpdate captures must
// outlive it, or the caller must tie the returned handle to an object.
Tween GlideHelper::DoFloat(float from, float to, float duration,
                           std::function<void(float)> onUpdate) {
  return Tweens::FromTo(from, to, duration, [onUpdate = std::move(onUpdate)](float v) {
    if (onUpdate) onUpdate(v);
  });
}

// The value travels as a float, which is exact for whole numbers up to 16,777,216 either side of
// zero. A step at 3.9 shows "3".
Tween GlideHelper::DoNumberRoll(engine::Text* label, int from, int to, float duration) {
  if (!label) return {};
  return Tweens::FromTo(static_cast<float>(from), static_cast<float>(to), duration,
                        [label](float v) { label->set_text(std::to_string(static_cast<int>(v))); })
      .SetTarget(label);
}

Tween GlideHelper::DoPrintText(engine::Text* label, const std::string& context, float speed) {
  if (!label || context.empty()) return {};
  label->set_text("");
  // Counted in the same unit as the substring below, so the last step shows the whole text. Ten
  // units at a speed of 0.05 take 0.5 seconds; a character outside the basic plane counts as two.
  const int length = static_cast<int>(base::Utf16Length(context));
  return Tweens::FromTo(0, length, static_cast<float>(length) * speed,
                        [label, context](int n) {
                          // Negative counts are clamped because the cast to size_t would turn them
                          // into huge lengths and show the full text; an ease set by the caller
                          // may swing below zero.
                          label->set_text(
                              base::Utf16Substring(context, 0, static_cast<size_t>(n < 0 ? 0 : n)));
                        })
      .SetTarget(label);
}

Tween GlideHelper::DoMoveTo(engine::Transform* target, Vector3 pos, float time) {
  return engine::TweenMove(target, pos, time);
}

Tween GlideHelper::DoMoveFromTo(engine::Transform* target, Vector3 from, Vector3 to, float time) {
  if (target) target->set_position(from);
  return engine::TweenMove(target, to, time);
}

Tween GlideHelper::DoLocalMoveFromTo(engine::Transform* target, Vector3 from, Vector3 to,
                                     float time) {
  if (target) target->set_localPosition(from);
  return engine::TweenLocalMove(target, to, time);
}

// From (1, 2, 0) with dis 3 the object swings between x = 1 and x = 4. The loop has no end of its
// own: it runs until the target is destroyed or the handle is used to stop it.
Tween GlideHelper::DoLoopMove(engine::Transform* t, float dis, float duration, Vector3 startPos) {
  if (t) t->set_position(startPos);
  return engine::TweenMove(t, startPos + Vector3(dis, 0, 0), duration)
      .SetEase(Ease::InOutSine)
      .SetLoops(-1, LoopType::Yoyo);
}

Tween GlideHelper::DoScrollHorizontal(engine::ScrollRect* target, float endValue, float duration) {
  return engine::TweenHorizontalNormalizedPos(target, endValue, duration);
}

Tween GlideHelper::DoScrollVertical(engine::ScrollRect* target, float endValue, float duration) {
  return engine::TweenVerticalNormalizedPos(target, endValue, duration);
}

Tween GlideHelper::DoTransformFade(engine::Transform* target, float from, float to,
                                   float duration) {
  if (!target) return {};
  // The graphics are looked up at every step: the subtree may change while it fades.
  return Tweens::FromTo(from, to, duration,
                        [target](float alpha) {
                          for (engine::Graphic* g :
                               target->gameObject()->GetComponentsInChildren<engine::Graphic>()) {
                            // Inactive graphics keep their alpha; one that becomes active during
                            // the fade takes the current value at the next step.
                            if (!g->isActiveAndEnabled()) continue;
                            engine::Color c = g->color();
                            c.a = alpha;
                            g->set_color(c);
                          }
                        })
      .SetTarget(target);
}

Sequence GlideHelper::DoSequence() {
  return Tweens::NewSequence();
}

// The target isn't moved to starPos, which serves to shape the curve: the first leg starts
// wherever the target stands.
Sequence GlideHelper::DoBezierMove(engine::Transform* target, Vector3 starPos, Vector3 p1,
                                   Vector3 p2, Vector3 endPos, int segment, float delay, float time,
                                   float delta) {
  const std::vector<Vector3> points =
      BezierHelper::Get3OrderPoints(starPos, p1, p2, endPos, segment);
  Sequence sequence = Tweens::NewSequence();
  for (size_t i = 0; i < points.size(); ++i) {
    // With time 1, segment 4 and delta 0.05 the legs last 0.25, 0.20, 0.15 and 0.10 seconds, 0.70
    // in all rather than 1. For every leg to stay positive, (segment - 1) * delta must be below
    // time / segment.
    const float leg = time / static_cast<float>(segment) - static_cast<float>(i) * delta;
    // Linear keeps the speed even within a leg; an easing curve would slow down or speed up at
    // every joint.
    sequence.Append(engine::TweenMove(target, points[i], leg).SetEase(Ease::Linear));
  }
  sequence.SetDelay(delay);
  return sequence;
}

// From (0, 0) to (100, 200) this gives p1 = (50, 25) and p2 = (100, 120). A difference in z enters
// the curve through endPos alone.
void GlideHelper::BezierControlPoints(Vector3 starPos, Vector3 endPos, Vector3& p1, Vector3& p2) {
  const float dx = endPos.x - starPos.x;
  const float dy = endPos.y - starPos.y;
  p1 = Vector3(starPos.x + 0.5f * dx, starPos.y + 0.125f * dy, starPos.z);
  p2 = Vector3(starPos.x + dx, starPos.y + 0.6f * dy, starPos.z);
}

Sequence GlideHelper::DoBezierMove(engine::Transform* target, Vector3 starPos, Vector3 endPos,
                                   int segment, float delay, float time, float delta) {
  Vector3 p1, p2;
  BezierControlPoints(starPos, endPos, p1, p2);
  return DoBezierMove(target, starPos, p1, p2, endPos, segment, delay, time, delta);
}

// Without a link nothing here ties the wait to an object, so what call captures must still exist
// when the time is up.
Tween GlideHelper::Delay(float time, Action call, engine::GameObject* link) {
  Tween tween = Tweens::FromTo(0.0f, 1.0f, time, [](float) {})
                    .SetRecyclable()
                    .SetAutoKill(true)
                    .OnComplete([call = std::move(call)] {
                      if (call) call();
                    });
  if (link) tween.SetLink(link);
  return tween;
}

Tween GlideHelper::AddTimer(int loop, float intervalTime, Action call, engine::GameObject* link,
                            bool isImmeExecute) {
  // Must come before the move below, which empties call. This run is extra and happens inside
  // AddTimer: loop 3 gives four calls in all.
  if (isImmeExecute && call) call();
  Tween tween = Tweens::FromTo(0.0f, 1.0f, intervalTime, [](float) {})
                    .SetUpdate(true)
                    .SetLoops(loop)
                    .SetRecyclable()
                    .OnStepComplete([call = std::move(call)] {
                      if (call) call();
                    });
  if (link) tween.SetLink(link);
  return tween;
}

}  // namespace TesselFramework
