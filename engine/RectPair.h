#pragma once
// Two triangles that together fill an axis-aligned rectangle in one colour, with a texture laid
// along the axes: the software back end fills or copies such a pair as a rectangle, many times
// faster than it rasterises triangles. Whatever order the mesh gives the corners in (shared or
// repeated vertices, either diagonal), only the shape counts: every vertex on a corner of the
// pair's bounding box, each triangle on three of them, the two leaving out opposite corners
// (so they meet along a diagonal and do not overlap), and every vertex on one side with the
// same texture coordinate along that axis.
//
// Works on any vertex type with position.{x,y}, color.{r,g,b,a} and a texture coordinate
// reached through `uv` (the device's and the draw list's vertices), so that the device and the
// dirty-region search group a list's triangles the same way.
#include <cstdint>

namespace engine {

struct RectPairCorners {
  int low = -1;   // the index of a vertex on the corner with the smallest x and y
  int high = -1;  // the index of one on the corner with the largest x and y
};

namespace rectpair {

template <class V>
inline bool SameColor(const V& p, const V& a) {
  return p.color.r == a.color.r && p.color.g == a.color.g && p.color.b == a.color.b &&
         p.color.a == a.color.a;
}

// The bounding box of the n vertices at q(0) ... q(n - 1), all in the colour of q(0); false when
// one is of another colour.
template <class At>
inline bool BoxInOneColor(int n, At q, float* x0, float* x1, float* y0, float* y1) {
  const auto& a = q(0);
  *x0 = *x1 = a.position.x;
  *y0 = *y1 = a.position.y;
  for (int i = 1; i < n; ++i) {
    const auto& p = q(i);
    if (!SameColor(p, a)) return false;
    if (p.position.x < *x0) *x0 = p.position.x;
    if (p.position.x > *x1) *x1 = p.position.x;
    if (p.position.y < *y0) *y0 = p.position.y;
    if (p.position.y > *y1) *y1 = p.position.y;
  }
  return true;
}

}  // namespace rectpair

// Whether the six indices at idx form such a pair over vertices v; `uv(vertex)` gives the
// texture coordinate as something with .x and .y, checked only when `textured`.
template <class V, class UvOf>
bool IsRectPair(const V* v, const int* idx, bool textured, UvOf uv, RectPairCorners* corners) {
  // The order every quad of the draw list comes in: (a, b, c) and (a, c, d). Its four corners
  // decide it alone, without the generic walk over six vertices below, and with the same
  // answer: each triangle leaves out one corner, so the pair fills the box exactly when a, b,
  // c, d sit on four different corners with b and d opposite.
  if (!textured && idx[3] == idx[0] && idx[4] == idx[2]) {
    const V* q[4] = {&v[idx[0]], &v[idx[1]], &v[idx[2]], &v[idx[5]]};
    const V& a = *q[0];
    const V &b = *q[1], &c = *q[2], &d = *q[3];
    // The corners as a quad is laid out (a and b on one side, c and d on the other, b and c on
    // one edge, a and d on the other, in one colour) make the pair a rectangle outright: the
    // box has the two distinct x and the two distinct y, and b and d are opposite corners.
    auto sameColor = [&a](const V& p) { return rectpair::SameColor(p, a); };
    if (a.position.x == b.position.x && c.position.x == d.position.x &&
        b.position.y == c.position.y && a.position.y == d.position.y &&
        a.position.x != c.position.x && a.position.y != b.position.y && sameColor(b) &&
        sameColor(c) && sameColor(d)) {
      const bool left = a.position.x < c.position.x, low = a.position.y < b.position.y;
      // a = (left x, y of a), b = (left x, y of b), c = (right x, y of b), d = (right x, y of a)
      const int lowCorner = left ? (low ? idx[0] : idx[1]) : (low ? idx[5] : idx[2]);
      const int highCorner = left ? (low ? idx[2] : idx[5]) : (low ? idx[1] : idx[0]);
      corners->low = lowCorner;
      corners->high = highCorner;
      return true;
    }
    float x0, x1, y0, y1;
    if (!rectpair::BoxInOneColor(
            4, [&q](int i) -> const V& { return *q[i]; }, &x0, &x1, &y0, &y1))
      return false;
    // Without a branch per vertex: whether each lies on a corner is only looked at at the end.
    int corner[4], seen = 0;
    bool onCorners = true;
    for (int i = 0; i < 4; ++i) {
      const V& p = *q[i];
      const bool hx = p.position.x == x1, hy = p.position.y == y1;
      onCorners &= (hx | (p.position.x == x0)) & (hy | (p.position.y == y0));
      corner[i] = int{hx} | int{hy} << 1;
      seen |= 1 << corner[i];
    }
    if (!onCorners || seen != 0b1111 || (corner[1] ^ corner[3]) != 3) return false;
    const int at[4] = {idx[0], idx[1], idx[2], idx[5]};
    for (int i = 0; i < 4; ++i) {
      if (corner[i] == 0) corners->low = at[i];
      if (corner[i] == 3) corners->high = at[i];
    }
    return true;
  }
  float x0, x1, y0, y1;
  if (!rectpair::BoxInOneColor(
          6, [&](int i) -> const V& { return v[idx[i]]; }, &x0, &x1, &y0, &y1))
    return false;
  // Corners as bits: 1 for the high x, 2 for the high y.
  int seen[2] = {0, 0};
  bool haveU[2] = {false, false}, haveV[2] = {false, false};
  float u[2] = {0, 0}, w[2] = {0, 0};
  for (int i = 0; i < 6; ++i) {
    const int at = idx[i];
    const V& p = v[at];
    const bool hx = p.position.x == x1, hy = p.position.y == y1;
    if ((!hx && p.position.x != x0) || (!hy && p.position.y != y0)) return false;
    const int corner = (hx ? 1 : 0) | (hy ? 2 : 0);
    seen[i / 3] |= 1 << corner;
    if (corner == 0) corners->low = at;
    if (corner == 3) corners->high = at;
    if (!textured) continue;
    const auto t = uv(p);
    if (haveU[hx] && u[hx] != t.x) return false;
    if (haveV[hy] && w[hy] != t.y) return false;
    haveU[hx] = haveV[hy] = true;
    u[hx] = t.x;
    w[hy] = t.y;
  }
  // Each triangle on three distinct corners, the corners they leave out opposite each other.
  auto missing = [](int set) {
    switch (set) {
      case 0b1110:
        return 0;
      case 0b1101:
        return 1;
      case 0b1011:
        return 2;
      case 0b0111:
        return 3;
      default:
        return -1;
    }
  };
  const int m0 = missing(seen[0]), m1 = missing(seen[1]);
  return m0 >= 0 && m1 >= 0 && (m0 ^ m1) == 3;
}

}  // namespace engine
