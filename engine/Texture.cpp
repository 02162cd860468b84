#include "engine/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "base/DebugLog.h"
#include "engine/SdlRenderDevice.h"

namespace engine {

Texture::~Texture() {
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
    SDL_FreeSurface(surface);
    if (!rgba) {
      base::DebugLogError(std::string("Texture: cannot convert: ") + SDL_GetError());
      return nullptr;
    }
  }
  return std::shared_ptr<Texture>(new Texture(rgba));
}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
  SDL_Surface* s = IMG_Load(path.c_str());
  if (!s) {
    base::DebugLogError("Texture: cannot read " + path + ": " + IMG_GetError());
    return nullptr;
  }
  return FromSurface(s);
}

int Texture::width() const {
  return surface_->w;
}

int Texture::height() const {
  return surface_->h;
}

}  // namespace engine
