#include "engine/MathTypes.h"

#include <cstring>
#include <numbers>

#include "engine/FloorLanes.h"

namespace engine {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

float NormalizeAngle(float degrees) {
  float a = std::fmod(degrees, 360.0f);
  if (a < 0) a += 360.0f;
  if (a >= 360.0f) a -= 360.0f;
  // Rounding leaves values like 359.99997 for a whole turn; those read better as 0.
  if (360.0f - a < 1e-4f) a = 0;
  return a;
}

}  // namespace

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
  // Rotation about z, then x, then y: q = qy * qx * qz.
  Quaternion qx = AngleAxis(xDegrees, {1, 0, 0});
  Quaternion qy = AngleAxis(yDegrees, {0, 1, 0});
  Quaternion qz = AngleAxis(zDegrees, {0, 0, 1});
  return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  float len = axis.magnitude();
  if (len == 0) return identity();
  Vector3 n = axis / len;
  float half = degrees * kDegToRad * 0.5f;
  float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Vector3 Quaternion::eulerAngles() const {
  // Inverse of Euler(): rotation matrix R = Ry * Rx * Rz.
  float sinX = 2 * (w * x - y * z);
  sinX = std::fmax(-1.0f, std::fmin(1.0f, sinX));
  float ex = std::asin(sinX), ey, ez;
  if (std::fabs(sinX) > 0.9999f) {
    // Gimbal lock: only y + z is defined; keep it all in y.
    ey = std::atan2(-2 * (x * z - w * y), 1 - 2 * (y * y + z * z));
    ez = 0;
  } else {
    ey = std::atan2(2 * (x * z + w * y), 1 - 2 * (x * x + y * y));
    ez = std::atan2(2 * (x * y + w * z), 1 - 2 * (x * x + z * z));
  }
  return {NormalizeAngle(ex * kRadToDeg), NormalizeAngle(ey * kRadToDeg),
          NormalizeAngle(ez * kRadToDeg)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  Vector3 f = forward.normalized();
  if (f == Vector3::zero()) return identity();
  Vector3 r = Vector3::Cross(up, f).normalized();
  if (r == Vector3::zero()) {
    // Looking along up: the x axis stays as near to the world's x (or, looking along x, z) as
    // the view allows, so the turn is the smallest one.
    Vector3 hint = std::fabs(f.x) < 0.9f ? Vector3(1, 0, 0) : Vector3(0, 0, -1);
    r = (hint - f * Vector3::Dot(hint, f)).normalized();
  }
  Vector3 u = Vector3::Cross(f, r);
  // The matrix with columns r, u, f, as a quaternion.
  float m00 = r.x, m01 = u.x, m02 = f.x;
  float m10 = r.y, m11 = u.y, m12 = f.y;
  float m20 = r.z, m21 = u.z, m22 = f.z;
  float trace = m00 + m11 + m22;
  Quaternion q;
  if (trace > 0) {
    float s = std::sqrt(trace + 1) * 2;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, s / 4};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1 + m00 - m11 - m22) * 2;
    q = {s / 4, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1 + m11 - m00 - m22) * 2;
    q = {(m01 + m10) / s, s / 4, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = std::sqrt(1 + m22 - m00 - m11) * 2;
    q = {(m02 + m20) / s, (m12 + m21) / s, s / 4, (m10 - m01) / s};
  }
  return q;
}

Quaternion Quaternion::operator*(Quaternion o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
          w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(Vector3 v) const {
  // v' = v + 2w(q x v) + 2 q x (q x v)
  Vector3 q{x, y, z};
  auto cross = [](Vector3 a, Vector3 b) {
    return Vector3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  };
  Vector3 t = cross(q, v) * 2.0f;
  return v + t * w + cross(q, t);
}

Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion q, Vector3 s) {
  Matrix4x4 r;
  float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  r.at(0, 0) = (1 - 2 * (yy + zz)) * s.x;
  r.at(1, 0) = (2 * (xy + wz)) * s.x;
  r.at(2, 0) = (2 * (xz - wy)) * s.x;
  r.at(0, 1) = (2 * (xy - wz)) * s.y;
  r.at(1, 1) = (1 - 2 * (xx + zz)) * s.y;
  r.at(2, 1) = (2 * (yz + wx)) * s.y;
  r.at(0, 2) = (2 * (xz + wy)) * s.z;
  r.at(1, 2) = (2 * (yz - wx)) * s.z;
  r.at(2, 2) = (1 - 2 * (xx + yy)) * s.z;
  r.at(0, 3) = t.x;
  r.at(1, 3) = t.y;
  r.at(2, 3) = t.z;
  return r;
}

namespace {

// A column of four floats, worked on lane by lane: each lane goes through the same
// multiplications and additions, in the same order, as the scalar expression it stands for, so
// the results are those of the scalar code bit for bit. Every transformed point of the scene
// passes here.
inline Floats4 Column(const float* m, int column) {
  Floats4 v;
  std::memcpy(&v, m + column * 4, sizeof v);
  return v;
}

}  // namespace

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
  // Both sides are affine (bottom row 0 0 0 1), which every scene matrix is. Each column of the
  // product is a[row] * b0 + a[4 + row] * b1 + a[8 + row] * b2, plus a[12 + row] in the last
  // column and 0 in the others (adding that 0 turns a -0 into +0, as it always has).
  Matrix4x4 r;
  const Floats4 a0 = Column(m, 0), a1 = Column(m, 1), a2 = Column(m, 2), a3 = Column(m, 3);
  const Floats4 zero = {0, 0, 0, 0};
  for (int col = 0; col < 4; ++col) {
    const float* bc = o.m + col * 4;
    const Floats4 v = a0 * bc[0] + a1 * bc[1] + a2 * bc[2] + (col == 3 ? a3 : zero);
    std::memcpy(r.m + col * 4, &v, sizeof v);
    r.m[col * 4 + 3] = col == 3 ? 1.0f : 0.0f;
  }
  return r;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
  MultiplyPoints(&p, 1);
  return p;
}

void Matrix4x4::MultiplyPoints(Vector3* points, int n) const {
  // Row by row: at(row, 0) * x + at(row, 1) * y + at(row, 2) * z + at(row, 3).
  const Floats4 c0 = Column(m, 0), c1 = Column(m, 1), c2 = Column(m, 2), c3 = Column(m, 3);
  for (int i = 0; i < n; ++i) {
    const Vector3 p = points[i];
    const Floats4 v = c0 * p.x + c1 * p.y + c2 * p.z + c3;
    points[i] = {v[0], v[1], v[2]};
  }
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
  return {at(0, 0) * v.x + at(0, 1) * v.y + at(0, 2) * v.z,
          at(1, 0) * v.x + at(1, 1) * v.y + at(1, 2) * v.z,
          at(2, 0) * v.x + at(2, 1) * v.y + at(2, 2) * v.z};
}

Matrix4x4 Matrix4x4::inverse() const {
  // Affine: invert the 3x3 part, then the translation.
  float a = at(0, 0), b = at(0, 1), c = at(0, 2);
  float d = at(1, 0), e = at(1, 1), f = at(1, 2);
  float g = at(2, 0), h = at(2, 1), i = at(2, 2);
  float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
  if (det == 0 || !std::isfinite(det)) return identity();
  float inv = 1.0f / det;
  Matrix4x4 r;
  r.at(0, 0) = (e * i - f * h) * inv;
  r.at(0, 1) = (c * h - b * i) * inv;
  r.at(0, 2) = (b * f - c * e) * inv;
  r.at(1, 0) = (f * g - d * i) * inv;
  r.at(1, 1) = (a * i - c * g) * inv;
  r.at(1, 2) = (c * d - a * f) * inv;
  r.at(2, 0) = (d * h - e * g) * inv;
  r.at(2, 1) = (b * g - a * h) * inv;
  r.at(2, 2) = (a * e - b * d) * inv;
  Vector3 t{at(0, 3), at(1, 3), at(2, 3)};
  Vector3 it = r.MultiplyVector(t);
  r.at(0, 3) = -it.x;
  r.at(1, 3) = -it.y;
  r.at(2, 3) = -it.z;
  return r;
}

}  // namespace engine
