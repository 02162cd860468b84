/*
 * Builds textures from raw pixels, surfaces and image files, and copies out or saves their pixels.
 * A successful load or copy ends in an RGBA32 surface that the new Texture owns and frees: Load
 * passes its decoded surface on to FromSurface, and CopyRegion gathers rows and hands them to
 * FromPixels. Failures to allocate, convert, read or write are logged and answered with null or
 * false.
 */
#include "engine/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "base/DebugLog.h"
#include "engine/ImageLibrary.h"
#include "engine/SdlRenderDevice.h"

namespace engine {

Texture::~Texture() {
  // Comes before the surface is freed, while the texture is still whole.
  SdlRenderDevice::ForgetTexture(this);
  SDL_FreeSurface(surface_);
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, const uint8_t* rgba) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) {
    base::DebugLogError(std::string("Texture: cannot allocate: ") + SDL_GetError());
    return nullptr;
  }
  for (int y = 0; y < height; ++y) {
    // Copied row by row because the surface's pitch may be wider than width * 4, while the source
    // rows are packed.
    std::memcpy(static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch,
                rgba + static_cast<size_t>(y) * width * 4, static_cast<size_t>(width) * 4);
  }
  return std::shared_ptr<Texture>(new Texture(s));
}

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface) {
  if (!surface) return nullptr;
  SDL_Surface* rgba = surface;
  if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    // The source is freed whether or not the conversion worked, so the caller must not touch it
    // afterwards, even when null comes back.
    SDL_FreeSurface(surface);
    if (!rgba) {
      base::DebugLogError(std::string("Texture: cannot convert: ") + SDL_GetError());
      return nullptr;
    }
  }
  return std::shared_ptr<Texture>(new Texture(rgba));
}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
  std::string why;
  const ImageApi* img = ImageLibrary(&why);
  if (!img) {
    base::DebugLogError("Texture: cannot read " + path + ": " + why);
    return nullptr;
  }
  SDL_Surface* s = img->Load(path.c_str());
  if (!s) {
    base::DebugLogError("Texture: cannot read " + path + ": " + IMG_GetError());
    return nullptr;
  }
  return FromSurface(s);
}

std::shared_ptr<Texture> Texture::CopyRegion(int x, int y, int w, int h) const {
  // The part off the edge is cut, not shifted: x = -10 with w = 30 leaves columns 0 to 19 of a
  // wide enough texture.
  const int x0 = std::max(x, 0), y0 = std::max(y, 0);
  const int x1 = std::min(x + w, surface_->w), y1 = std::min(y + h, surface_->h);
  if (x1 <= x0 || y1 <= y0) return nullptr;
  const auto rowBytes = static_cast<size_t>(x1 - x0) * 4;
  // Rows are packed here without padding, as FromPixels expects; only the source side steps by
  // pitch.
  std::vector<uint8_t> pixels(rowBytes * static_cast<size_t>(y1 - y0));
  SDL_LockSurface(surface_);
  for (int row = y0; row < y1; ++row)
    std::memcpy(&pixels[static_cast<size_t>(row - y0) * rowBytes],
                static_cast<const uint8_t*>(surface_->pixels) +
                    static_cast<ptrdiff_t>(row) * surface_->pitch + static_cast<ptrdiff_t>(x0) * 4,
                rowBytes);
  SDL_UnlockSurface(surface_);
  return FromPixels(x1 - x0, y1 - y0, pixels.data());
}

bool Texture::SaveJpg(const std::string& path, int quality) const {
  std::string why;
  const ImageApi* img = ImageLibrary(&why);
  if (!img) {
    base::DebugLogError("Texture: cannot write " + path + ": " + why);
    return false;
  }
  if (img->SaveJPG(surface_, path.c_str(), quality) != 0) {
    base::DebugLogError("Texture: cannot write " + path + ": " + IMG_GetError());
    return false;
  }
  return true;
}

int Texture::width() const {
  return surface_->w;
}

int Texture::height() const {
  return surface_->h;
}

}  // namespace engine
