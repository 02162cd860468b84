#pragma once
// How the off-screen surface's own drawing (SurfaceBlit, TriangleRaster) computes a pixel: the
// colour multiplied into the texel, then the result replacing, blended over or added to what is
// below. The channel arithmetic is SDL's software blitters' (products divided by 255, cut
// towards zero, over straight alpha), so pixels look as they did when SDL drew them.
#include <SDL.h>

#include <algorithm>
#include <cstdint>

#include "engine/Color.h"

namespace engine {

enum class SurfaceBlend : uint8_t {
  Replace = 0,  // result = texel * colour
  Alpha = 1,    // result = texel * colour over what is below, by the texel's alpha
  Additive = 2  // result = below + texel * colour weighted by its alpha, saturated
};

namespace pixel {

static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN, "RGBA32 pixels are read as R | G << 8 | ...");

// x / 255 for x up to 255 * 255, without a division.
inline uint32_t Div255(uint32_t x) {
  return (x + 1 + (x >> 8)) >> 8;
}

inline uint32_t Channel(uint32_t pixel, int shift) {
  return (pixel >> shift) & 0xff;
}

inline uint32_t Pack(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
  return r | (g << 8) | (b << 16) | (a << 24);
}

// The texel with the colour multiplied in.
inline uint32_t Modulate(uint32_t s, Color32 m) {
  return Pack(Div255(Channel(s, 0) * m.r), Div255(Channel(s, 8) * m.g),
              Div255(Channel(s, 16) * m.b), Div255(Channel(s, 24) * m.a));
}

inline uint32_t Over(uint32_t s, uint32_t d) {
  const uint32_t a = s >> 24, keep = 255 - a;
  return Pack(Div255(Channel(s, 0) * a) + Div255(keep * Channel(d, 0)),
              Div255(Channel(s, 8) * a) + Div255(keep * Channel(d, 8)),
              Div255(Channel(s, 16) * a) + Div255(keep * Channel(d, 16)),
              a + Div255(keep * Channel(d, 24)));
}

inline uint32_t Plus(uint32_t s, uint32_t d) {
  const uint32_t a = s >> 24;
  auto add = [&](int shift) {
    const uint32_t c = a == 255 ? Channel(s, shift) : Div255(Channel(s, shift) * a);
    return std::min<uint32_t>(255, c + Channel(d, shift));
  };
  return Pack(add(0), add(8), add(16), Channel(d, 24));
}

// One destination row: s holds the texel of each pixel of d, the colour m is multiplied in.
// Runs of texels of alpha 0 are skipped and, blended in an opaque colour, runs of alpha 255 are
// copied, since the arithmetic gives exactly the same there; the rest runs eight pixels at a time
// in vector lanes.
void BlendRow(uint32_t* d, const uint32_t* s, int n, Color32 m, SurfaceBlend blend);

// One destination row under a single texel t (colour already multiplied in).
void SolidRow(uint32_t* row, int n, uint32_t t, SurfaceBlend blend);

}  // namespace pixel
}  // namespace engine
