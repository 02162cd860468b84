#include "engine/SurfaceBlit.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace pixel {

// Written per byte with the channel's constant so that the compiler turns it into vector code.
void SolidRow(uint32_t* row, int n, uint32_t t, SurfaceBlend blend) {
  const uint32_t a = t >> 24;
  if (blend == SurfaceBlend::Replace || (blend == SurfaceBlend::Alpha && a == 255)) {
    std::fill(row, row + n, t);
    return;
  }
  if (a == 0) return;  // blending or adding nothing leaves what is below
  auto* d = reinterpret_cast<uint8_t*>(row);
  const size_t bytes = static_cast<size_t>(n) * 4;
  if (blend == SurfaceBlend::Alpha) {
    // Over: the premultiplied texel plus what shows through, alpha included.
    const uint8_t add[4] = {static_cast<uint8_t>(Div255(Channel(t, 0) * a)),
                            static_cast<uint8_t>(Div255(Channel(t, 8) * a)),
                            static_cast<uint8_t>(Div255(Channel(t, 16) * a)),
                            static_cast<uint8_t>(a)};
    const uint16_t keep = static_cast<uint16_t>(255 - a);
    for (size_t i = 0; i < bytes; i += 4) {
      for (size_t c = 0; c < 4; ++c) {
        const uint16_t x = static_cast<uint16_t>(keep * d[i + c]);
        d[i + c] = static_cast<uint8_t>(add[c] + ((x + 1 + (x >> 8)) >> 8));
      }
    }
    return;
  }
  const uint32_t plus = Plus(t, 0);  // the added amount of each channel (alpha stays)
  const uint8_t add[4] = {static_cast<uint8_t>(Channel(plus, 0)),
                          static_cast<uint8_t>(Channel(plus, 8)),
                          static_cast<uint8_t>(Channel(plus, 16)), 0};
  for (size_t i = 0; i < bytes; i += 4) {
    for (size_t c = 0; c < 4; ++c)
      d[i + c] = static_cast<uint8_t>(std::min(255, d[i + c] + add[c]));
  }
}

}  // namespace pixel

namespace {

using pixel::Modulate;
using pixel::Row;
using pixel::SolidRow;

// The single texel of a small region whose texels are all equal (a plain tinted square).
bool UniformTexel(const SDL_Surface* source, const SDL_Rect& from, uint32_t* texel) {
  constexpr int kMaxArea = 256;  // larger regions are pictures: not worth the look
  if (from.w * from.h > kMaxArea) return false;
  const auto* base = static_cast<const uint8_t*>(source->pixels);
  const auto* first =
      reinterpret_cast<const uint32_t*>(base + static_cast<size_t>(from.y) * source->pitch) +
      from.x;
  for (int y = 0; y < from.h; ++y) {
    const auto* row =
        reinterpret_cast<const uint32_t*>(base + static_cast<size_t>(from.y + y) * source->pitch) +
        from.x;
    for (int x = 0; x < from.w; ++x) {
      if (row[x] != *first) return false;
    }
  }
  *texel = *first;
  return true;
}

}  // namespace

void SurfaceBlit::Fill(SDL_Surface* target, const SDL_Rect& clip, const SDL_Rect& to, Color32 color,
                       SurfaceBlend blend) {
  SDL_Rect bounds{0, 0, target->w, target->h}, area;
  if (!SDL_IntersectRect(&bounds, &clip, &bounds) || !SDL_IntersectRect(&to, &bounds, &area))
    return;
  const uint32_t t = pixel::Pack(color.r, color.g, color.b, color.a);
  auto* base = static_cast<uint8_t*>(target->pixels);
  for (int y = area.y; y < area.y + area.h; ++y)
    SolidRow(reinterpret_cast<uint32_t*>(base + static_cast<size_t>(y) * target->pitch) + area.x,
             area.w, t, blend);
}

void SurfaceBlit::Copy(SDL_Surface* target, const SDL_Rect& clip, const SurfaceCopy& copy) {
  const SDL_Rect& to = copy.to;
  const SDL_Rect& from = copy.from;
  if (to.w <= 0 || to.h <= 0 || from.w <= 0 || from.h <= 0) return;
  SDL_Rect bounds{0, 0, target->w, target->h}, area;
  if (!SDL_IntersectRect(&bounds, &clip, &bounds) || !SDL_IntersectRect(&to, &bounds, &area))
    return;
  // Texel positions in 16.16 fixed point, sampled at pixel centres, as SDL's scaled blit steps.
  const uint32_t stepX = (static_cast<uint32_t>(from.w) << 16) / static_cast<uint32_t>(to.w);
  const uint32_t stepY = (static_cast<uint32_t>(from.h) << 16) / static_cast<uint32_t>(to.h);
  auto texel = [](uint32_t step, int i) {
    return static_cast<int>((step / 2 + static_cast<uint64_t>(step) * static_cast<uint32_t>(i)) >>
                            16);
  };
  const int x0 = area.x - to.x, n = area.w;
  const Color32 m = copy.color;
  const bool modulate = !(m.r == 255 && m.g == 255 && m.b == 255 && m.a == 255);
  auto* dstBase = static_cast<uint8_t*>(target->pixels);
  auto rowAt = [&](int y) {
    return reinterpret_cast<uint32_t*>(dstBase + static_cast<size_t>(y) * target->pitch) + area.x;
  };
  uint32_t solid = 0;
  if (UniformTexel(copy.source, from, &solid)) {
    if (modulate) solid = Modulate(solid, m);
    for (int y = area.y; y < area.y + area.h; ++y)
      SolidRow(rowAt(y), n, solid, copy.blend);
    return;
  }
  // Unscaled and unflipped rows are read straight from the picture.
  const bool direct = from.w == to.w && !copy.flipX;
  if (!direct) {
    columns_.resize(static_cast<size_t>(n));
    row_.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
      int c = texel(stepX, x0 + i);
      columns_[static_cast<size_t>(i)] = copy.flipX ? from.w - 1 - c : c;
    }
  }
  const auto* srcBase = static_cast<const uint8_t*>(copy.source->pixels);
  for (int y = area.y; y < area.y + area.h; ++y) {
    int r = texel(stepY, y - to.y);
    if (copy.flipY) r = from.h - 1 - r;
    const auto* src = reinterpret_cast<const uint32_t*>(srcBase + static_cast<size_t>(from.y + r) *
                                                                      copy.source->pitch) +
                      from.x;
    const uint32_t* s = src + x0;
    if (!direct) {
      for (int i = 0; i < n; ++i)
        row_[static_cast<size_t>(i)] = src[columns_[static_cast<size_t>(i)]];
      s = row_.data();
    }
    uint32_t* d = rowAt(y);
    if (modulate) {
      Row<true>(d, s, n, m, copy.blend);
    } else {
      Row<false>(d, s, n, m, copy.blend);
    }
  }
}

}  // namespace engine
