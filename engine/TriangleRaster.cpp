#include "engine/TriangleRaster.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace engine {
namespace {

// Positions are worked at half-pixel precision, so pixel centres fall on odd coordinates and
// vertices (whole pixels) on even ones.
constexpr int kFixedBits = 1;

struct Point {
  int64_t x, y;
};

// Twice the signed area of a, b, c: positive when c lies to one side of a -> b.
int64_t Cross(const Point& a, const Point& b, int64_t cx, int64_t cy) {
  return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x);
}

// Whether the edge a -> b is a top or a left edge: pixel centres exactly on it are covered, on
// the others they are not, so triangles sharing an edge cover each pixel along it once.
bool IsTopLeft(const Point& a, const Point& b, bool clockwise) {
  if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
  return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

// A position cut to a whole pixel towards zero, as SDL's software renderer takes it. Positions
// far off the surface are pulled in first: they draw nothing on it either way, and the cast
// must stay in range.
int64_t WholePixel(float v) {
  constexpr float kFar = 1 << 24;
  return static_cast<int64_t>(std::clamp(v, -kFar, kFar));
}

int64_t FloorDiv(int64_t a, int64_t b) {  // b > 0
  int64_t q = a / b;
  return (a % b != 0 && a < 0) ? q - 1 : q;
}

// n / d cut towards zero, as n grows by a fixed amount for each pixel of a span: kept as a
// quotient and a remainder, so each step is exact without a division.
class Stepper {
 public:
  Stepper(int64_t n, int64_t dn, int64_t d) : d_(d) {
    q_ = FloorDiv(n, d);
    r_ = n - q_ * d;
    dq_ = FloorDiv(dn, d);
    dr_ = dn - dq_ * d;
  }
  int64_t value() const { return (q_ < 0 && r_ != 0) ? q_ + 1 : q_; }
  void Step() {
    q_ += dq_;
    r_ += dr_;
    if (r_ >= d_) {
      r_ -= d_;
      ++q_;
    }
  }

 private:
  int64_t q_, r_, dq_, dr_, d_;
};

// Adds a step's remainder to r; where that makes a whole, takes it out and answers all ones (else
// 0). Without a branch: which pixels of a turned picture carry follows no pattern the processor
// could guess, and a wrong guess costs more than the arithmetic.
inline int64_t Carry(int64_t& r, int64_t dr, int64_t area) {
  r += dr;
  const int64_t mask = -static_cast<int64_t>(r >= area);
  r -= area & mask;
  return mask;
}

uint32_t PackColor(const SDL_Color& c) {
  return pixel::Pack(c.r, c.g, c.b, c.a);
}

}  // namespace

ClearBlocks ClearBlocks::Of(const SDL_Surface* picture) {
  ClearBlocks blocks;
  if (!picture || picture->w <= 0 || picture->h <= 0) return blocks;
  constexpr int kSide = 1 << kShift;
  const int columns = (picture->w + kSide - 1) / kSide, rows = (picture->h + kSide - 1) / kSide;
  blocks.columns = columns;
  blocks.rows = rows;
  constexpr uint8_t kFar = 255;
  std::vector<uint8_t>& d = blocks.distance;
  d.assign(static_cast<size_t>(columns) * static_cast<size_t>(rows), kFar);
  const auto* base = static_cast<const uint8_t*>(picture->pixels);
  for (int y = 0; y < picture->h; ++y) {
    const uint8_t* texel = base + static_cast<size_t>(y) * picture->pitch;
    uint8_t* line = d.data() + static_cast<size_t>(y >> kShift) * columns;
    for (int x = 0; x < picture->w; ++x) {
      if (texel[x * 4 + 3] != 0) line[x >> kShift] = 0;
    }
  }
  // The distance across, down or diagonally to the nearest block that shows: two passes, each
  // taking the nearer of what its neighbours already know.
  auto at = [&](int c, int r) -> uint8_t& { return d[static_cast<size_t>(r) * columns + c]; };
  auto relax = [&](uint8_t& cell, int c, int r) {
    if (c < 0 || r < 0 || c >= columns || r >= rows) return;
    const uint8_t via = at(c, r);
    if (via < kFar && via + 1 < cell) cell = static_cast<uint8_t>(via + 1);
  };
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      uint8_t& cell = at(c, r);
      relax(cell, c - 1, r), relax(cell, c - 1, r - 1), relax(cell, c, r - 1),
          relax(cell, c + 1, r - 1);
    }
  }
  for (int r = rows - 1; r >= 0; --r) {
    for (int c = columns - 1; c >= 0; --c) {
      uint8_t& cell = at(c, r);
      relax(cell, c + 1, r), relax(cell, c + 1, r + 1), relax(cell, c, r + 1),
          relax(cell, c - 1, r + 1);
    }
  }
  return blocks;
}

void TriangleRaster::Draw(SDL_Surface* target, const SDL_Rect& clip, const SDL_Vertex& a,
                          const SDL_Vertex& b, const SDL_Vertex& c, const SDL_Surface* texture,
                          SurfaceBlend blend, const ClearBlocks* blocks) {
  const SDL_Vertex* v[3] = {&a, &b, &c};
  Point d[3];
  for (int i = 0; i < 3; ++i)
    d[i] = {WholePixel(v[i]->position.x) * (1 << kFixedBits),
            WholePixel(v[i]->position.y) * (1 << kFixedBits)};
  int64_t area = Cross(d[0], d[1], d[2].x, d[2].y);
  if (area == 0) return;
  const bool clockwise = area > 0;
  area = std::abs(area);

  // The pixels of the bounding box that lie on the surface and inside the clip.
  const int64_t minX = std::min({d[0].x, d[1].x, d[2].x}) >> kFixedBits;
  const int64_t maxX = std::max({d[0].x, d[1].x, d[2].x}) >> kFixedBits;
  const int64_t minY = std::min({d[0].y, d[1].y, d[2].y}) >> kFixedBits;
  const int64_t maxY = std::max({d[0].y, d[1].y, d[2].y}) >> kFixedBits;
  const int64_t x0 = std::max<int64_t>({minX, 0, clip.x});
  const int64_t x1 = std::min<int64_t>({maxX, target->w, clip.x + clip.w});
  const int64_t y0 = std::max<int64_t>({minY, 0, clip.y});
  const int64_t y1 = std::min<int64_t>({maxY, target->h, clip.y + clip.h});
  if (x0 >= x1 || y0 >= y1) return;

  // Edge functions: w[i] is the weight of vertex i (the area opposite it), stepped by stepX[i]
  // for each pixel to the right and by stepY[i] for each row down. For coverage it carries the
  // fill rule's bias (a centre on a right or bottom edge falls out); texels and colours are
  // blended by the true weights.
  const int sign = clockwise ? 1 : -1;
  int64_t w[3], stepX[3], stepY[3], bias[3];
  const int64_t px = (x0 << kFixedBits) + 1, py = (y0 << kFixedBits) + 1;
  for (int i = 0; i < 3; ++i) {
    const Point& p = d[(i + 1) % 3];
    const Point& q = d[(i + 2) % 3];
    bias[i] = IsTopLeft(p, q, clockwise) ? 0 : -1;
    w[i] = sign * Cross(p, q, px, py) + bias[i];
    stepX[i] = sign * (p.y - q.y) * (1 << kFixedBits);
    stepY[i] = sign * (q.x - p.x) * (1 << kFixedBits);
  }

  const bool uniform = a.color.r == b.color.r && a.color.g == b.color.g && a.color.b == b.color.b &&
                       a.color.a == b.color.a && b.color.r == c.color.r && b.color.g == c.color.g &&
                       b.color.b == c.color.b && b.color.a == c.color.a;
  // Texel coordinates of the vertices, cut towards zero. As SDL's software renderer does, those
  // on the far edge of the triangle's texel box come in by one, so that a coordinate of 1 samples
  // the last texel: the box's texels are spread over the shape one short.
  int64_t s[3][2] = {};
  if (texture) {
    const float size[2] = {static_cast<float>(texture->w), static_cast<float>(texture->h)};
    for (int axis = 0; axis < 2; ++axis) {
      for (int i = 0; i < 3; ++i) {
        const SDL_FPoint& uv = v[i]->tex_coord;
        s[i][axis] = WholePixel((axis == 0 ? uv.x : uv.y) * size[axis]);
      }
      const int64_t low = std::min({s[0][axis], s[1][axis], s[2][axis]});
      const int64_t high = std::max({s[0][axis], s[1][axis], s[2][axis]});
      for (int i = 0; i < 3 && high > low; ++i) {
        if (s[i][axis] == high) --s[i][axis];
      }
    }
  }
  TexelStep texelStep{};
  if (texture) {
    auto along = [&](int axis) {
      return stepX[0] * (s[0][axis] - s[2][axis]) + stepX[1] * (s[1][axis] - s[2][axis]);
    };
    texelStep.du = along(0);
    texelStep.dqu = FloorDiv(texelStep.du, area);
    texelStep.dru = texelStep.du - texelStep.dqu * area;
    texelStep.dt = along(1);
    texelStep.dqt = FloorDiv(texelStep.dt, area);
    texelStep.drt = texelStep.dt - texelStep.dqt * area;
    // Skipping transparent texels: replacing writes them too.
    texelStep.most = std::max(std::abs(texelStep.du), std::abs(texelStep.dt));
    if (!blocks || blend == SurfaceBlend::Replace || blocks->columns <= 0) blocks = nullptr;
  }
  const int64_t width = x1 - x0;
  auto* dstBase = static_cast<uint8_t*>(target->pixels);
  for (int64_t y = y0; y < y1; ++y) {
    // The span of this row whose centres all three edges cover.
    int64_t lo = 0, hi = width - 1;
    for (int i = 0; i < 3 && lo <= hi; ++i) {
      if (stepX[i] > 0) {
        lo = std::max(lo, -FloorDiv(w[i], stepX[i]));
      } else if (stepX[i] < 0) {
        hi = std::min(hi, FloorDiv(w[i], -stepX[i]));
      } else if (w[i] < 0) {
        hi = -1;
      }
    }
    if (lo <= hi) {
      const int n = static_cast<int>(hi - lo + 1);
      int64_t at[3];
      for (int i = 0; i < 3; ++i)
        at[i] = w[i] - bias[i] + lo * stepX[i];
      auto* dst =
          reinterpret_cast<uint32_t*>(dstBase + static_cast<size_t>(y) * target->pitch) + (x0 + lo);
      if (!texture && uniform) {
        pixel::SolidRow(dst, n, PackColor(a.color), blend);
      } else {
        Span(dst, n, at, stepX, area, s, texture, texelStep, a, b, c, uniform, blend, blocks);
      }
    }
    for (int i = 0; i < 3; ++i)
      w[i] += stepY[i];
  }
}

// One span of n pixels from dst on, its first pixel's weights `at`, stepped by `stepX`.
void TriangleRaster::Span(uint32_t* dst, int n, const int64_t* at, const int64_t* stepX,
                          int64_t area, const int64_t (*s)[2], const SDL_Surface* texture,
                          const TexelStep& step, const SDL_Vertex& a, const SDL_Vertex& b,
                          const SDL_Vertex& c, bool uniform, SurfaceBlend blend,
                          const ClearBlocks* blocks) {
  row_.resize(static_cast<size_t>(n));
  uint32_t* out = row_.data();
  if (texture) {
    // u (and v) times the area is the vertices' texel coordinates blended by the weights.
    auto linear = [&](int axis, const int64_t* weight) {
      return weight[0] * (s[0][axis] - s[2][axis]) + weight[1] * (s[1][axis] - s[2][axis]);
    };
    const int64_t nu = linear(0, at) + s[2][0] * area, du = step.du;
    const int64_t nt = linear(1, at) + s[2][1] * area, dt = step.dt;
    const auto* texels = static_cast<const uint8_t*>(texture->pixels);
    const auto pitch = static_cast<size_t>(texture->pitch);
    const int64_t lastX = texture->w - 1, lastY = texture->h - 1;
    // The coordinates move linearly along the span: when both ends lie on the picture, so does
    // every pixel between, and none is below zero, where cutting towards zero is the floor. The
    // clamps and the sign test then drop out.
    auto onPicture = [&](int64_t from, int64_t by, int64_t last) {
      int64_t to = 0, end = 0;  // the last pixel's value, and the first value past the last texel
      if (__builtin_mul_overflow(by, n - 1, &to) || __builtin_add_overflow(from, to, &to) ||
          __builtin_mul_overflow(last + 1, area, &end))
        return false;  // far off the picture: the careful way
      return from >= 0 && to >= 0 && from < end && to < end;
    };
    if (onPicture(nu, du, lastX) && onPicture(nt, dt, lastY)) {
      int64_t qu = nu / area, ru = nu % area, qt = nt / area, rt = nt % area;
      const int64_t dqu = step.dqu, dru = step.dru, dqt = step.dqt, drt = step.drt;
      // The texel's byte offset moves by the whole steps each pixel and by one texel or row more
      // where a remainder carries over: no multiplication per pixel.
      const auto row = static_cast<int64_t>(pitch);
      const int64_t whole = dqt * row + dqu * 4;
      if (blocks) {
        GatherSkippingClear(out, n, nu, nt, area, step, *blocks, texels, row);
        return Finish(dst, out, n, at, stepX, area, texture, a, b, c, uniform, blend);
      }
      int64_t offset = qt * row + qu * 4;
      for (int k = 0; k < n; ++k) {
        std::memcpy(&out[k], texels + offset, 4);
        offset += whole + (4 & Carry(ru, dru, area)) + (row & Carry(rt, drt, area));
      }
      return Finish(dst, out, n, at, stepX, area, texture, a, b, c, uniform, blend);
    }
    Stepper u(nu, du, area);
    Stepper t(nt, dt, area);
    for (int k = 0; k < n; ++k) {
      const auto tx = static_cast<size_t>(std::clamp<int64_t>(u.value(), 0, lastX));
      const auto ty = static_cast<size_t>(std::clamp<int64_t>(t.value(), 0, lastY));
      std::memcpy(&out[k], texels + ty * pitch + tx * 4, 4);
      u.Step();
      t.Step();
    }
  }
  Finish(dst, out, n, at, stepX, area, texture, a, b, c, uniform, blend);
}

// The span's texels (every one on the picture), read as Span reads them, but where the texel
// of a pixel lies well inside the picture's transparent parts, the pixels on from it whose
// texels cannot yet have left them get transparent texels without a read: the coordinates move
// at most `most` / area texels a pixel, so after j pixels they are at most j * most / area + 1
// texels away (the one for the cut), and the run ends before that passes the clear distance.
void TriangleRaster::GatherSkippingClear(uint32_t* out, int n, int64_t nu, int64_t nt, int64_t area,
                                         const TexelStep& step, const ClearBlocks& blocks,
                                         const uint8_t* texels, int64_t row) {
  constexpr int kChunk = 8;  // pixels read between two looks at the distances
  int64_t qu = nu / area, ru = nu % area, qt = nt / area, rt = nt % area;
  const int64_t dqu = step.dqu, dru = step.dru, dqt = step.dqt, drt = step.drt;
  const int64_t whole = dqt * row + dqu * 4;
  for (int k = 0; k < n;) {
    const int64_t clear = blocks.ClearAround(qu, qt);
    if (clear >= 2) {
      // Pixels k .. k + skip - 1 stay within clear - 1 texels of this one.
      const int64_t reach = step.most == 0 ? n : ((clear - 1) * area - 1) / step.most + 1;
      const int skip = static_cast<int>(std::min<int64_t>(reach, n - k));
      if (skip >= kChunk) {
        std::memset(out + k, 0, static_cast<size_t>(skip) * 4);
        k += skip;
        // The state `skip` pixels on, exactly: the whole steps and the carries of the
        // remainders together.
        const int64_t u = ru + dru * skip, t = rt + drt * skip;
        qu += dqu * skip + u / area;
        ru = u % area;
        qt += dqt * skip + t / area;
        rt = t % area;
        continue;
      }
    }
    const int end = std::min(n, k + kChunk);
    int64_t offset = qt * row + qu * 4;
    for (; k < end; ++k) {
      std::memcpy(&out[k], texels + offset, 4);
      const int64_t cu = Carry(ru, dru, area), ct = Carry(rt, drt, area);
      qu += dqu - cu;
      qt += dqt - ct;
      offset += whole + (4 & cu) + (row & ct);
    }
  }
}

// The span's texels (or nothing, untextured) in out: the colours multiplied in, then blended.
void TriangleRaster::Finish(uint32_t* dst, uint32_t* out, int n, const int64_t* at,
                            const int64_t* stepX, int64_t area, const SDL_Surface* texture,
                            const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                            bool uniform, SurfaceBlend blend) {
  if (uniform) {
    pixel::BlendRow(dst, out, n, Color32{a.color.r, a.color.g, a.color.b, a.color.a}, blend);
    return;
  }
  // Colours blended from the vertices' by the weights, multiplied into each texel.
  int64_t wk[3] = {at[0], at[1], at[2]};
  for (int k = 0; k < n; ++k) {
    auto mix = [&](Uint8 SDL_Color::*channel) {
      return static_cast<uint8_t>(
          (wk[0] * (a.color.*channel) + wk[1] * (b.color.*channel) + wk[2] * (c.color.*channel)) /
          area);
    };
    const Color32 m{mix(&SDL_Color::r), mix(&SDL_Color::g), mix(&SDL_Color::b), mix(&SDL_Color::a)};
    out[k] = texture ? pixel::Modulate(out[k], m) : pixel::Pack(m.r, m.g, m.b, m.a);
    for (int i = 0; i < 3; ++i)
      wk[i] += stepX[i];
  }
  pixel::BlendRow(dst, out, n, Color32{255, 255, 255, 255}, blend);
}

}  // namespace engine
