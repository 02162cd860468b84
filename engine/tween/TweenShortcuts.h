#pragma once
// Shortcut tweens on scene objects. Each one targets the component it moves (Tweens::Kill(that
// component) finds it) and stops quietly once that component is destroyed. Values are read when
// the tween starts, so a shortcut continues from wherever the object is by then.
//
//   TweenScale(t, 1.2f, 0.3f);                 // uniform local scale
//   TweenLocalMoveY(t, 20, 0.2f);              // one axis; the others stay free for other tweens
//   TweenRotateBy(t, {0, 0, -360}, 5).SetEase(Ease::Linear).SetLoops(-1);   // endless spin
//   TweenColor(image, Color(1, 0, 0), 0.5f);   // anything with color()/set_color()
//   TweenFade(group, 0, 0.2f);                 // alpha(), or the alpha of color()
//
// A null object gives an empty handle (and a warning): every call on it does nothing.
#include <concepts>
#include <functional>
#include <memory>
#include <string>

#include "engine/Color.h"
#include "engine/MathTypes.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"

namespace engine {

class Material;
class RectTransform;
class Transform;

// --- Transform
Tween TweenScale(Transform* t, float end, float duration);  // all three axes
Tween TweenScale(Transform* t, Vector3 end, float duration);
Tween TweenScaleX(Transform* t, float end, float duration);
Tween TweenScaleY(Transform* t, float end, float duration);
// World position.
Tween TweenMove(Transform* t, Vector3 end, float duration);
Tween TweenMoveX(Transform* t, float end, float duration);
Tween TweenMoveY(Transform* t, float end, float duration);
Tween TweenMoveZ(Transform* t, float end, float duration);
Tween TweenLocalMove(Transform* t, Vector3 end, float duration);
Tween TweenLocalMoveX(Transform* t, float end, float duration);
Tween TweenLocalMoveY(Transform* t, float end, float duration);
Tween TweenLocalMoveZ(Transform* t, float end, float duration);
// Rotation about z to endDegrees, the shorter way round (world, and local).
Tween TweenRotateZ(Transform* t, float endDegrees, float duration);
Tween TweenLocalRotateZ(Transform* t, float endDegrees, float duration);
// Turns by degrees about the object's own axes, added to its local rotation as it goes: other
// rotations happening at the same time add up, and Restart loops keep turning.
Tween TweenRotateBy(Transform* t, Vector3 degrees, float duration);

// --- RectTransform
Tween TweenAnchorPos(RectTransform* t, Vector2 end, float duration);
Tween TweenAnchorPosX(RectTransform* t, float end, float duration);
Tween TweenAnchorPosY(RectTransform* t, float end, float duration);
Tween TweenSizeDelta(RectTransform* t, Vector2 end, float duration);

// --- materials: a float property ("_Value"). The tween holds the material weakly: once nobody
// else holds it, the tween stops quietly. Link it to the object that shows it for lookups.
Tween TweenMaterialFloat(const std::shared_ptr<Material>& material, const std::string& property,
                         float end, float duration);

// --- anything else: a value of target through a getter and setter, with target as the tween's
// target (checked before every step).
namespace detail {
Tween TargetTween(Object* target, std::function<float()> get, std::function<void(float)> set,
                  float end, float duration, const char* what);
Tween TargetTween(Object* target, std::function<Vector2()> get, std::function<void(Vector2)> set,
                  Vector2 end, float duration, const char* what);
Tween TargetTween(Object* target, std::function<Color()> get, std::function<void(Color)> set,
                  Color end, float duration, const char* what);
}  // namespace detail

template <class T>
concept ColorTweenable = std::derived_from<T, Object> && requires(T* t, Color c) {
  { t->color() } -> std::convertible_to<Color>;
  t->set_color(c);
};
template <class T>
concept AlphaTweenable = std::derived_from<T, Object> && requires(T* t, float a) {
  { t->alpha() } -> std::convertible_to<float>;
  t->set_alpha(a);
};
template <class T>
concept FillTweenable = std::derived_from<T, Object> && requires(T* t, float a) {
  { t->fillAmount() } -> std::convertible_to<float>;
  t->set_fillAmount(a);
};
template <class T>
concept ScrollTweenable = std::derived_from<T, Object> && requires(T* t, float a) {
  { t->horizontalNormalizedPosition() } -> std::convertible_to<float>;
  { t->verticalNormalizedPosition() } -> std::convertible_to<float>;
  t->set_horizontalNormalizedPosition(a);
  t->set_verticalNormalizedPosition(a);
};

// A graphic's (or anything's) colour, all four channels.
template <ColorTweenable T>
Tween TweenColor(T* target, Color end, float duration) {
  return detail::TargetTween(
      target, [target] { return static_cast<Color>(target->color()); },
      [target](Color c) { target->set_color(c); }, end, duration, "colour");
}

// Alpha only: alpha() where there is one (a canvas group), else the alpha of the colour, with
// red, green and blue left as they are at each step.
template <class T>
requires AlphaTweenable<T> || ColorTweenable<T> Tween TweenFade(T* target, float end,
                                                                float duration) {
  if constexpr (AlphaTweenable<T>) {
    return detail::TargetTween(
        target, [target] { return static_cast<float>(target->alpha()); },
        [target](float a) { target->set_alpha(a); }, end, duration, "alpha");
  } else {
    return detail::TargetTween(
        target, [target] { return static_cast<Color>(target->color()).a; },
        [target](float a) {
          Color c = target->color();
          c.a = a;
          target->set_color(c);
        },
        end, duration, "alpha");
  }
}

template <FillTweenable T>
Tween TweenFillAmount(T* target, float end, float duration) {
  return detail::TargetTween(
      target, [target] { return static_cast<float>(target->fillAmount()); },
      [target](float a) { target->set_fillAmount(a); }, end, duration, "fill amount");
}

// A scroll view's normalised position (0..1 in each axis).
template <ScrollTweenable T>
Tween TweenHorizontalNormalizedPos(T* target, float end, float duration) {
  return detail::TargetTween(
      target, [target] { return static_cast<float>(target->horizontalNormalizedPosition()); },
      [target](float v) { target->set_horizontalNormalizedPosition(v); }, end, duration,
      "scroll position");
}
template <ScrollTweenable T>
Tween TweenVerticalNormalizedPos(T* target, float end, float duration) {
  return detail::TargetTween(
      target, [target] { return static_cast<float>(target->verticalNormalizedPosition()); },
      [target](float v) { target->set_verticalNormalizedPosition(v); }, end, duration,
      "scroll position");
}

}  // namespace engine
