#include "engine/ui/GlyphAtlas.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "base/DebugLog.h"
#include "engine/Font.h"
#include "engine/FontLibrary.h"
#include "engine/Texture.h"

namespace engine {
namespace {

constexpr int kMaxSize = 4096;
constexpr int kGap = 1;  // empty pixels around each glyph so neighbours never bleed in

std::string StyleFile(const std::string& path, FontStyle style) {
  if (style == FontStyle::Normal) return path;
  std::filesystem::path p(path);
  std::string stem = p.stem().string(), ext = p.extension().string();
  std::vector<std::string> names;
  switch (style) {
    case FontStyle::Bold:
      names = {"-Bold"};
      break;
    case FontStyle::Italic:
      names = {"-Oblique", "-Italic"};
      break;
    case FontStyle::BoldAndItalic:
      names = {"-BoldOblique", "-BoldItalic", "-Bold"};
      break;
    case FontStyle::Normal:
      break;
  }
  for (const std::string& suffix : names) {
    std::filesystem::path candidate = p.parent_path() / (stem + suffix + ext);
    std::error_code ec;
    if (std::filesystem::exists(candidate, ec)) return candidate.string();
  }
  return path;
}

}  // namespace

GlyphAtlas& GlyphAtlas::Instance() {
  // Never destroyed: its texture may outlive the render devices at exit.
  static auto* atlas = new GlyphAtlas();
  return *atlas;
}

const FontFace* GlyphAtlas::Face(const std::shared_ptr<Font>& font, int pixelSize,
                                 FontStyle style) {
  if (!font) return nullptr;
  pixelSize = std::max(1, pixelSize);
  FaceKey key{font->path(), pixelSize, static_cast<int>(style)};
  auto it = faces_.find(key);
  if (it != faces_.end()) return it->second.get();
  std::string styleKey = font->path() + '\n' + std::to_string(static_cast<int>(style));
  auto fileIt = styleFiles_.find(styleKey);
  if (fileIt == styleFiles_.end()) {
    fileIt = styleFiles_.emplace(styleKey, StyleFile(font->path(), style)).first;
  }
  std::shared_ptr<Font> sized = (fileIt->second == font->path() && font->pixelSize() == pixelSize)
                                    ? font
                                    : Font::Load(fileIt->second, pixelSize);
  if (!sized) return nullptr;
  auto face = std::make_unique<FontFace>();
  face->font = sized;
  face->ascent = sized->ascent();
  face->descent = sized->descent();
  face->lineHeight = sized->lineHeight();
  const FontFace* raw = face.get();
  faceIds_[raw] = static_cast<int>(faceIds_.size()) + 1;
  faces_.emplace(std::move(key), std::move(face));
  return raw;
}

uint64_t GlyphAtlas::GlyphKey(const FontFace& face, char32_t c) {
  auto& ids = Instance().faceIds_;
  auto it = ids.find(&face);
  uint64_t id = it == ids.end() ? 0 : static_cast<uint64_t>(it->second);
  return (id << 32) | static_cast<uint64_t>(c);
}

int GlyphAtlas::Advance(const FontFace& face, char32_t c) {
  uint64_t key = GlyphKey(face, c);
  auto it = advances_.find(key);
  if (it != advances_.end()) return it->second;
  int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
  if (FontLibrary()->GlyphMetrics32(face.font->native(), c, &minX, &maxX, &minY, &maxY, &advance) !=
      0) {
    advance = 0;
  }
  advances_.emplace(key, advance);
  return advance;
}

int GlyphAtlas::Kerning(const FontFace& face, char32_t previous, char32_t c) {
  if (previous == 0) return 0;
  return FontLibrary()->GetFontKerningSizeGlyphs32(face.font->native(), previous, c);
}

void GlyphAtlas::EnsureTexture() {
  if (texture_) return;
  std::vector<uint8_t> zero(static_cast<size_t>(size_) * size_ * 4, 0);
  // White everywhere, coverage in alpha: tinting by the vertex colour gives the text colour.
  for (size_t i = 0; i < zero.size(); i += 4)
    zero[i] = zero[i + 1] = zero[i + 2] = 255;
  texture_ = Texture::FromPixels(size_, size_, zero.data());
}

const std::shared_ptr<Texture>& GlyphAtlas::texture() {
  EnsureTexture();
  return texture_;
}

bool GlyphAtlas::Place(int w, int h, int& x, int& y) {
  const int needW = w + kGap, needH = h + kGap;
  if (needW > size_ || needH > size_) return false;
  // The shelf nearest the glyph's height that still has room. One much taller than the glyph
  // is taken only once no new shelf fits below the others: the texture fills before it grows.
  Shelf* best = nullptr;
  for (Shelf& shelf : shelves_) {
    if (shelf.height < needH || shelf.x + needW > size_) continue;
    if (!best || shelf.height < best->height) best = &shelf;
  }
  const bool snug = best && best->height <= needH + needH / 4 + 1;
  if (!snug && shelvesBottom_ + needH <= size_) {
    shelves_.push_back({shelvesBottom_, needH, 0});
    shelvesBottom_ += needH;
    best = &shelves_.back();
  }
  if (!best) return false;
  x = best->x + kGap;
  y = best->y + kGap;
  best->x += needW;
  return true;
}

bool GlyphAtlas::Repack() {
  // Shelves filled in the order glyphs came leave room on short shelves that a tall glyph cannot
  // use. Packed again tallest first, the same glyphs usually leave a good part of the texture
  // free, which costs one copy of the glyphs instead of a texture four times the size. Once per
  // set of glyphs: when that did not make room for the next one, the texture grows.
  if (!texture_ || glyphs_.size() == repackedAt_) return false;
  repackedAt_ = glyphs_.size();
  struct Moved {
    GlyphBitmap* glyph;
    int fromX, fromY, toX, toY;
  };
  std::vector<Moved> moved;
  const float size = static_cast<float>(size_);
  for (auto& [key, g] : glyphs_) {
    if (g.empty) continue;
    // Sizes are powers of two: the texture coordinates give the pixels back exactly.
    const int fromX = static_cast<int>(std::lround(g.uvMin.x * size));
    const int fromY = static_cast<int>(std::lround((1 - g.uvMax.y) * size));
    moved.push_back({&g, fromX, fromY, 0, 0});
  }
  std::sort(moved.begin(), moved.end(), [](const Moved& a, const Moved& b) {
    if (a.glyph->height != b.glyph->height) return a.glyph->height > b.glyph->height;
    return a.glyph->width > b.glyph->width;
  });
  std::vector<Shelf> keptShelves = std::move(shelves_);
  const int keptBottom = shelvesBottom_;
  shelves_.clear();
  shelvesBottom_ = 0;
  bool fits = true;
  for (Moved& m : moved)
    fits = fits && Place(m.glyph->width, m.glyph->height, m.toX, m.toY);
  // Worth it only when a good part of the texture comes free.
  if (!fits || shelvesBottom_ > size_ - size_ / 8) {
    shelves_ = std::move(keptShelves);
    shelvesBottom_ = keptBottom;
    return false;
  }
  std::shared_ptr<Texture> previous = texture_;
  texture_.reset();
  EnsureTexture();
  const SDL_Surface* from = previous->surface();
  SDL_Surface* to = texture_->surface();
  for (const Moved& m : moved) {
    GlyphBitmap& g = *m.glyph;
    for (int row = 0; row < g.height; ++row)
      std::memcpy(static_cast<uint8_t*>(to->pixels) + static_cast<size_t>(m.toY + row) * to->pitch +
                      static_cast<size_t>(m.toX) * 4,
                  static_cast<const uint8_t*>(from->pixels) +
                      static_cast<size_t>(m.fromY + row) * from->pitch +
                      static_cast<size_t>(m.fromX) * 4,
                  static_cast<size_t>(g.width) * 4);
    g.uvMin = {m.toX / size, 1 - (m.toY + g.height) / size};
    g.uvMax = {(m.toX + g.width) / size, 1 - m.toY / size};
  }
  return true;
}

void GlyphAtlas::Grow() {
  if (Repack()) {
    ++generation_;
    return;
  }
  int old = size_;
  if (size_ < kMaxSize) {
    size_ *= 2;
    std::shared_ptr<Texture> previous = texture_;
    texture_.reset();
    EnsureTexture();
    // Keep the glyphs where they are; only their texture coordinates shrink.
    SDL_Surface* from = previous->surface();
    SDL_Surface* to = texture_->surface();
    for (int row = 0; row < old; ++row) {
      std::memcpy(
          static_cast<uint8_t*>(to->pixels) + static_cast<size_t>(row) * to->pitch,
          static_cast<const uint8_t*>(from->pixels) + static_cast<size_t>(row) * from->pitch,
          static_cast<size_t>(old) * 4);
    }
    // The glyphs so far lie in the top-left quarter.
    float k = static_cast<float>(old) / static_cast<float>(size_);
    for (auto& [key, g] : glyphs_) {
      if (g.empty) continue;
      g.uvMin = {g.uvMin.x * k, 1 - (1 - g.uvMin.y) * k};
      g.uvMax = {g.uvMax.x * k, 1 - (1 - g.uvMax.y) * k};
    }
    // The shelves keep their rows and now run on into the new columns; new shelves start below
    // the last one.
  } else {
    base::DebugLogWarning("Glyph atlas full: starting over");
    glyphs_.clear();
    texture_.reset();
    shelves_.clear();
    shelvesBottom_ = 0;
    EnsureTexture();
  }
  ++generation_;
}

const GlyphBitmap& GlyphAtlas::Glyph(const FontFace& face, char32_t c) {
  uint64_t key = GlyphKey(face, c);
  auto it = glyphs_.find(key);
  if (it != glyphs_.end()) return it->second;
  GlyphBitmap glyph;
  int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
  FontLibrary()->GlyphMetrics32(face.font->native(), c, &minX, &maxX, &minY, &maxY, &advance);
  SDL_Surface* rendered =
      FontLibrary()->RenderGlyph32_Blended(face.font->native(), c, SDL_Color{255, 255, 255, 255});
  SDL_Surface* s =
      rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  if (rendered) SDL_FreeSurface(rendered);
  if (s) {
    // The ink box: SDL_ttf draws the glyph as a one-letter line with the pen at max(0, -minX)
    // and the baseline at the ascent.
    int x0 = s->w, x1 = -1, y0 = s->h, y1 = -1;
    for (int y = 0; y < s->h; ++y) {
      const uint8_t* row =
          static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
      for (int x = 0; x < s->w; ++x) {
        if (row[x * 4 + 3] == 0) continue;
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
    }
    if (x1 >= x0 && y1 >= y0) {
      int w = x1 - x0 + 1, h = y1 - y0 + 1;
      EnsureTexture();
      int ax = 0, ay = 0;
      bool placed = Place(w, h, ax, ay);
      // Growing always makes room unless the glyph is larger than the largest atlas.
      for (int attempt = 0; !placed && attempt < 3; ++attempt) {
        Grow();
        placed = Place(w, h, ax, ay);
      }
      if (placed) {
        SDL_Surface* atlas = texture_->surface();
        for (int y = 0; y < h; ++y) {
          const uint8_t* src = static_cast<const uint8_t*>(s->pixels) +
                               static_cast<size_t>(y0 + y) * s->pitch + static_cast<size_t>(x0) * 4;
          uint8_t* dst = static_cast<uint8_t*>(atlas->pixels) +
                         static_cast<size_t>(ay + y) * atlas->pitch + static_cast<size_t>(ax) * 4;
          for (int x = 0; x < w; ++x) {
            dst[x * 4 + 0] = 255;
            dst[x * 4 + 1] = 255;
            dst[x * 4 + 2] = 255;
            dst[x * 4 + 3] = src[x * 4 + 3];
          }
        }
        texture_->MarkChanged();
        int originX = std::max(0, -minX);
        glyph.empty = false;
        glyph.left = x0 - originX;
        glyph.top = face.ascent - y0;
        glyph.width = w;
        glyph.height = h;
        float size = static_cast<float>(size_);
        glyph.uvMin = {ax / size, 1 - (ay + h) / size};
        glyph.uvMax = {(ax + w) / size, 1 - ay / size};
      }
    }
    SDL_FreeSurface(s);
  }
  return glyphs_.emplace(key, glyph).first->second;
}

void GlyphAtlas::Reset() {
  glyphs_.clear();
  advances_.clear();
  faces_.clear();
  faceIds_.clear();
  styleFiles_.clear();
  texture_.reset();
  size_ = 1024;
  shelves_.clear();
  shelvesBottom_ = 0;
  repackedAt_ = 0;
  ++generation_;
}

}  // namespace engine
