#pragma once
// GlyphAtlas: one texture that holds every glyph the texts draw, for every font file and size,
// and the glyph metrics that layout reads.
//
// Glyphs are drawn by SDL_ttf (the same files and the same hinting headless and in a window, so
// text measures and looks the same in both) and packed in shelves, each glyph on a shelf not much
// taller than it while there is room for one (faces of many sizes share the texture, and a small
// glyph on a tall shelf wastes the rest of the shelf's height). When no shelf takes a glyph the
// glyphs are first packed again, tallest first, in the same texture; when that leaves little room
// the texture doubles (up to 4096 x 4096; the shelves then run on across the new width), then
// starts over empty. Either way generation() changes and texts rebuild their meshes (their
// texture coordinates moved).
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/EnumNames.h"
#include "engine/MathTypes.h"

namespace engine {

class Font;
class Texture;

enum class FontStyle : int {
  Normal = 0,
  Bold = 1,
  Italic = 2,
  BoldAndItalic = 3,
};

// A face at one pixel size and style, and what layout needs of it.
struct FontFace {
  std::shared_ptr<Font> font;
  int ascent = 0;      // pixels above the baseline
  int descent = 0;     // pixels below it (negative)
  int lineHeight = 0;  // pixels
};

struct GlyphBitmap {
  bool empty = true;  // nothing to draw (a space)
  // The ink box relative to the pen on the baseline, pixels, y up: left edge and top edge.
  int left = 0, top = 0, width = 0, height = 0;
  // Texture coordinates (y up) of the box in the atlas.
  Vector2 uvMin, uvMax;
};

class GlyphAtlas {
 public:
  static GlyphAtlas& Instance();

  // The face of a font's file at pixelSize in a style. Styles use the sibling files named
  // "<name>-Bold", "-Oblique" (or "-Italic") and "-BoldOblique" (or "-BoldItalic"); without
  // one the regular face is used. Null when the file cannot be opened.
  const FontFace* Face(const std::shared_ptr<Font>& font, int pixelSize, FontStyle style);
  // Advance of a character in pixels (kerning not included).
  int Advance(const FontFace& face, char32_t character);
  // Kerning between two characters in pixels.
  int Kerning(const FontFace& face, char32_t previous, char32_t character);
  // The glyph in the atlas (drawn into it on first use).
  const GlyphBitmap& Glyph(const FontFace& face, char32_t character);

  const std::shared_ptr<Texture>& texture();
  // Changes whenever glyph texture coordinates change.
  uint64_t generation() const { return generation_; }
  int size() const { return size_; }
  // The glyphs drawn so far, every face together (spaces included): what rasterising cost.
  size_t glyphCount() const { return glyphs_.size(); }

  // Empties the atlas and the caches (fonts are reopened on demand).
  void Reset();

 private:
  GlyphAtlas() = default;
  struct FaceKey {
    std::string path;
    int size;
    int style;
    bool operator==(const FaceKey&) const = default;
  };
  struct FaceKeyHash {
    size_t operator()(const FaceKey& k) const {
      return std::hash<std::string>()(k.path) ^ (static_cast<size_t>(k.size) * 1315423911u) ^
             (static_cast<size_t>(k.style) << 28);
    }
  };
  static uint64_t GlyphKey(const FontFace& face, char32_t c);
  void EnsureTexture();
  bool Place(int w, int h, int& x, int& y);
  // Packs the glyphs again, tallest first, in a texture of the same size; false (nothing
  // changed) when that leaves little room, or was already tried for these glyphs.
  bool Repack();
  void Grow();

  std::unordered_map<FaceKey, std::unique_ptr<FontFace>, FaceKeyHash> faces_;
  std::unordered_map<std::string, std::string> styleFiles_;  // path + style -> file
  std::unordered_map<const FontFace*, int> faceIds_;
  std::unordered_map<uint64_t, int> advances_;
  std::unordered_map<uint64_t, GlyphBitmap> glyphs_;
  std::shared_ptr<Texture> texture_;
  int size_ = 1024;
  struct Shelf {
    int y, height, x;  // x: the first free column
  };
  std::vector<Shelf> shelves_;
  int shelvesBottom_ = 0;  // the first row below every shelf
  size_t repackedAt_ = 0;  // the glyph count at the last repacking
  uint64_t generation_ = 1;
};

// Names in templates, data files and log lines.
constexpr auto EnumNames(FontStyle) {
  using enum FontStyle;
  return base::EnumTable<FontStyle>(
      {{Normal, "Normal"}, {Bold, "Bold"}, {Italic, "Italic"}, {BoldAndItalic, "BoldAndItalic"}});
}

}  // namespace engine
