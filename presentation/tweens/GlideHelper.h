#pragma once
// GlideHelper: the game's shared tween recipes, so that a pop, a breath, a fade or a delay looks
// and times the same on every screen. Each recipe starts its tween at once (it runs from the next
// frame, on the engine's tween runner) and returns the handle, which the caller may extend:
//
//   GlideHelper::DoPopAnim(dialog, true, 0.33f, [this] { OnShown(); });
//   GlideHelper::DoScale(icon, 1.2f, 0.2f).SetEase(engine::Ease::OutBack);
//   GlideHelper::Delay(0.5f, [this] { Next(); }, gameObject());   // dies with the object
//   GlideHelper::AddTimer(-1, 1, [this] { Tick(); }, gameObject(), false);   // every real second
//
// Rules every recipe follows:
//   - Durations are seconds. Unless a recipe says otherwise it uses the tween runner's default
//     ease, runs once and runs on scaled game time.
//   - A recipe that moves an object targets it (shortcut tweens), so a destroyed object stops the
//     tween quietly; callbacks passed in are not run then. Delay and AddTimer link their tween to
//     `link` when one is given: destroying it kills the tween before its callback.
//   - A null target gives an empty handle (every call on it does nothing).
//
// The tween runner is set up at start-up (Tweens::Setup): no recycling by default, safe mode on,
// errors only. Delay and AddTimer mark their own tweens recyclable. Main thread only.
#include <functional>
#include <string>

#include "engine/MathTypes.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class Image;
class ScrollRect;
class Text;
class Transform;
}  // namespace engine

namespace TesselFramework {

class GlideHelper {
 public:
  using Action = std::function<void()>;

  // Local scale to (dstValue, dstValue, dstValue).
  static engine::Tween DoScale(engine::Transform* target, float dstValue, float duration);
  // Local scale set to orgValue at once, then tweened to dstValue.
  static engine::Tween DoScaleFromTo(engine::Transform* target, float orgValue, float dstValue,
                                     float duration);
  // DoScale back and forth `loop` times (-1 endless).
  static engine::Tween DoBreathScale(engine::Transform* target, float dstValue, float duration,
                                     int loop);
  // The image's alpha to dstValue and back, `loop` times; red, green and blue stay.
  static engine::Tween DoBreathAlpha(engine::Image* img, float dstValue, float duration, int loop);
  // Showing: scale 0.5 at once, then to 1 over duration with OutBack; the tween is returned.
  // Hiding: to 0.3 over 0.33 s with InBack whatever duration is; nothing is returned.
  // callback runs at completion in both cases.
  static engine::Tween DoPopAnim(engine::Transform* target, bool show, float duration,
                                 Action callback);
  // A float from `from` to `to`; onUpdate gets the value after every step.
  static engine::Tween DoFloat(float from, float to, float duration,
                               std::function<void(float)> onUpdate);
  // A float from `from` to `to`; the label shows its integer part (truncated towards zero).
  static engine::Tween DoNumberRoll(engine::Text* label, int from, int to, float duration);
  // Types context into the label, `speed` seconds a UTF-16 unit. Nothing starts (empty handle,
  // label untouched) without a label or with an empty text.
  static engine::Tween DoPrintText(engine::Text* label, const std::string& context, float speed);
  // World position to pos.
  static engine::Tween DoMoveTo(engine::Transform* target, engine::Vector3 pos, float time);
  // World position set to from at once, then to `to`.
  static engine::Tween DoMoveFromTo(engine::Transform* target, engine::Vector3 from,
                                    engine::Vector3 to, float time);
  // The same in local space.
  static engine::Tween DoLocalMoveFromTo(engine::Transform* target, engine::Vector3 from,
                                         engine::Vector3 to, float time);
  // World position set to startPos, then to startPos + (dis, 0, 0) and back without end, InOutSine.
  static engine::Tween DoLoopMove(engine::Transform* t, float dis, float duration,
                                  engine::Vector3 startPos);
  // The scroll view's horizontal (vertical) normalised position from where it is to endValue.
  static engine::Tween DoScrollHorizontal(engine::ScrollRect* target, float endValue,
                                          float duration);
  static engine::Tween DoScrollVertical(engine::ScrollRect* target, float endValue, float duration);
  // A float from `from` to `to`; after every step each active graphic of target's subtree (its
  // own included) takes it as its alpha.
  static engine::Tween DoTransformFade(engine::Transform* target, float from, float to,
                                       float duration);
  // A new empty sequence.
  static engine::Sequence DoSequence();
  // Moves along the cubic Bezier curve starPos, p1, p2, endPos in `segment` straight linear legs
  // (to the points at t = 1/segment ... 1); leg i lasts time / segment - i * delta seconds, so a
  // positive delta speeds the move up towards its end. The sequence waits `delay` first.
  static engine::Sequence DoBezierMove(engine::Transform* target, engine::Vector3 starPos,
                                       engine::Vector3 p1, engine::Vector3 p2,
                                       engine::Vector3 endPos, int segment, float delay, float time,
                                       float delta);
  // The same with control points derived from the ends (a rise that bends towards endPos):
  // p1 = start + (0.5 dx, 0.125 dy), p2 = start + (dx, 0.6 dy), both at starPos.z.
  static engine::Sequence DoBezierMove(engine::Transform* target, engine::Vector3 starPos,
                                       engine::Vector3 endPos, int segment, float delay, float time,
                                       float delta);
  // The control points of the two-point DoBezierMove.
  static void BezierControlPoints(engine::Vector3 starPos, engine::Vector3 endPos,
                                  engine::Vector3& p1, engine::Vector3& p2);
  // call after `time` seconds of game time; never when link (if given) is destroyed first.
  static engine::Tween Delay(float time, Action call, engine::GameObject* link);
  // call at the end of each of `loop` intervals of real (unscaled) time, -1 without end, and at
  // once first when isImmeExecute. Dies with link when one is given.
  static engine::Tween AddTimer(int loop, float intervalTime, Action call, engine::GameObject* link,
                                bool isImmeExecute);
};

}  // namespace TesselFramework
