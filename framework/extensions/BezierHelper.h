#pragma once
// Points on quadratic and cubic Bezier curves. P is any point type with P * float and P + P
// (the engine's vectors); p0 is the start, the last point the end, the others control points.
#include <span>
#include <vector>

namespace TesselFramework {

class BezierHelper {
 public:
  template <class P>
  static P Calculate2OrderPoint(float t, const P& p0, const P& p1, const P& p2) {
    const float u = 1 - t;
    return p0 * (u * u) + p1 * (2 * t * u) + p2 * (t * t);
  }

  template <class P>
  static P Calculate3OrderPoint(float t, const P& p0, const P& p1, const P& p2, const P& p3) {
    const float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * t * u * u) + p2 * (3 * t * t * u) + p3 * (t * t * t);
  }

  // Element i - 1 is the curve at t = i / segments for i = 1 .. segments: the start point is
  // left out and the last element is the end point. A count of 0 or less gives no points.
  template <class P>
  static std::vector<P> Get2OrderPoints(const P& p0, const P& p1, const P& p2, int segmentNum) {
    std::vector<P> points(segmentNum > 0 ? segmentNum : 0);
    Get2OrderPoints(p0, p1, p2, std::span<P>(points));
    return points;
  }
  // Fills outData, whose length is the segment count.
  template <class P>
  static void Get2OrderPoints(const P& p0, const P& p1, const P& p2, std::span<P> outData) {
    const int segmentNum = static_cast<int>(outData.size());
    for (int i = 1; i <= segmentNum; ++i) {
      outData[i - 1] = Calculate2OrderPoint(static_cast<float>(i) / segmentNum, p0, p1, p2);
    }
  }

  template <class P>
  static std::vector<P> Get3OrderPoints(const P& p0, const P& p1, const P& p2, const P& p3,
                                        int segmentNum) {
    std::vector<P> points(segmentNum > 0 ? segmentNum : 0);
    Get3OrderPoints(p0, p1, p2, p3, std::span<P>(points));
    return points;
  }
  template <class P>
  static void Get3OrderPoints(const P& p0, const P& p1, const P& p2, const P& p3,
                              std::span<P> outData) {
    const int segmentNum = static_cast<int>(outData.size());
    for (int i = 1; i <= segmentNum; ++i) {
      outData[i - 1] = Calculate3OrderPoint(static_cast<float>(i) / segmentNum, p0, p1, p2, p3);
    }
  }
};

}  // namespace TesselFramework
