#pragma once
// AnimationCurve: a value over time given by keyframes with tangents (cubic Hermite between
// them). Clips key their properties with curves, and a tween can take one as its ease.
//
//   AnimationCurve bump({{0, 0}, {0.5f, 1.2f}, {1, 1}});   // tangents 0: smooth at each key
//   float v = bump.Evaluate(0.25f);
//
// Before the first key the curve holds the first value, after the last key the last value. An
// infinite out-tangent on a key (or in-tangent on the next) holds the key's value up to the next
// key: a stepped segment.
#include <limits>
#include <vector>

namespace engine {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;   // slope arriving at the key (value per second)
  float outTangent = 0;  // slope leaving it

  constexpr Keyframe() = default;
  constexpr Keyframe(float t, float v, float in = 0, float out = 0)
      : time(t), value(v), inTangent(in), outTangent(out) {}
};

class AnimationCurve {
 public:
  static constexpr float kStepped = std::numeric_limits<float>::infinity();

  AnimationCurve() = default;
  // Keys in any order; they are sorted by time.
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // A straight line from (t0, v0) to (t1, v1).
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  // A smooth S from (t0, v0) to (t1, v1): flat tangents at both ends.
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
  // Straight lines between the keys (tangents set from the neighbouring keys).
  static AnimationCurve Polyline(const std::vector<Keyframe>& points);

  float Evaluate(float time) const;

  // Adds a key (kept in time order); a key at the same time replaces the one there.
  void AddKey(Keyframe key);
  const std::vector<Keyframe>& keys() const { return keys_; }
  int length() const { return static_cast<int>(keys_.size()); }
  // The time of the last key (0 when empty).
  float duration() const { return keys_.empty() ? 0 : keys_.back().time; }

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace engine
