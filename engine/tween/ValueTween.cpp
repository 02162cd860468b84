// Value tweens: a value through a getter and setter, and additive (delta) tweens.
#include <cmath>

#include "engine/tween/TweenCore.h"

namespace engine::detail {

// --- arithmetic of the tweenable types -------------------------------------------------------
namespace {

// t is not clamped, so an ease that overshoots carries the value past b, and one that dips below 0
// carries it before a.
float LerpUnclamped(const float& a, const float& b, float t) {
  return a + (b - a) * t;
}
// Works in double, so b - a cannot overflow int, then rounds to the nearest whole number with
// halves away from zero: 0 to 5 at t = 0.5 gives 2.5, hence 3.
int LerpUnclamped(const int& a, const int& b, float t) {
  return static_cast<int>(std::lround(static_cast<double>(a) + (static_cast<double>(b) - a) * t));
}
Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
  return a + (b - a) * t;
}
Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
  return a + (b - a) * t;
}
Color LerpUnclamped(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

float Add(const float& a, const float& b) {
  return a + b;
}
int Add(const int& a, const int& b) {
  return a + b;
}
Vector2 Add(const Vector2& a, const Vector2& b) {
  return a + b;
}
Vector3 Add(const Vector3& a, const Vector3& b) {
  return a + b;
}
Color Add(const Color& a, const Color& b) {
  return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}

float Scaled(const float& v, float f) {
  return v * f;
}
Vector3 Scaled(const Vector3& v, float f) {
  return v * f;
}

}  // namespace

// --- ValueTweenCore --------------------------------------------------------------------------

template <class T>
bool ValueTweenCore<T>::Startup() {
  // ApplyLoop calls setter without a check, so a tween that lacks one has to be refused here.
  if (!setter) return false;
  if (!startGiven) {
    if (!getter) return false;
    // Read at startup, not at creation, so the tween begins from whatever the value is by then.
    startValue = getter();
  }
  // Needs startValue settled first. It turns an offset into an absolute target: start 10 and end 5
  // become 10 to 15.
  if (relative) endValue = Add(startValue, endValue);
  // Comes last so that adjust receives the final start and the absolute end.
  if (adjust) adjust(startValue, endValue);
  return true;
}

template <class T>
void ValueTweenCore<T>::ApplyLoop(float linear, int loopIndex, bool /*fireCallbacks*/) {
  // Each call computes the value afresh from the two ends, so nothing set from outside in between
  // is kept.
  float factor = LoopFactor(*this, EaseValue(linear), loopIndex);
  setter(LerpUnclamped(startValue, endValue, factor));
}

template <class T>
void ValueTweenCore<T>::ResetForReuse() {
  TweenCore::ResetForReuse();
  getter = nullptr;
  setter = nullptr;
  startValue = T{};
  endValue = T{};
  startGiven = false;
  relative = false;
  adjust = nullptr;
}

// The template bodies live in this .cpp, so a type missing here fails to link. A new one also
// needs LerpUnclamped and Add overloads above.
template class ValueTweenCore<float>;
template class ValueTweenCore<int>;
template class ValueTweenCore<Vector2>;
template class ValueTweenCore<Vector3>;
template class ValueTweenCore<Color>;

// --- DeltaTweenCore --------------------------------------------------------------------------

template <class T>
bool DeltaTweenCore<T>::Startup() {
  // applied_ is the total factor handed out so far; a run starts with none.
  applied_ = 0;
  return static_cast<bool>(apply);
}

template <class T>
void DeltaTweenCore<T>::ApplyLoop(float linear, int loopIndex, bool /*fireCallbacks*/) {
  // Restart and Incremental loops keep adding: an endless spin turns on and on. Yoyo goes back.
  float eased = EaseValue(linear);
  float factor = loopType == LoopType::Yoyo ? eased : static_cast<float>(loopIndex) + eased;
  // Only the difference goes out, so other changes to the target survive. In loop 2 at eased 0.25
  // the factor is 2.25; with 1.75 already applied, the step is 0.5. A falling factor gives a
  // negative step.
  float step = factor - applied_;
  applied_ = factor;
  if (step != 0) apply(Scaled(change, step));
}

template <class T>
void DeltaTweenCore<T>::ResetForReuse() {
  TweenCore::ResetForReuse();
  change = T{};
  apply = nullptr;
  applied_ = 0;
}

template class DeltaTweenCore<float>;
template class DeltaTweenCore<Vector3>;

}  // namespace engine::detail
