#pragma once
// The off-screen surface's own drawing of triangles: a plain colour or a picture laid on
// affinely, the vertex colours multiplied in, then replaced, alpha-blended or added. It covers
// the pixels, picks the texels and computes the channels the way SDL's software triangle
// renderer does (pixel centres against edge functions at half-pixel precision, a top-left rule
// for centres on an edge, the nearest texel cut towards zero whatever the texture's scale mode,
// vertex positions cut to whole pixels), so frames look as they did when SDL drew them. What it
// saves is SDL's work per pixel of the bounding box and its intermediate surfaces: each row's span
// is worked out from the edges at once, texel coordinates step along it exactly with integer
// remainders, and the blending runs over the span's gathered texels.
//
// Coverage, texels and colours come from the whole triangle; the clip only limits which of its
// pixels are written, so a pixel gets the same value whether the triangle was clipped or not,
// which lets a frame redraw only part of the surface.
#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/PixelBlend.h"

namespace engine {

// How far each block of 8 x 8 texels of a picture lies from the picture's visible texels (alpha
// above 0). A drawing of the picture that is turned or scaled skips the pixels whose texels all
// lie among transparent ones without reading them: blending or adding a transparent texel
// leaves a pixel as it was, to the bit, as the copies skip a row's empty ends. Worked out once,
// when a picture is uploaded.
struct ClearBlocks {
  static constexpr int kShift = 3;  // blocks of 1 << kShift texels a side
  int columns = 0, rows = 0;
  // Per block, rows of blocks from the top: 0 when one of its texels shows, else the number of
  // blocks to the nearest such block across, down or diagonally (a ring of distance - 1 clear
  // blocks lies around it), at most 255.
  std::vector<uint8_t> distance;

  static ClearBlocks Of(const SDL_Surface* picture);
  // How many texels around (u, t) (on the picture), in every direction, are transparent for sure:
  // every texel less than this far across and down, the texel itself included; 0 when it shows.
  int64_t ClearAround(int64_t u, int64_t t) const {
    const int d = distance[static_cast<size_t>((t >> kShift) * columns + (u >> kShift))];
    if (d == 0) return 0;
    constexpr int64_t kLast = (1 << kShift) - 1;
    const int64_t iu = u & kLast, it = t & kLast;
    const int64_t inside = std::min({iu, kLast - iu, it, kLast - it});
    return (d - 1) * (int64_t{1} << kShift) + inside + 1;
  }
};

class TriangleRaster {
 public:
  // Draws the triangle a, b, c (positions in pixels of the target, y down; texture coordinates
  // in 0..1 of `texture`, RGBA32, or null for the vertex colours alone) into target (RGBA32),
  // writing only pixels inside clip. `blocks` (may be null) are the texture's clear blocks.
  void Draw(SDL_Surface* target, const SDL_Rect& clip, const SDL_Vertex& a, const SDL_Vertex& b,
            const SDL_Vertex& c, const SDL_Surface* texture, SurfaceBlend blend,
            const ClearBlocks* blocks = nullptr);

 private:
  // How far the texel coordinates (times the area) move for each pixel to the right, and that
  // step as a whole part and a remainder of the area: the same for every span of a triangle.
  struct TexelStep {
    int64_t du, dqu, dru;  // across the picture
    int64_t dt, dqt, drt;  // down it
    // The larger of the two steps' sizes: the most a texel coordinate moves a pixel, times the
    // area.
    int64_t most;
  };
  void Span(uint32_t* dst, int n, const int64_t* at, const int64_t* stepX, int64_t area,
            const int64_t (*s)[2], const SDL_Surface* texture, const TexelStep& step,
            const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, bool uniform,
            SurfaceBlend blend, const ClearBlocks* blocks);

  static void GatherSkippingClear(uint32_t* out, int n, int64_t nu, int64_t nt, int64_t area,
                                  const TexelStep& step, const ClearBlocks& blocks,
                                  const uint8_t* texels, int64_t row);
  static void Finish(uint32_t* dst, uint32_t* out, int n, const int64_t* at, const int64_t* stepX,
                     int64_t area, const SDL_Surface* texture, const SDL_Vertex& a,
                     const SDL_Vertex& b, const SDL_Vertex& c, bool uniform, SurfaceBlend blend);

  std::vector<uint32_t> row_;  // the texels (or colours) of one span
};

}  // namespace engine
