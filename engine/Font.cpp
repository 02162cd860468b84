/*
 * Opens faces through the loaded font library and shares them by path and pixel size. Load is the
 * way in: it tries the cache, brings the library up, opens the file and records the result. The
 * other methods use the library pointer unchecked, which holds because a Font is built only after
 * Load has obtained it.
 */
#include "engine/Font.h"

#include <SDL_ttf.h>

#include <map>
#include <utility>

#include "base/DebugLog.h"
#include "engine/FontLibrary.h"
#include "engine/Texture.h"

namespace engine {
namespace {

// Weak references: the cache keeps no font open, so once the last owner lets go the next Load
// opens the file again.
std::map<std::pair<std::string, int>, std::weak_ptr<Font>>& Cache() {
  static std::map<std::pair<std::string, int>, std::weak_ptr<Font>> cache;
  return cache;
}

}  // namespace

Font::~Font() {
  // A font exists only once the library is loaded.
  FontLibrary()->CloseFont(font_);
}

std::shared_ptr<Font> Font::Load(const std::string& path, int pixelSize) {
  auto key = std::make_pair(path, pixelSize);
  // A first request inserts an empty entry here, which locks to null just as an expired one does.
  if (auto cached = Cache()[key].lock()) return cached;
  std::string why;
  const FontApi* ttf = FontLibrary(&why);
  if (!ttf) {
    base::DebugLogError("Fonts unavailable: " + why);
    return nullptr;
  }
  if (!ttf->WasInit() && ttf->Init() != 0) {
    base::DebugLogError(std::string("Fonts unavailable: ") + TTF_GetError());
    return nullptr;
  }
  TTF_Font* f = ttf->OpenFont(path.c_str(), pixelSize);
  if (!f) {
    base::DebugLogError("Font: cannot open " + path + ": " + TTF_GetError());
    return nullptr;
  }
  // Hinting changes metrics between rasterisers; the light setting keeps them stable.
  ttf->SetFontHinting(f, TTF_HINTING_LIGHT);
  std::shared_ptr<Font> font(new Font(f, pixelSize));
  font->path_ = path;
  Cache()[key] = font;
  return font;
}

int Font::ascent() const {
  return FontLibrary()->FontAscent(font_);
}

int Font::descent() const {
  return FontLibrary()->FontDescent(font_);
}

int Font::lineHeight() const {
  return FontLibrary()->FontHeight(font_);
}

Vector2 Font::MeasureLine(std::string_view utf8) const {
  // SDL_ttf reads up to a terminating zero, which a string_view need not have.
  std::string text(utf8);
  int w = 0, h = 0;
  if (text.empty() || FontLibrary()->SizeUTF8(font_, text.c_str(), &w, &h) != 0) {
    // Empty text still takes up a line: at a line height of 20 it measures 0 by 20.
    return {0, static_cast<float>(lineHeight())};
  }
  return {static_cast<float>(w), static_cast<float>(h)};
}

std::shared_ptr<Texture> Font::RenderLine(std::string_view utf8) const {
  std::string text(utf8);
  if (text.empty()) return nullptr;
  SDL_Surface* s =
      FontLibrary()->RenderUTF8_Blended(font_, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!s) {
    base::DebugLogError(std::string("Font: cannot draw text: ") + TTF_GetError());
    return nullptr;
  }
  return Texture::FromSurface(s);
}

bool Font::GetGlyphMetrics(char32_t character, GlyphMetrics& out) const {
  if (!FontLibrary()->GlyphIsProvided32(font_, character)) return false;
  int minX, maxX, minY, maxY, advance;
  if (FontLibrary()->GlyphMetrics32(font_, character, &minX, &maxX, &minY, &maxY, &advance) != 0) {
    return false;
  }
  out = {minX, maxX, minY, maxY, advance};
  return true;
}

}  // namespace engine
