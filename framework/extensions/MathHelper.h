#pragma once
// Angles of vectors in degrees and the mapping of an angle to one of eight moving directions.
#include <cmath>
#include <cstdint>

namespace TesselFramework {

enum class eMovingDir : int32_t {
  kNull = 0,
  kUp = 1,
  kDown = 2,
  kLeft = 3,
  kRight = 4,
  kUp_Right = 5,
  kUp_Left = 6,
  kDown_Right = 7,
  kDown_Left = 8,
};

class MathHelper {
 public:
  static constexpr float kRad2Deg = 57.29578f;

  // -180 .. 180: 0 along +x, 90 along +y. V is any vector with float x and y.
  template <class V>
  static float AngleOfVector(const V& v) {
    return std::atan2(v.y, v.x) * kRad2Deg;
  }
  template <class V>
  static float AngleFrom2Position(const V& from, const V& to) {
    struct Delta {
      float x, y;
    };
    return AngleOfVector(Delta{to.x - from.x, to.y - from.y});
  }

  // The thresholds are not symmetric; kUp, kDown and kNull never come out.
  static eMovingDir Angle2AnimDir(float angle);
};

}  // namespace TesselFramework
