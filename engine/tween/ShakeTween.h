#pragma once
// A shake: the object's local position jumps back and forth around where it stands and comes
// to rest there again.
//
//   TweenShakePosition(box->transform(), 1.0f, Vector3(10, 0, 0), 10, 0)   // along x only
//       .SetDelay(4).OnComplete([this] { DoReadyAnim(); });
//
//   duration    seconds of one shake;
//   strength    the largest swing on each axis (a float: the same on x and y); z swings with x;
//   vibrato     swings per second (at least 2 swings in all);
//   randomness  0..180 degrees: how far each swing's direction may turn from straight back (0:
//               exactly back and forth; on one axis a turn shortens the swing instead);
//   snapping    positions rounded to whole units;
//   fadeOut     the swings shrink to nothing by the end; else they keep their size until the
//               last, which returns to the start.
//
// The swings are drawn from random when the tween is made (base::Random::Global() unless one is
// given), so a test with a fixed generator sees the same shake each run. The start position is
// read when the tween starts, and the last frame puts the object exactly back there. The ease
// is Linear unless set (it maps time across the whole shake). Like every shortcut it targets the
// transform and stops quietly once the transform is destroyed.
#include <vector>

#include "base/Random.h"
#include "engine/MathTypes.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;

Tween TweenShakePosition(Transform* t, float duration, Vector3 strength, int vibrato = 10,
                         float randomness = 90, bool snapping = false, bool fadeOut = true,
                         base::Random& random = base::Random::Global());
Tween TweenShakePosition(Transform* t, float duration, float strength = 1, int vibrato = 10,
                         float randomness = 90, bool snapping = false, bool fadeOut = true,
                         base::Random& random = base::Random::Global());

namespace detail {
// The swing targets of a shake, as offsets from the start: the last one is zero.
std::vector<Vector3> ShakeOffsets(float duration, Vector3 strength, int vibrato, float randomness,
                                  bool fadeOut, base::Random& random);
// The offset at progress p (0..1) along those targets, each swing taking the same time.
Vector3 ShakeOffsetAt(const std::vector<Vector3>& offsets, float p);
}  // namespace detail

}  // namespace engine
