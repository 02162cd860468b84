/*
 * Builds curves from keyframes and samples them. The constructor sorts the keys by time and AddKey
 * inserts at the sorted place, because Evaluate finds its segment by binary search. The factories
 * differ only in the tangents they set, so one formula in Evaluate serves lines, eases and
 * polylines alike.
 */
#include "engine/shared/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  // Keys of equal time stay, in the order given. Between other keys they make a jump: with values
  // 2 then 5 at time 1, the curve runs towards 2 and reads 5 at time 1.
  std::stable_sort(keys_.begin(), keys_.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
  return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Polyline(const std::vector<Keyframe>& points) {
  AnimationCurve curve(points);
  auto& k = curve.keys_;
  for (size_t i = 0; i < k.size(); ++i) {
    if (i > 0) {
      float dt = k[i].time - k[i - 1].time;
      k[i].inTangent = dt > 0 ? (k[i].value - k[i - 1].value) / dt : 0;
    }
    if (i + 1 < k.size()) {
      float dt = k[i + 1].time - k[i].time;
      k[i].outTangent = dt > 0 ? (k[i + 1].value - k[i].value) / dt : 0;
    }
  }
  return curve;
}

void AnimationCurve::AddKey(Keyframe key) {
  auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                             [](const Keyframe& k, float t) { return k.time < t; });
  if (it != keys_.end() && it->time == key.time) {
    *it = key;
  } else {
    keys_.insert(it, key);
  }
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // A time strictly between the first and last key has a key on both sides, so next - 1 exists.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& b = *next;
  const Keyframe& a = *(next - 1);
  float dt = b.time - a.time;
  if (dt <= 0) return b.value;
  // Must come before the formula, where an infinite tangent times a zero weight would give NaN.
  if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
  float s = (time - a.time) / dt;
  float s2 = s * s;
  float s3 = s2 * s;
  float h00 = 2 * s3 - 3 * s2 + 1;
  float h10 = s3 - 2 * s2 + s;
  float h01 = -2 * s3 + 3 * s2;
  float h11 = s3 - s2;
  // Tangents are slopes per second while s runs from 0 to 1, hence the factor dt. Flat keys (0, 0)
  // and (1, 10) at 0.25 give h01 = 0.15625, so 1.5625.
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace engine
