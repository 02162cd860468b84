/*
 * Moves a Transform along a curve so that eased progress means distance covered, not curve
 * parameter. A Path turns waypoints into four-point segments and measures them once into a table
 * of running distances; PointAtShare searches that table to turn a share of the length back into a
 * point. PathTweenCore builds its Path in Startup, from where the object is at that moment, and
 * from then on ApplyLoop only reads it, setting the position and, if asked, the rotation. MakePath
 * fills in the core before it starts, with the world or local choice deciding which space is both
 * read and written.
 */
#include "engine/tween/TweenPath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Transform.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenRunner.h"

namespace engine {
namespace {

constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

// Gives b at t = 0 and c at t = 1; a and d only shape the tangents, so neighbouring segments join
// smoothly at the shared waypoint.
Vector3 CatmullRom(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
                   float t) {
  float t2 = t * t;
  float t3 = t2 * t;
  return (b * 2 + (c - a) * t + (a * 2 - b * 5 + c * 4 - d) * t2 + (b * 3 - a - c * 3 + d) * t3) *
         0.5f;
}

Vector3 Bezier(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3,
               float t) {
  float u = 1 - t;
  return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

}  // namespace

// --- Path ------------------------------------------------------------------------------------

Path::Path(Vector3 start, const std::vector<Vector3>& waypoints, PathType type, int resolution)
    : type_(type), start_(start) {
  // At least one sample per segment, since the loop below divides by this.
  resolution = std::max(1, resolution);
  if (type == PathType::CubicBezier) {
    if (waypoints.size() % 3 != 0) {
      detail::TweenLog(TweenLogLevel::Warnings,
                       "a Bezier path needs its points three to a segment; the rest is left out");
    }
    Vector3 from = start;
    // Takes whole triples only: 7 waypoints give two segments and the seventh is dropped; fewer
    // than 3 give none, and the path stays at its start.
    for (size_t i = 0; i + 2 < waypoints.size(); i += 3) {
      segments_.push_back({from, waypoints[i], waypoints[i + 1], waypoints[i + 2]});
      from = waypoints[i + 2];
    }
  } else {
    std::vector<Vector3> pts;
    pts.reserve(waypoints.size() + 1);
    pts.push_back(start);
    pts.insert(pts.end(), waypoints.begin(), waypoints.end());
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
      // The curve needs a neighbour on each side, so the end points stand in for the missing ones:
      // start, mid, end gives (start, start, mid, end) and (start, mid, end, end).
      const Vector3& a = i == 0 ? pts[0] : pts[i - 1];
      const Vector3& d = i + 2 < pts.size() ? pts[i + 2] : pts[i + 1];
      segments_.push_back({a, pts[i], pts[i + 1], d});
    }
  }
  // Each segment adds samples from t = 1/resolution to 1, and its t = 0 is the sample before them.
  // Two segments at resolution 10 make 21 samples. Distances are sums of straight chords and never
  // decrease, which the binary search in PointAtShare relies on.
  samples_.push_back({0, 0, 0});
  Vector3 last = start;
  float total = 0;
  for (int s = 0; s < segmentCount(); ++s) {
    for (int k = 1; k <= resolution; ++k) {
      float t = static_cast<float>(k) / static_cast<float>(resolution);
      Vector3 p = SegmentPoint(s, t);
      total += (p - last).magnitude();
      samples_.push_back({total, s, t});
      last = p;
    }
  }
  length_ = total;
}

Vector3 Path::SegmentPoint(int index, float t) const {
  if (segments_.empty()) return start_;
  const Segment& s = segments_[static_cast<size_t>(std::clamp(index, 0, segmentCount() - 1))];
  if (type_ == PathType::CubicBezier) return Bezier(s.p0, s.p1, s.p2, s.p3, t);
  return CatmullRom(s.p0, s.p1, s.p2, s.p3, t);
}

Vector3 Path::PointAtShare(float share) const {
  if (segments_.empty()) return start_;
  // An ease that overshoots is held at the ends of the path; the curve is not extended.
  share = std::clamp(share, 0.0f, 1.0f);
  // With all samples on one spot there is no distance to divide, so only the start or end of the
  // last segment is chosen.
  if (length_ <= 0) return SegmentPoint(segmentCount() - 1, share >= 1 ? 1.0f : 0.0f);
  float d = share * length_;
  // Finds the first sample at or beyond d; the wanted point lies between it and the one before.
  auto it = std::lower_bound(samples_.begin(), samples_.end(), d,
                             [](const Sample& s, float v) { return s.distance < v; });
  if (it == samples_.begin()) return SegmentPoint(0, 0);
  if (it == samples_.end()) return SegmentPoint(segmentCount() - 1, 1);
  const Sample& b = *it;
  const Sample& a = *(it - 1);
  float span = b.distance - a.distance;
  float f = span > 0 ? (d - a.distance) / span : 0;
  // Between two samples of one segment the parameter is interpolated; a sample that closes a
  // segment has parameter 1 of that segment.
  float ta = a.segment == b.segment ? a.t : 0;
  // With samples at distance 2 (t 0.4) and 3 (t 0.5), d = 2.5 gives t 0.45. If the first instead
  // closes the previous segment and the second has t 0.1, interpolation starts from 0 and gives
  // 0.05.
  return SegmentPoint(b.segment, ta + (b.t - ta) * f);
}

// --- the path tween --------------------------------------------------------------------------

namespace {

class PathTweenCore : public detail::TweenCore {
 public:
  Transform* transform = nullptr;  // guarded by the target check
  bool local = false;
  std::vector<Vector3> waypoints;
  PathOptions options;

  void ResetForReuse() override {
    TweenCore::ResetForReuse();
    transform = nullptr;
    waypoints.clear();
    options = {};
    path_ = Path();
  }

 protected:
  bool Startup() override {
    if (!transform) return false;
    Vector3 start = local ? transform->localPosition() : transform->position();
    // Built here and not in MakePath, so a path appended to a sequence begins where the tween
    // before it left the object.
    path_ = Path(start, waypoints, options.type, options.resolution);
    return true;
  }

  void ApplyLoop(float linear, int /*loopIndex*/, bool /*fireCallbacks*/) override {
    float share = EaseValue(linear);
    Vector3 p = path_.PointAtShare(share);
    if (local) {
      transform->set_localPosition(p);
    } else {
      transform->set_position(p);
    }
    if (options.lookAhead >= 0) Orient(share, p);
  }

 private:
  // Turns the object along the path's own direction. A backward Yoyo loop still looks towards the
  // larger share, so the object then travels backwards.
  void Orient(float share, const Vector3& here) {
    float ahead = std::clamp(share, 0.0f, 1.0f) + options.lookAhead;
    Vector3 dir;
    if (ahead <= 1) {
      dir = path_.PointAtShare(ahead) - here;
    } else {
      // Too near the end to look ahead, so the same distance behind is used: at share 0.95 with
      // lookAhead 0.1, the direction runs from the point at 0.85 to here.
      dir = here - path_.PointAtShare(std::clamp(share, 0.0f, 1.0f) - options.lookAhead);
    }
    // No usable direction yet: take the tangent from two points 0.001 of the path either side, cut
    // off at its ends.
    if (options.lookAhead == 0 || dir.magnitude() < 1e-6f) {
      float s = std::clamp(share, 0.0f, 1.0f);
      Vector3 a = path_.PointAtShare(std::max(0.0f, s - 0.001f));
      Vector3 b = path_.PointAtShare(std::min(1.0f, s + 0.001f));
      dir = b - a;
    }
    // Still no direction, as on a path of no length: the rotation stays as it was.
    if (dir.magnitude() < 1e-6f) return;
    Quaternion r;
    switch (options.mode) {
      case PathMode::Sidescroller2D:
        r = Quaternion::Euler(0, 0, std::atan2(dir.y, dir.x) * kRadToDeg);
        break;
      case PathMode::TopDown2D:
        // The y axis already points at 90 degrees when unrotated, so a direction of (0, 1) must
        // give 0.
        r = Quaternion::Euler(0, 0, std::atan2(dir.y, dir.x) * kRadToDeg - 90);
        break;
      case PathMode::Full3D: {
        // Pitch is measured against the horizontal distance, yaw from z towards x: (0, 1, 1) gives
        // pitch -45 and yaw 0, (1, 0, 0) gives yaw 90.
        float flat = std::sqrt(dir.x * dir.x + dir.z * dir.z);
        r = Quaternion::Euler(-std::atan2(dir.y, flat) * kRadToDeg,
                              std::atan2(dir.x, dir.z) * kRadToDeg, 0);
        break;
      }
    }
    if (local) {
      transform->set_localRotation(r);
    } else {
      transform->set_rotation(r);
    }
  }

  Path path_;
};

Tween MakePath(Transform* t, std::vector<Vector3> waypoints, float duration,
               const PathOptions& options, bool local) {
  if (!t) {
    detail::TweenLog(TweenLogLevel::Warnings, "a path tween of a missing object does nothing");
    return Tween();
  }
  auto core = detail::TweenRunner::Get().Make<PathTweenCore>();
  core->transform = t;
  core->local = local;
  core->waypoints = std::move(waypoints);
  core->options = options;
  core->duration = std::max(0.0f, duration);
  // The core holds a bare Transform pointer, so the target must be set with it: the runner's check
  // of the target is what stops ApplyLoop from using a destroyed object.
  core->target = Ref<Object>(t);
  core->hasTarget = true;
  return Tween(core);
}

}  // namespace

Tween TweenPath(Transform* t, std::vector<Vector3> waypoints, float duration,
                const PathOptions& options) {
  return MakePath(t, std::move(waypoints), duration, options, false);
}

Tween TweenLocalPath(Transform* t, std::vector<Vector3> waypoints, float duration,
                     const PathOptions& options) {
  return MakePath(t, std::move(waypoints), duration, options, true);
}

}  // namespace engine
