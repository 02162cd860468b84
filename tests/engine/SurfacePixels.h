#pragma once
// Software surfaces for the tests that hold the surface's own drawing against SDL's: made in the
// one pixel layout both draw into, painted pixel by pixel, read back a pixel at a time.
#include <SDL.h>

#include <cstdint>
#include <cstring>

namespace enginetest {

inline SDL_Surface* NewSurface(int w, int h) {
  return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
}

// Calls paint(x, y, p) for every pixel, p pointing at its bytes r, g, b, a.
template <class Paint>
void PaintPixels(SDL_Surface* s, Paint paint) {
  for (int y = 0; y < s->h; ++y) {
    auto* row = static_cast<uint8_t*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < s->w; ++x)
      paint(x, y, row + x * 4);
  }
}

inline uint32_t PixelAt(const SDL_Surface* s, int x, int y) {
  uint32_t p = 0;
  std::memcpy(&p, static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4, 4);
  return p;
}

}  // namespace enginetest
