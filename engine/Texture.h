#pragma once
// Texture: an RGBA image that draw lists refer to. Shared by whoever draws it (std::shared_ptr);
// the render device uploads it on first use and again after MarkChanged().
//
// Pixels are straight (not premultiplied) RGBA, 8 bits a channel, rows top to bottom.
#include <cstdint>
#include <memory>
#include <string>

struct SDL_Surface;

namespace engine {

class Texture {
 public:
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // A copy of width * height RGBA pixels.
  static std::shared_ptr<Texture> FromPixels(int width, int height, const uint8_t* rgba);
  // Takes over the surface (any pixel format; converted). Null (logged) when surface is null.
  static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface);
  // A PNG or JPEG file; null (logged) when it cannot be read.
  static std::shared_ptr<Texture> Load(const std::string& path);

  // A copy of the pixels of x, y, width, height (image rows, top row 0), clipped to the
  // texture; null when nothing is left.
  std::shared_ptr<Texture> CopyRegion(int x, int y, int width, int height) const;
  // Writes the pixels as a JPEG file (quality 1..100; the alpha channel is dropped). False
  // (logged) when it cannot be written.
  bool SaveJpg(const std::string& path, int quality = 90) const;

  int width() const;
  int height() const;
  // RGBA32 pixels; call MarkChanged after writing to them.
  SDL_Surface* surface() const { return surface_; }
  void MarkChanged() { ++version_; }
  uint64_t version() const { return version_; }

 private:
  explicit Texture(SDL_Surface* rgbaSurface) : surface_(rgbaSurface) {}
  SDL_Surface* surface_;
  uint64_t version_ = 1;
};

}  // namespace engine
