#pragma once
// Font: a TrueType face at one pixel size, through SDL_ttf. The same files serve headless runs
// and the window, so text measures the same everywhere.
//
//   auto font = Font::Load(contentDir + "/Fonts/DejaVuSans.ttf", 48);
//   Vector2 size = font->MeasureLine("Hello");
//   std::shared_ptr<Texture> image = font->RenderLine("Hello");   // white; tint when drawing
#include <memory>
#include <string>
#include <string_view>

#include "engine/MathTypes.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Texture;

struct GlyphMetrics {
  int minX = 0, maxX = 0, minY = 0, maxY = 0;  // box relative to the pen on the baseline, y up
  int advance = 0;
};

class Font {
 public:
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // Shared per file and size. Null (logged) when the file cannot be opened.
  static std::shared_ptr<Font> Load(const std::string& path, int pixelSize);

  int pixelSize() const { return pixelSize_; }
  // The file it was loaded from: the same face at another size is Load(path(), size).
  const std::string& path() const { return path_; }
  int ascent() const;   // above the baseline, pixels
  int descent() const;  // below the baseline, negative
  int lineHeight() const;
  // Width and height of one line of UTF-8 text (height is the font's line height).
  Vector2 MeasureLine(std::string_view utf8) const;
  // One line of UTF-8 text in white on transparent; null for empty text or on failure.
  std::shared_ptr<Texture> RenderLine(std::string_view utf8) const;
  // False when the font has no glyph for the character.
  bool GetGlyphMetrics(char32_t character, GlyphMetrics& out) const;

  TTF_Font* native() const { return font_; }

 private:
  Font(TTF_Font* font, int size) : font_(font), pixelSize_(size) {}
  TTF_Font* font_;
  int pixelSize_;
  std::string path_;
};

}  // namespace engine
