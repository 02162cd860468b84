/*
 * Maps a progress value t, normally 0 to 1, to an eased value for a chosen curve. EvaluateEase
 * computes the simple curves itself and passes the elastic, back and bounce families to helpers.
 * Its short form fills in the family's default parameter and a period of 0, which the elastic
 * helper replaces with its own.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kHalfPi = kPi / 2;
constexpr float kTwoPi = kPi * 2;

// Four parabolas of the same steepness that meet at 1. Since n is d squared, the first reaches 1
// at t = 1/2.75; the later ones dip to 0.75, 0.9375 and 0.984375, and the last ends at 1 when t is
// 1.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// The amplitude and phase shift of an elastic wave.
void ElasticShape(float& amplitude, float period, float& shift) {
  // asin(1 / amplitude) needs an amplitude of at least 1, so smaller ones are raised to 1, where
  // the shift is a quarter period. An amplitude of 2 gives a twelfth of the period. Both results
  // go back through the references.
  if (amplitude < 1) {
    amplitude = 1;
    shift = period / 4;
  } else {
    shift = period / kTwoPi * std::asin(1 / amplitude);
  }
}

float Elastic(Ease ease, float t, float a, float p) {
  // The wave formulas do not hit the end values exactly, so the ends are returned directly.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  float s = 0;
  switch (ease) {
    case Ease::InElastic: {
      if (p == 0) p = 0.3f;
      ElasticShape(a, p, s);
      t -= 1;
      return -(a * std::pow(2.0f, 10 * t) * std::sin((t - s) * kTwoPi / p));
    }
    case Ease::OutElastic: {
      if (p == 0) p = 0.3f;
      ElasticShape(a, p, s);
      return a * std::pow(2.0f, -10 * t) * std::sin((t - s) * kTwoPi / p) + 1;
    }
    default: {
      if (p == 0) p = 0.3f * 1.5f;
      ElasticShape(a, p, s);
      // Maps 0..1 to -1..1: the negative half swells, the other decays, and they meet at 0.5.
      t = t * 2 - 1;
      if (t < 0) return -0.5f * (a * std::pow(2.0f, 10 * t) * std::sin((t - s) * kTwoPi / p));
      return a * std::pow(2.0f, -10 * t) * std::sin((t - s) * kTwoPi / p) * 0.5f + 1;
    }
  }
}

// s sets how far the curve overshoots; with s = 0 InBack is plain t cubed.
float Back(Ease ease, float t, float s) {
  switch (ease) {
    case Ease::InBack:
      return t * t * ((s + 1) * t - s);
    case Ease::OutBack:
      t -= 1;
      return t * t * ((s + 1) * t + s) + 1;
    default: {
      s *= 1.525f;
      t *= 2;
      if (t < 1) return 0.5f * (t * t * ((s + 1) * t - s));
      t -= 2;
      return 0.5f * (t * t * ((s + 1) * t + s) + 2);
    }
  }
}

}  // namespace

// The same argument is an amplitude for elastic curves and an overshoot for back curves, so the
// default depends on the family.
float DefaultEaseParameter(Ease ease) {
  switch (ease) {
    case Ease::InElastic:
    case Ease::OutElastic:
    case Ease::InOutElastic:
      return kDefaultAmplitude;
    default:
      return kDefaultOvershoot;
  }
}

float EvaluateEase(Ease ease, float t) {
  return EvaluateEase(ease, t, DefaultEaseParameter(ease), 0);
}

float EvaluateEase(Ease ease, float t, float overshootOrAmplitude, float period) {
  switch (ease) {
    case Ease::Linear:
    case Ease::Custom:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * kHalfPi);
    case Ease::OutSine:
      return std::sin(t * kHalfPi);
    case Ease::InOutSine:
      return -0.5f * (std::cos(kPi * t) - 1);
    case Ease::InQuad:
      return t * t;
    // Unset behaves as OutQuad: t = 0.5 gives 0.75.
    case Ease::Unset:
    case Ease::OutQuad:
      return -t * (t - 2);
    case Ease::InOutQuad:
      // The in-out curves double t and use one formula per half. Here t = 0.75 becomes 1.5, then
      // 0.5, and gives 0.875.
      t *= 2;
      if (t < 1) return 0.5f * t * t;
      t -= 1;
      return -0.5f * (t * (t - 2) - 1);
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      t -= 1;
      return t * t * t + 1;
    case Ease::InOutCubic:
      t *= 2;
      if (t < 1) return 0.5f * t * t * t;
      t -= 2;
      return 0.5f * (t * t * t + 2);
    case Ease::InQuart:
      return t * t * t * t;
    case Ease::OutQuart:
      t -= 1;
      return -(t * t * t * t - 1);
    case Ease::InOutQuart:
      t *= 2;
      if (t < 1) return 0.5f * t * t * t * t;
      t -= 2;
      return -0.5f * (t * t * t * t - 2);
    case Ease::InQuint:
      return t * t * t * t * t;
    case Ease::OutQuint:
      t -= 1;
      return t * t * t * t * t + 1;
    case Ease::InOutQuint:
      t *= 2;
      if (t < 1) return 0.5f * t * t * t * t * t;
      t -= 2;
      return 0.5f * (t * t * t * t * t + 2);
    case Ease::InExpo:
      // The power is still about 0.001 at t = 0, so the start is set to 0 explicitly.
      return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
    case Ease::OutExpo:
      return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
      if (t <= 0) return 0;
      if (t >= 1) return 1;
      t *= 2;
      if (t < 1) return 0.5f * std::pow(2.0f, 10 * (t - 1));
      return 0.5f * (2 - std::pow(2.0f, -10 * (t - 1)));
    case Ease::InCirc:
      // fmax keeps the square root's argument from going negative when t lies slightly outside the
      // range.
      return 1 - std::sqrt(std::fmax(0.0f, 1 - t * t));
    case Ease::OutCirc:
      t -= 1;
      return std::sqrt(std::fmax(0.0f, 1 - t * t));
    case Ease::InOutCirc:
      t *= 2;
      if (t < 1) return -0.5f * (std::sqrt(std::fmax(0.0f, 1 - t * t)) - 1);
      t -= 2;
      return 0.5f * (std::sqrt(std::fmax(0.0f, 1 - t * t)) + 1);
    case Ease::InElastic:
    case Ease::OutElastic:
    case Ease::InOutElastic:
      return Elastic(ease, t, overshootOrAmplitude, period);
    case Ease::InBack:
    case Ease::OutBack:
    case Ease::InOutBack:
      return Back(ease, t, overshootOrAmplitude);
    case Ease::InBounce:
      // The in-bounce is the out-bounce mirrored in both time and value.
      return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      if (t < 0.5f) return 0.5f * (1 - OutBounce(1 - t * 2));
      return 0.5f * OutBounce(t * 2 - 1) + 0.5f;
  }
  return t;
}

}  // namespace engine
