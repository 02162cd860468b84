/*
 * Builds a resized copy by working out the source column of each output column once, then walking
 * the rows and picking one texel per pixel, with no averaging.
 */
#include "engine/PictureResample.h"

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/DebugLog.h"
#include "engine/Texture.h"

namespace engine {

std::shared_ptr<Texture> ResamplePicture(const Texture& picture, int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) {
    base::DebugLogError(std::string("Texture: cannot allocate: ") + SDL_GetError());
    return nullptr;
  }
  const SDL_Surface* source = picture.surface();
  // Texel positions in 16.16 fixed point at pixel centres, as SurfaceBlit's scaled copy steps.
  const uint32_t stepX = (static_cast<uint32_t>(source->w) << 16) / static_cast<uint32_t>(width);
  const uint32_t stepY = (static_cast<uint32_t>(source->h) << 16) / static_cast<uint32_t>(height);
  // The half step lands on the pixel's centre: 4 texels shrunk to 2 pixels give a step of 2.0, so
  // pixels 0 and 1 take texels 1 and 3. Since the step is rounded down, the last index stays below
  // the source size.
  auto texel = [](uint32_t step, int i) {
    return static_cast<int>((step / 2 + static_cast<uint64_t>(step) * static_cast<uint32_t>(i)) >>
                            16);
  };
  std::vector<int> columns(static_cast<size_t>(width));
  for (int x = 0; x < width; ++x)
    columns[static_cast<size_t>(x)] = texel(stepX, x);
  const auto* from = static_cast<const uint8_t*>(source->pixels);
  auto* to = static_cast<uint8_t*>(s->pixels);
  for (int y = 0; y < height; ++y) {
    // Rows are reached through the pitch in bytes, since a surface may pad them.
    const auto* src = reinterpret_cast<const uint32_t*>(
        from + static_cast<size_t>(texel(stepY, y)) * static_cast<size_t>(source->pitch));
    auto* dst = reinterpret_cast<uint32_t*>(to + static_cast<size_t>(y) * s->pitch);
    for (int x = 0; x < width; ++x)
      dst[x] = src[columns[static_cast<size_t>(x)]];
  }
  return Texture::FromSurface(s);  // RGBA32 already: taken over as it is
}

}  // namespace engine
