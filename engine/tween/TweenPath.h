#pragma once
// Paths: an object moved along a curve at an even speed.
//
//   PathOptions o;
//   o.type = PathType::CatmullRom;
//   o.mode = PathMode::Sidescroller2D;
//   o.resolution = 10;
//   TweenPath(icon, {mid, end}, 1.0f, o).SetEase(Ease::InOutQuad);
//
// The path begins where the object is when the tween starts. Catmull-Rom passes through every
// waypoint. A cubic Bezier takes the waypoints three at a time (first control point, second
// control point, end point of the segment), each segment starting where the last one ended.
// resolution is the number of samples per segment used to measure the length, so that the eased
// progress is a share of the distance along the path.
//
// Orientation: with lookAhead >= 0 the object turns to face a point that much further along the
// path (a share of the whole path, 0..1): Sidescroller2D turns about z so that its x axis points
// along the path, TopDown2D so that its y axis does, Full3D turns its z axis towards it.
#include <vector>

#include "engine/MathTypes.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;

enum class PathType : int {
  CatmullRom = 0,   // through the waypoints
  CubicBezier = 1,  // control, control, end for each segment
};

enum class PathMode : int {
  Full3D = 0,          // orientation in 3-D
  TopDown2D = 1,       // orientation about z, y axis forward
  Sidescroller2D = 2,  // orientation about z, x axis forward
};

struct PathOptions {
  PathType type = PathType::CatmullRom;
  PathMode mode = PathMode::Full3D;
  int resolution = 10;   // samples per segment (at least 1)
  float lookAhead = -1;  // < 0: no orientation
};

// A measured curve: points by share of its length.
class Path {
 public:
  Path() = default;
  // From start through waypoints (see the top of this file); bad Bezier counts use only the
  // complete segments (and log a warning).
  Path(Vector3 start, const std::vector<Vector3>& waypoints, PathType type, int resolution);

  float length() const { return length_; }
  int segmentCount() const { return static_cast<int>(segments_.size()); }
  // The point at share (0..1, clamped) of the length.
  Vector3 PointAtShare(float share) const;
  // The point at parameter t (0..1) of segment index.
  Vector3 SegmentPoint(int index, float t) const;

 private:
  struct Segment {
    Vector3 p0, p1, p2, p3;  // Bezier: start, controls, end; Catmull-Rom: the four points
  };
  struct Sample {
    float distance;
    int segment;
    float t;
  };
  PathType type_ = PathType::CatmullRom;
  std::vector<Segment> segments_;
  std::vector<Sample> samples_;
  float length_ = 0;
  Vector3 start_;
};

// World position along the path.
Tween TweenPath(Transform* t, std::vector<Vector3> waypoints, float duration,
                const PathOptions& options = {});
// Local position along the path (the waypoints are in the parent's space).
Tween TweenLocalPath(Transform* t, std::vector<Vector3> waypoints, float duration,
                     const PathOptions& options = {});

}  // namespace engine
