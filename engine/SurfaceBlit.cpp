/*
 * Writes rectangles of RGBA32 pixels in software, either in one colour or with texels picked from
 * a picture. Fill and Copy first cut the destination to the surface and the clip, then go row by
 * row and leave the blending arithmetic to SolidRow and BlendRow. RowSpans is worked out
 * beforehand, and Copy uses its result to narrow each row. Copy reuses columns_ and row_ as
 * scratch space, so one object must not run two copies at once.
 */
#include "engine/SurfaceBlit.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

using pixel::Modulate;
using pixel::SolidRow;

// The single texel of a small region whose texels are all equal (a plain tinted square).
bool UniformTexel(const SDL_Surface* source, const SDL_Rect& from, uint32_t* texel) {
  constexpr int kMaxArea = 256;  // larger regions are pictures: not worth the look
  // A 16 x 16 region is still examined, a 17 x 16 one is not. Answering false only loses the short
  // cut. The region must not be empty, since its first texel is read in any case; Copy checks that
  // beforehand.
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

std::vector<RowSpan> SurfaceBlit::RowSpans(const SDL_Surface* picture) {
  std::vector<RowSpan> spans(static_cast<size_t>(std::max(picture->h, 0)));
  const auto* base = static_cast<const uint8_t*>(picture->pixels);
  for (int y = 0; y < picture->h; ++y) {
    const uint8_t* row = base + static_cast<size_t>(y) * picture->pitch;
    int first = 0, end = picture->w;
    // Two texels at a time over the empty ends (text and glows are mostly empty), then one.
    constexpr uint64_t kAlphas = 0xff000000ff000000ULL;
    // Reads through memcpy because a pair need not lie on an 8-byte boundary. The mask keeps the
    // fourth byte of each texel, its alpha.
    auto pairEmpty = [&](int at) {
      uint64_t pair;
      std::memcpy(&pair, row + static_cast<size_t>(at) * 4, sizeof pair);
      return (pair & kAlphas) == 0;
    };
    // The bounds keep a pair from reaching outside the row. In a row of 7 with only texels 3 to 5
    // visible, first goes 0, 2, 3 and end goes 7, 6, giving {3, 6}. A fully transparent row ends
    // with first equal to end; gaps inside a span are not recorded.
    while (first + 2 <= end && pairEmpty(first))
      first += 2;
    while (first < end && row[first * 4 + 3] == 0)
      ++first;
    while (end - 2 >= first && pairEmpty(end - 2))
      end -= 2;
    while (end > first && row[(end - 1) * 4 + 3] == 0)
      --end;
    spans[static_cast<size_t>(y)] = {first, end};
  }
  return spans;
}

void SurfaceBlit::Copy(SDL_Surface* target, const SDL_Rect& clip, const SurfaceCopy& copy) {
  const SDL_Rect& to = copy.to;
  const SDL_Rect& from = copy.from;
  // The divisions below need a width and height above zero.
  if (to.w <= 0 || to.h <= 0 || from.w <= 0 || from.h <= 0) return;
  SDL_Rect bounds{0, 0, target->w, target->h}, area;
  if (!SDL_IntersectRect(&bounds, &clip, &bounds) || !SDL_IntersectRect(&to, &bounds, &area))
    return;
  // Texel positions in 16.16 fixed point, sampled at pixel centres, as SDL's scaled blit steps.
  const uint32_t stepX = (static_cast<uint32_t>(from.w) << 16) / static_cast<uint32_t>(to.w);
  const uint32_t stepY = (static_cast<uint32_t>(from.h) << 16) / static_cast<uint32_t>(to.h);
  // Starting half a step in samples at the centre: 2 texels over 4 pixels give step 32768 and
  // columns 0, 0, 1, 1. The steps are rounded down, so the result stays below the source size, and
  // the 64-bit product leaves room for large i.
  auto texel = [](uint32_t step, int i) {
    return static_cast<int>((step / 2 + static_cast<uint64_t>(step) * static_cast<uint32_t>(i)) >>
                            16);
  };
  // Columns skipped by the clip still count: with to.x 10 and area.x 13, x0 is 3 and the first
  // pixel written takes the texel for column 3.
  const int x0 = area.x - to.x, n = area.w;
  const Color32 m = copy.color;
  const bool modulate = !(m.r == 255 && m.g == 255 && m.b == 255 && m.a == 255);
  auto* dstBase = static_cast<uint8_t*>(target->pixels);
  auto rowAt = [&](int y) {
    return reinterpret_cast<uint32_t*>(dstBase + static_cast<size_t>(y) * target->pitch) + area.x;
  };
  uint32_t solid = 0;
  // With equal texels, scaling and flipping cannot change the result, so the colour is multiplied
  // in once for the whole area.
  if (UniformTexel(copy.source, from, &solid)) {
    if (modulate) solid = Modulate(solid, m);
    for (int y = area.y; y < area.y + area.h; ++y)
      SolidRow(rowAt(y), n, solid, copy.blend);
    return;
  }
  // Unscaled and unflipped rows are read straight from the picture.
  const bool direct = from.w == to.w && !copy.flipX;
  // Only the width and flipX matter here, since vertical scaling and flipping merely choose
  // another source row.
  if (!direct) {
    columns_.resize(static_cast<size_t>(n));
    row_.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
      int c = texel(stepX, x0 + i);
      columns_[static_cast<size_t>(i)] = copy.flipX ? from.w - 1 - c : c;
    }
  }
  const auto* srcBase = static_cast<const uint8_t*>(copy.source->pixels);
  // Replacing writes transparent texels too: only blends and additions may leave them out.
  const RowSpan* spans = copy.blend == SurfaceBlend::Replace ? nullptr : copy.rows;
  for (int y = area.y; y < area.y + area.h; ++y) {
    int r = texel(stepY, y - to.y);
    if (copy.flipY) r = from.h - 1 - r;
    const auto* src = reinterpret_cast<const uint32_t*>(srcBase + static_cast<size_t>(from.y + r) *
                                                                      copy.source->pitch) +
                      from.x;
    // The pixels [i0, i1) of the row whose texels are not all transparent.
    int i0 = 0, i1 = n;
    if (spans) {
      // Spans are indexed by the picture's own rows and columns, so they are cut to from and made
      // relative to it: span {3, 9} with from.x 4 and from.w 4 gives lo 0 and hi 4.
      const RowSpan& span = spans[from.y + r];
      const int lo = std::max(span.first, from.x) - from.x;
      const int hi = std::min(span.end, from.x + from.w) - from.x;
      if (lo >= hi) continue;
      if (direct) {
        i0 = std::max(0, lo - x0);
        i1 = std::min(n, hi - x0);
      } else {
        // The columns run one way across the row: up, or down when flipped.
        const auto begin = columns_.begin(), end = columns_.begin() + n;
        // Counts the destination columns that come before the edge c. Columns 0, 0, 1, 1, 2, 2
        // with lo 1 and hi 2 give [2, 4); flipped they run 2, 2, 1, 1, 0, 0, so hi and lo swap
        // roles and again give [2, 4).
        auto before = [&](int c) {
          return std::partition_point(begin, end,
                                      [&](int k) { return copy.flipX ? k >= c : k < c; }) -
                 begin;
        };
        i0 = static_cast<int>(copy.flipX ? before(hi) : before(lo));
        i1 = static_cast<int>(copy.flipX ? before(lo) : before(hi));
      }
      // The clip, or a scale that steps over the visible columns, can leave nothing to write.
      if (i0 >= i1) continue;
    }
    const uint32_t* s = src + x0 + i0;
    if (!direct) {
      // Only [i0, i1) is gathered, at unchanged offsets; the rest of row_ holds leftovers and must
      // not be read.
      for (int i = i0; i < i1; ++i)
        row_[static_cast<size_t>(i)] = src[columns_[static_cast<size_t>(i)]];
      s = row_.data() + i0;
    }
    pixel::BlendRow(rowAt(y) + i0, s, i1 - i0, m, copy.blend);
  }
}

}  // namespace engine
