/*
 * Plays a shake from a table of offsets worked out when the tween is made, so playback draws no
 * random numbers. The maker function fills a core with the table, the transform and a linear ease.
 * The timing in TweenCore then calls Startup once to record the rest position, and ApplyLoop at
 * each step to write that position plus the interpolated offset. Since each step starts from the
 * recorded position, offsets do not add up.
 */
#include "engine/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/Transform.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenRunner.h"

namespace engine {
namespace detail {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

class ShakeTweenCore : public TweenCore {
 public:
  Transform* transform = nullptr;
  std::vector<Vector3> offsets;
  bool snapping = false;

  void ResetForReuse() override {
    TweenCore::ResetForReuse();
    transform = nullptr;
    offsets.clear();
    snapping = false;
  }

 protected:
  bool Startup() override {
    // False makes DoStartup mark the target as lost, which ends the shake before ApplyLoop could
    // use a null transform.
    if (!transform) return false;
    start_ = transform->localPosition();
    return true;
  }

  void ApplyLoop(float linear, int /*loopIndex*/, bool /*fireCallbacks*/) override {
    Vector3 p = start_ + ShakeOffsetAt(offsets, EaseValue(linear));
    if (snapping) p = {std::round(p.x), std::round(p.y), std::round(p.z)};
    transform->set_localPosition(p);
  }

 private:
  Vector3 start_;
};

}  // namespace

std::vector<Vector3> ShakeOffsets(float duration, Vector3 strength, int vibrato, float randomness,
                                  bool fadeOut, base::Random& random) {
  // A vibrato of 10 over 0.5 s gives 5 swings. The minimum of 2 leaves one real swing before the
  // closing zero and keeps the fade below from dividing by zero.
  int swings = std::max(2, static_cast<int>(std::lround(std::max(0, vibrato) * duration)));
  float spread = std::clamp(randomness, 0.0f, 180.0f);
  // Both x and y in play: any first direction. One axis: start along it, so the first swing has
  // its full size.
  bool plane = strength.x != 0 && strength.y != 0;
  float angle =
      plane ? random.Range(0.0f, 360.0f)
            : (strength.x != 0 || strength.z != 0 ? 0.0f : 90.0f) + random.Range(-spread, spread);
  std::vector<Vector3> offsets;
  offsets.reserve(static_cast<size_t>(swings));
  for (int i = 0; i < swings - 1; ++i) {
    if (i > 0) angle += 180 + random.Range(-spread, spread);
    // With 5 swings the sizes are 1, 0.75, 0.5 and 0.25, then the zero added after the loop.
    float size = fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(swings - 1) : 1;
    float c = std::cos(angle * kDegToRad), s = std::sin(angle * kDegToRad);
    offsets.push_back(Vector3(c * strength.x, s * strength.y, c * strength.z) * size);
  }
  offsets.push_back(Vector3::zero());
  return offsets;
}

Vector3 ShakeOffsetAt(const std::vector<Vector3>& offsets, float p) {
  if (offsets.empty()) return Vector3::zero();
  float clamped = std::clamp(p, 0.0f, 1.0f);
  float at = clamped * static_cast<float>(offsets.size());
  // Four offsets at p 0.375 give 1.5: halfway from the first offset to the second. At p 1 the
  // index is held at the last entry and the fraction becomes 1, which lands exactly on it.
  auto index = std::min(static_cast<size_t>(at), offsets.size() - 1);
  Vector3 from = index == 0 ? Vector3::zero() : offsets[index - 1];
  return Vector3::Lerp(from, offsets[index], std::min(1.0f, at - static_cast<float>(index)));
}

}  // namespace detail

Tween TweenShakePosition(Transform* t, float duration, Vector3 strength, int vibrato,
                         float randomness, bool snapping, bool fadeOut, base::Random& random) {
  if (!t) {
    detail::TweenLog(TweenLogLevel::Warnings, "a shake of a missing object does nothing");
    return Tween();
  }
  auto core = detail::TweenRunner::Get().Make<detail::ShakeTweenCore>();
  core->transform = t;
  core->duration = std::max(0.0f, duration);
  core->offsets = detail::ShakeOffsets(duration, strength, vibrato, randomness, fadeOut, random);
  core->snapping = snapping;
  // Left Unset, the ease would be the runner's default, which could crowd the swings towards one
  // end.
  core->ease = Ease::Linear;
  core->target = Ref<Object>(t);
  core->hasTarget = true;
  return Tween(core);
}

Tween TweenShakePosition(Transform* t, float duration, float strength, int vibrato,
                         float randomness, bool snapping, bool fadeOut, base::Random& random) {
  return TweenShakePosition(t, duration, Vector3(strength, strength, 0), vibrato, randomness,
                            snapping, fadeOut, random);
}

}  // namespace engine
