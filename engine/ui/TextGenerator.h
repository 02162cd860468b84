#pragma once
// TextGenerator: lays out a string (with rich text) into glyph quads, character and line
// records.
//
// Everything the generator returns is in the text's pixel space: local units times
// settings.scaleFactor (Text uses its canvas's scale factor, so glyphs are drawn at the size
// they show on screen), with the origin at the rectangle's pivot and y up. Divide by the scale
// factor to get local units.
//
// verts: four per drawn glyph, in the order top-left, top-right, bottom-right, bottom-left.
// Spaces, line breaks and markup get no quads.
// characters: one per code point of the string (markup included, with no width), plus one
// after the last for a caret at the end. cursorPos is the pen's x and the top of the line.
// lines: the first character of each line, its height and its top.
//
// Wrapping breaks after spaces, or inside a word that is wider than the line. Truncate drops
// the lines that do not fit in the height (their characters are still listed; no quads).
#include <memory>
#include <string>
#include <vector>

#include "base/EnumNames.h"
#include "engine/Color.h"
#include "engine/MathTypes.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/UIVertex.h"

namespace engine {

class Font;

enum class TextAnchor : int {
  UpperLeft = 0,
  UpperCenter = 1,
  UpperRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  LowerLeft = 6,
  LowerCenter = 7,
  LowerRight = 8,
};
enum class HorizontalWrapMode : int { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode : int { Truncate = 0, Overflow = 1 };

struct TextGenerationSettings {
  std::shared_ptr<Font> font;  // any size of the face; the size comes from fontSize
  Color color = Color::white();
  int fontSize = 14;
  float lineSpacing = 1;
  bool richText = true;
  float scaleFactor = 1;
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor textAnchor = TextAnchor::UpperLeft;
  bool alignByGeometry = false;
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;
  bool updateBounds = true;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  Vector2 generationExtents;  // the rectangle's size, local units
  Vector2 pivot{0.5f, 0.5f};
  bool generateOutOfBounds = true;

  bool operator==(const TextGenerationSettings&) const = default;
};

struct UICharInfo {
  Vector2 cursorPos;
  float charWidth = 0;
};

struct UILineInfo {
  int startCharIdx = 0;
  int height = 0;
  float topY = 0;
  float leading = 0;
};

class TextGenerator {
 public:
  // Lays the text out; repeats nothing when text and settings are those of the last call and
  // the glyph atlas has not changed. False without a usable font.
  bool Populate(const std::string& text, const TextGenerationSettings& settings);
  // Forgets the last result, so the next Populate lays out again.
  void Invalidate() {
    valid_ = false;
    preferredWidth_.valid = preferredHeight_.valid = false;
  }

  // Width of the widest line without wrapping, and height of all lines wrapped at the
  // settings' width; pixels.
  float GetPreferredWidth(const std::string& text, const TextGenerationSettings& settings);
  float GetPreferredHeight(const std::string& text, const TextGenerationSettings& settings);

  const std::vector<UIVertex>& verts() const { return verts_; }
  const std::vector<UICharInfo>& characters() const { return characters_; }
  const std::vector<UILineInfo>& lines() const { return lines_; }
  // Per code point of the string: the index of its quad in verts (four vertices each), or -1 for
  // one drawn as nothing (markup, spaces, line breaks, truncated lines, empty glyphs).
  const std::vector<int>& characterQuads() const { return characterQuads_; }
  int vertexCount() const { return static_cast<int>(verts_.size()); }
  int characterCount() const { return static_cast<int>(characters_.size()); }
  // Characters on the lines that are shown (without the caret entry).
  int characterCountVisible() const { return visibleCharacters_; }
  int lineCount() const { return static_cast<int>(lines_.size()); }
  // The size best fit settled on (the settings' size without best fit).
  int fontSizeUsedForBestFit() const { return fontSizeUsed_; }
  // The box around the quads, pixels.
  Rect rectExtents() const { return extents_; }

 private:
  struct Line;
  struct Layout;
  bool DoLayout(const std::u32string& codes, const TextGenerationSettings& s, int fontSize,
                bool wrap, Layout& out);
  bool Build(const std::u32string& codes, const TextGenerationSettings& s, int fontSize);

  // The last preferred sizes asked for: layout asks the same several times a frame.
  struct Preferred {
    bool valid = false;
    std::string text;
    TextGenerationSettings settings;
    float value = 0;
  };
  Preferred preferredWidth_, preferredHeight_;

  bool valid_ = false;
  std::string text_;
  TextGenerationSettings settings_;
  uint64_t atlasGeneration_ = 0;

  std::vector<UIVertex> verts_;
  std::vector<UICharInfo> characters_;
  std::vector<int> characterQuads_;
  std::vector<UILineInfo> lines_;
  int visibleCharacters_ = 0;
  int fontSizeUsed_ = 0;
  Rect extents_;
};

// Names in templates, data files and log lines.
constexpr auto EnumNames(TextAnchor) {
  using enum TextAnchor;
  return base::EnumTable<TextAnchor>({{UpperLeft, "UpperLeft"},
                                      {UpperCenter, "UpperCenter"},
                                      {UpperRight, "UpperRight"},
                                      {MiddleLeft, "MiddleLeft"},
                                      {MiddleCenter, "MiddleCenter"},
                                      {MiddleRight, "MiddleRight"},
                                      {LowerLeft, "LowerLeft"},
                                      {LowerCenter, "LowerCenter"},
                                      {LowerRight, "LowerRight"}});
}

constexpr auto EnumNames(HorizontalWrapMode) {
  using enum HorizontalWrapMode;
  return base::EnumTable<HorizontalWrapMode>({{Wrap, "Wrap"}, {Overflow, "Overflow"}});
}

constexpr auto EnumNames(VerticalWrapMode) {
  using enum VerticalWrapMode;
  return base::EnumTable<VerticalWrapMode>({{Truncate, "Truncate"}, {Overflow, "Overflow"}});
}

}  // namespace engine
