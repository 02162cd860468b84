#pragma once
// BubbleAnim: scale effects for bubble-like elements, and a keyed store that keeps one running
// tween per object and name.
//
//   PlayPopAction       1.2 x the scale in 0.6 of the duration, back in 0.4
//   PlayBubbleAction    a squash and stretch that dies out: scale (sx + a, sy - a, sz) with
//                       a = sin(T) (1 - schedule) 0.1, T running to circle x pi over the duration
//   PlayBubbleAction2   an optional wait, 1.1 x and back with an elastic ease (0.1, 0.3)
//   PlayBreathEffect    from 0.9 x up to 1.1 x (in-out sine), a pause, down again
// Each repeats `loop` times (-1 without end). playTweenToTarget stores a tween under
// "<instance id>-<name>", first completing (complate) or killing the one stored there.
#include <map>
#include <string>

#include "engine/MathTypes.h"
#include "engine/tween/Tween.h"

namespace engine {
class Object;
class Transform;
}  // namespace engine

namespace TesselFramework {

class BubbleAnim {
 public:
  static engine::Sequence PlayPopAction(engine::Transform* transform, float duration);
  static engine::Sequence PlayBubbleAction(engine::Transform* transform, float duration,
                                           float circle, int loop);
  static engine::Sequence PlayBubbleAction2(engine::Transform* transform, float duration,
                                            float delay, int loop);
  static engine::Sequence PlayBreathEffect(engine::Transform* transform, float duration, int loop);
  static void playTweenToTarget(const engine::Object* obj, const engine::Tween& tween,
                                const std::string& name, bool complate);

  static const std::map<std::string, engine::Tween>& allTweens() { return s_AllTweenMap; }

 private:
  static inline std::map<std::string, engine::Tween> s_AllTweenMap;
};

}  // namespace TesselFramework
