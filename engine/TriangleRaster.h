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

#include <cstdint>
#include <vector>

#include "engine/PixelBlend.h"

namespace engine {

class TriangleRaster {
 public:
  // Draws the triangle a, b, c (positions in pixels of the target, y down; texture coordinates
  // in 0..1 of `texture`, RGBA32, or null for the vertex colours alone) into target (RGBA32),
  // writing only pixels inside clip.
  void Draw(SDL_Surface* target, const SDL_Rect& clip, const SDL_Vertex& a, const SDL_Vertex& b,
            const SDL_Vertex& c, const SDL_Surface* texture, SurfaceBlend blend);

 private:
  // How far the texel coordinates (times the area) move for each pixel to the right, and that
  // step as a whole part and a remainder of the area: the same for every span of a triangle.
  struct TexelStep {
    int64_t du, dqu, dru;  // across the picture
    int64_t dt, dqt, drt;  // down it
  };
  void Span(uint32_t* dst, int n, const int64_t* at, const int64_t* stepX, int64_t area,
            const int64_t (*s)[2], const SDL_Surface* texture, const TexelStep& step,
            const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, bool uniform,
            SurfaceBlend blend);

  static void Finish(uint32_t* dst, uint32_t* out, int n, const int64_t* at, const int64_t* stepX,
                     int64_t area, const SDL_Surface* texture, const SDL_Vertex& a,
                     const SDL_Vertex& b, const SDL_Vertex& c, bool uniform, SurfaceBlend blend);

  std::vector<uint32_t> row_;  // the texels (or colours) of one span
};

}  // namespace engine
