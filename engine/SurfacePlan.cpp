#include "engine/SurfacePlan.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cwchar>

#include "engine/CpuClones.h"
#include "engine/TriangleRaster.h"

namespace engine {
namespace {

static_assert(sizeof(wchar_t) == sizeof(uint32_t), "surface fills write pixels as wchar_t");

// As SDL_IntersectRect and SDL_HasIntersection, inline: they run a few times for every quad.
inline bool Intersect(const SDL_Rect& a, const SDL_Rect& b, SDL_Rect* out) {
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  if (a.w <= 0 || a.h <= 0 || b.w <= 0 || b.h <= 0 || x1 <= x0 || y1 <= y0) return false;
  *out = {x0, y0, x1 - x0, y1 - y0};
  return true;
}

inline bool Overlap(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect unused;
  return Intersect(a, b, &unused);
}

// The pixels a triangle can touch: its box and a pixel more on every side, as rounding in the
// rasteriser never reaches further; everything when a position is not a number.
SDL_Rect TriangleBox(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
  const float x0 = std::min({a.position.x, b.position.x, c.position.x});
  const float x1 = std::max({a.position.x, b.position.x, c.position.x});
  const float y0 = std::min({a.position.y, b.position.y, c.position.y});
  const float y1 = std::max({a.position.y, b.position.y, c.position.y});
  if (!std::isfinite(x0) || !std::isfinite(x1) || !std::isfinite(y0) || !std::isfinite(y1))
    return {-(1 << 29), -(1 << 29), 1 << 30, 1 << 30};
  auto clampInt = [](float v) { return static_cast<int>(std::clamp(v, -1e6f, 1e6f)); };
  const int left = clampInt(std::floor(x0)) - 1, top = clampInt(std::floor(y0)) - 1;
  return {left, top, clampInt(std::ceil(x1)) + 1 - left, clampInt(std::ceil(y1)) + 1 - top};
}

typedef uint32_t Pixels4 __attribute__((vector_size(16)));
typedef uint32_t Pixels8 __attribute__((vector_size(32)));

// Every row from row up to end (pitch bytes apart) filled with w pixels, w from 4N to 8N (of
// Lanes of four or eight pixels). Built twice, like the blended rows: with 256-bit stores for
// processors that have them, and with two 128-bit stores each for any other.
template <class Lanes, int N>
WORDGAME_AVX2_CLONES void FillShortRows(uint8_t* row, uint8_t* end, size_t pitch, int w,
                                        uint32_t pixel) {
  constexpr size_t kBytes = sizeof(Lanes);
  const Lanes lanes = Lanes{} + pixel;
  const size_t tail = static_cast<size_t>(w) * 4 - N * kBytes;
  for (uint8_t* at = row; at != end; at += pitch) {
    for (int i = 0; i < N; ++i) {
      std::memcpy(at + i * kBytes, &lanes, kBytes);
      std::memcpy(at + tail + i * kBytes, &lanes, kBytes);
    }
  }
}

}  // namespace

void SurfacePlan::Reset(int width, int height) {
  width_ = width;
  height_ = height;
  ops_.clear();
  copies_.clear();
  indices_.clear();
  binned_ = false;
}

void SurfacePlan::Add(const Op& op) {
  ops_.push_back(op);
  binned_ = false;
}

void SurfacePlan::AddFill(const SDL_Rect& clip, const SDL_Rect& to, uint32_t pixel) {
  // Made in place: one for every small quad of a frame.
  SDL_Rect bounds;
  if (!Intersect(to, clip, &bounds)) return;
  Op& op = ops_.emplace_back();
  op.kind = Kind::Fill;
  op.bounds = bounds;
  op.clip = clip;
  op.to = to;
  op.pixel = pixel;
  binned_ = false;
}

void SurfacePlan::AddBlendFill(const SDL_Rect& clip, const SDL_Rect& to, Color32 color,
                               SurfaceBlend blend) {
  Op op{};
  if (!Intersect(to, clip, &op.bounds)) return;
  op.kind = Kind::BlendFill;
  op.clip = clip;
  op.to = to;
  op.color = color;
  op.blend = blend;
  Add(op);
}

void SurfacePlan::AddCopy(const SDL_Rect& clip, const SurfaceCopy& copy) {
  Op op{};
  if (!Intersect(copy.to, clip, &op.bounds)) return;
  op.kind = Kind::Copy;
  op.clip = clip;
  op.first = static_cast<int>(copies_.size());
  copies_.push_back(copy);
  Add(op);
}

void SurfacePlan::AddTriangles(const SDL_Rect& clip, const SDL_Vertex* vertices, const int* indices,
                               int count, const SDL_Surface* texture, SurfaceBlend blend,
                               const ClearBlocks* blocks) {
  if (count < 3) return;
  SDL_Rect box = TriangleBox(vertices[indices[0]], vertices[indices[1]], vertices[indices[2]]);
  for (int t = 3; t + 3 <= count; t += 3) {
    const SDL_Rect next =
        TriangleBox(vertices[indices[t]], vertices[indices[t + 1]], vertices[indices[t + 2]]);
    SDL_UnionRect(&box, &next, &box);
  }
  Op op{};
  if (!Intersect(box, clip, &op.bounds)) return;
  op.kind = Kind::Triangles;
  op.clip = clip;
  op.blend = blend;
  op.first = static_cast<int>(indices_.size());
  op.count = count - count % 3;
  op.texture = texture;
  op.vertices = vertices;
  op.blocks = blocks;
  indices_.insert(indices_.end(), indices, indices + op.count);
  Add(op);
}

void SurfacePlan::Bin() {
  const int bands = (height_ + bandRows_ - 1) / bandRows_;
  bandStart_.assign(static_cast<size_t>(bands) + 1, 0);
  // Counted first, then placed: one flat array instead of a list per band.
  // The bands of each operation are worked out once, for both passes: a division apiece.
  for (Op& op : ops_) {
    op.firstBand = std::clamp(op.bounds.y / bandRows_, 0, bands - 1);
    op.lastBand = std::clamp((op.bounds.y + op.bounds.h - 1) / bandRows_, 0, bands - 1);
    for (int b = op.firstBand; b <= op.lastBand; ++b)
      ++bandStart_[static_cast<size_t>(b) + 1];
  }
  for (int b = 0; b < bands; ++b)
    bandStart_[static_cast<size_t>(b) + 1] += bandStart_[static_cast<size_t>(b)];
  bandOps_.resize(static_cast<size_t>(bandStart_.back()));
  std::vector<int>& fill = bandFill_;
  fill.assign(bandStart_.begin(), bandStart_.end() - 1);
  for (size_t i = 0; i < ops_.size(); ++i) {
    for (int b = ops_[i].firstBand; b <= ops_[i].lastBand; ++b)
      bandOps_[static_cast<size_t>(fill[static_cast<size_t>(b)]++)] = static_cast<int>(i);
  }
  binned_ = true;
}

void SurfacePlan::Draw(SDL_Surface* target, const SDL_Rect& area, const Start& start,
                       SurfaceBlit& blit, TriangleRaster& raster) {
  SDL_Rect todo;
  if (height_ <= 0 || !Intersect(area, {0, 0, width_, height_}, &todo)) return;
  if (!binned_) Bin();
  const int firstBand = todo.y / bandRows_, lastBand = (todo.y + todo.h - 1) / bandRows_;
  for (int b = firstBand; b <= lastBand; ++b) {
    const SDL_Rect band{0, b * bandRows_, width_, bandRows_};
    SDL_Rect piece;
    if (!Intersect(band, todo, &piece)) continue;
    if (start.backdrop) {
      CopyPixels(start.backdrop, target, piece);
    } else if (start.clear) {
      FillPixels(target, piece, *start.clear);
    }
    const int* const bandBegin = bandOps_.data() + bandStart_[static_cast<size_t>(b)];
    const int* const bandEnd = bandOps_.data() + bandStart_[static_cast<size_t>(b) + 1];
    // A band's operations are in the list's order: those before firstOp are skipped at once.
    const int* k =
        start.firstOp > 0 ? std::lower_bound(bandBegin, bandEnd, start.firstOp) : bandBegin;
    for (; k < bandEnd && *k < start.endOp; ++k) {
      const Op& op = ops_[static_cast<size_t>(*k)];
      // Fills, one for every small quad of a frame, go straight to their pixels.
      if (op.kind == Kind::Fill) {
        FillPiece(op, target, piece);
      } else if (Overlap(op.bounds, piece)) {
        Run(op, target, piece, blit, raster);
      }
    }
  }
}

int64_t SurfacePlan::BlendedArea(int endOp) const {
  int64_t area = 0;
  const SDL_Rect screen{0, 0, width_, height_};
  const int end = std::min(endOp, static_cast<int>(ops_.size()));
  for (int i = 0; i < end; ++i) {
    const Op& op = ops_[static_cast<size_t>(i)];
    if (op.kind == Kind::Fill) continue;
    if (op.kind == Kind::Copy &&
        copies_[static_cast<size_t>(op.first)].blend == SurfaceBlend::Replace)
      continue;
    SDL_Rect r;
    if (Intersect(op.bounds, screen, &r)) area += static_cast<int64_t>(r.w) * r.h;
  }
  return area;
}

void SurfacePlan::CopyPixels(const SDL_Surface* from, SDL_Surface* to, const SDL_Rect& r) {
  const auto* src = static_cast<const uint8_t*>(from->pixels);
  auto* dst = static_cast<uint8_t*>(to->pixels);
  const auto srcPitch = static_cast<size_t>(from->pitch), dstPitch = static_cast<size_t>(to->pitch);
  const size_t rowBytes = static_cast<size_t>(r.w) * 4;
  if (srcPitch == dstPitch && rowBytes == dstPitch) {
    // Whole rows back to back: one copy.
    std::memcpy(dst + static_cast<size_t>(r.y) * dstPitch,
                src + static_cast<size_t>(r.y) * srcPitch, rowBytes * static_cast<size_t>(r.h));
    return;
  }
  for (int y = r.y; y < r.y + r.h; ++y)
    std::memcpy(dst + static_cast<size_t>(y) * dstPitch + static_cast<size_t>(r.x) * 4,
                src + static_cast<size_t>(y) * srcPitch + static_cast<size_t>(r.x) * 4, rowBytes);
}

void SurfacePlan::FillPiece(const Op& op, SDL_Surface* target, const SDL_Rect& piece) {
  // A fill's bounds are already its rectangle within its clip: what the piece holds of them is
  // the part to fill, with no clip to cut first.
  SDL_Rect r;
  if (Intersect(op.bounds, piece, &r)) FillPixels(target, r, op.pixel);
}

void SurfacePlan::Run(const Op& op, SDL_Surface* target, const SDL_Rect& piece, SurfaceBlit& blit,
                      TriangleRaster& raster) const {
  SDL_Rect clip;
  if (!Intersect(op.clip, piece, &clip)) return;
  switch (op.kind) {
    case Kind::Fill:
      FillPiece(op, target, piece);
      return;
    case Kind::BlendFill:
      SurfaceBlit::Fill(target, clip, op.to, op.color, op.blend);
      return;
    case Kind::Copy:
      blit.Copy(target, clip, copies_[static_cast<size_t>(op.first)]);
      return;
    case Kind::Triangles: {
      const SDL_Vertex* v = op.vertices;
      const int* idx = indices_.data() + op.first;
      for (int t = 0; t + 3 <= op.count; t += 3) {
        const SDL_Vertex &a = v[idx[t]], &b = v[idx[t + 1]], &c = v[idx[t + 2]];
        // A triangle of a long batch that lies in another band is not set up here at all.
        const SDL_Rect box = TriangleBox(a, b, c);
        if (!Overlap(box, clip)) continue;
        raster.Draw(target, clip, a, b, c, op.texture, op.blend, op.blocks);
      }
      return;
    }
  }
}

void SurfacePlan::FillPixels(SDL_Surface* target, const SDL_Rect& r, uint32_t pixel) {
  // Locals only: the loops below must not reload anything that the stores might alias.
  auto* const base = static_cast<uint8_t*>(target->pixels);
  const size_t pitch = static_cast<size_t>(target->pitch);
  const int x0 = r.x, y0 = r.y, w = r.w, h = r.h;
  if (w <= 0 || h <= 0) return;
  if (w >= 64 && static_cast<size_t>(w) * 4 == pitch) {
    // Whole rows back to back (a band's clear): one long fill, which the C library streams
    // faster than row after row.
    std::wmemset(reinterpret_cast<wchar_t*>(base + static_cast<size_t>(y0) * pitch),
                 static_cast<wchar_t>(pixel), static_cast<size_t>(w) * static_cast<size_t>(h));
    return;
  }
  if (w >= 64) {
    for (int y = y0; y < y0 + h; ++y) {
      // wchar_t is 32 bits here, and the C library's wmemset is the fastest long 32-bit fill.
      std::wmemset(reinterpret_cast<wchar_t*>(base + static_cast<size_t>(y) * pitch +
                                              static_cast<size_t>(x0) * 4),
                   static_cast<wchar_t>(pixel), static_cast<size_t>(w));
    }
    return;
  }
  uint8_t* const row = base + static_cast<size_t>(y0) * pitch + static_cast<size_t>(x0) * 4;
  uint8_t* const end = row + static_cast<size_t>(h) * pitch;
  if (w < 4) {
    for (uint8_t* at = row; at != end; at += pitch) {
      for (int x = 0; x < w; ++x)
        std::memcpy(at + x * 4, &pixel, 4);
    }
    return;
  }
  // Short rows (small quads): four pixels a store below eight pixels, eight above. A row of 4n to
  // 8n pixels (8n to 16n) takes n stores from its start and n up to its end, overlapping in the
  // middle, so the loop over the rows is all there is; its width class is chosen once per
  // rectangle.
  if (w < 8) {
    FillShortRows<Pixels4, 1>(row, end, pitch, w, pixel);
  } else if (w <= 16) {
    FillShortRows<Pixels8, 1>(row, end, pitch, w, pixel);
  } else if (w <= 32) {
    FillShortRows<Pixels8, 2>(row, end, pitch, w, pixel);
  } else {
    FillShortRows<Pixels8, 4>(row, end, pitch, w, pixel);
  }
}

}  // namespace engine
