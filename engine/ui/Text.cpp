/*
 * Keeps a label's settings, has a TextGenerator lay them out, and turns the resulting pixel-space
 * quads into a mesh in local units. A setter stores a changed value and marks vertices and layout
 * dirty; the layout itself waits until a mesh or a preferred size is asked for. Both paths pack
 * the fields with GetGenerationSettings and then use separate generators. Glyphs may move within
 * the shared atlas, so CheckDirty compares its generation with the one last drawn from and asks
 * for new vertices when they differ.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "base/Utf16.h"
#include "engine/RectTransform.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {
// A function-local static is built at first use, so the default font can be set or read while
// other globals are still being constructed.
std::shared_ptr<Font>& DefaultFont() {
  static std::shared_ptr<Font> font;
  return font;
}
}  // namespace

// The generators and atlasGeneration_ are left at their defaults, so a copy does its own layout
// for its first mesh. The font is shared with the original.
Text::Text(const Text& other)
    : Cloneable<Text, Graphic>(other),
      ILayoutElement(other),
      text_(other.text_),
      font_(other.font_),
      fontSize_(other.fontSize_),
      fontStyle_(other.fontStyle_),
      lineSpacing_(other.lineSpacing_),
      richText_(other.richText_),
      alignment_(other.alignment_),
      alignByGeometry_(other.alignByGeometry_),
      horizontalOverflow_(other.horizontalOverflow_),
      verticalOverflow_(other.verticalOverflow_),
      bestFit_(other.bestFit_),
      minSize_(other.minSize_),
      maxSize_(other.maxSize_) {}

void Text::set_defaultFont(std::shared_ptr<Font> font) {
  DefaultFont() = std::move(font);
}

const std::shared_ptr<Font>& Text::defaultFont() {
  return DefaultFont();
}

void Text::Changed() {
  SetVerticesDirty();
  SetLayoutDirty();
}

void Text::set_text(std::string value) {
  if (value == text_) return;
  text_ = std::move(value);
  Changed();
}

const std::shared_ptr<Font>& Text::font() const {
  // Both operands are lvalues, so the conditional yields a reference to one of them and not to a
  // temporary.
  return font_ ? font_ : DefaultFont();
}

void Text::set_font(std::shared_ptr<Font> value) {
  if (value == font_) return;
  font_ = std::move(value);
  Changed();
}

void Text::set_fontSize(int value) {
  if (value == fontSize_) return;
  fontSize_ = value;
  Changed();
}

void Text::set_fontStyle(FontStyle value) {
  if (value == fontStyle_) return;
  fontStyle_ = value;
  Changed();
}

void Text::set_lineSpacing(float value) {
  if (value == lineSpacing_) return;
  lineSpacing_ = value;
  Changed();
}

void Text::set_supportRichText(bool value) {
  if (value == richText_) return;
  richText_ = value;
  Changed();
}

void Text::set_alignment(TextAnchor value) {
  if (value == alignment_) return;
  alignment_ = value;
  Changed();
}

void Text::set_alignByGeometry(bool value) {
  if (value == alignByGeometry_) return;
  alignByGeometry_ = value;
  Changed();
}

void Text::set_horizontalOverflow(HorizontalWrapMode value) {
  if (value == horizontalOverflow_) return;
  horizontalOverflow_ = value;
  Changed();
}

void Text::set_verticalOverflow(VerticalWrapMode value) {
  if (value == verticalOverflow_) return;
  verticalOverflow_ = value;
  Changed();
}

void Text::set_resizeTextForBestFit(bool value) {
  if (value == bestFit_) return;
  bestFit_ = value;
  Changed();
}

void Text::set_resizeTextMinSize(int value) {
  if (value == minSize_) return;
  minSize_ = value;
  Changed();
}

void Text::set_resizeTextMaxSize(int value) {
  if (value == maxSize_) return;
  maxSize_ = value;
  Changed();
}

float Text::pixelsPerUnit() const {
  Canvas* c = gameObject() ? canvas() : nullptr;
  if (!c) return 1;
  // Callers divide by this, so a scale of zero or less must become 1.
  return c->scaleFactor() > 0 ? c->scaleFactor() : 1;
}

void Text::PrepareGlyphs(std::string_view characters) const {
  const std::shared_ptr<Font>& face = font();
  if (!face || characters.empty()) return;
  int size = fontSize_;
  if (bestFit_) {
    // Still 0 before the first layout, hence the fallback to maxSize_.
    const int used = generator_.fontSizeUsedForBestFit();
    size = used > 0 ? used : maxSize_;
  }
  // The rounding must match DoLayout's, or the glyphs would be prepared at a size that drawing
  // does not use: size 14 at scale 1.5 gives 21.
  const int pixels = std::max(1, static_cast<int>(std::lround(size * pixelsPerUnit())));
  GlyphAtlas& atlas = GlyphAtlas::Instance();
  const FontFace* sized = atlas.Face(face, pixels, fontStyle_);
  if (!sized) return;
  for (char32_t c : base::ToUtf32(characters)) {
    atlas.Advance(*sized, c);
    atlas.Glyph(*sized, c);
  }
}

Vector2 Text::GetTextAnchorPivot(TextAnchor anchor) {
  int a = static_cast<int>(anchor);
  int column = a % 3, row = a / 3;
  // LowerCenter is 7, so column 1 and row 2, which gives {0.5, 0}.
  return {column * 0.5f, 1 - row * 0.5f};
}

TextGenerationSettings Text::GetGenerationSettings(Vector2 extents) const {
  TextGenerationSettings s;
  s.font = font();
  s.color = color_;
  s.fontSize = fontSize_;
  s.lineSpacing = lineSpacing_;
  s.richText = richText_;
  s.scaleFactor = pixelsPerUnit();
  s.fontStyle = fontStyle_;
  s.textAnchor = alignment_;
  s.alignByGeometry = alignByGeometry_;
  s.resizeTextForBestFit = bestFit_;
  s.resizeTextMinSize = minSize_;
  s.resizeTextMaxSize = maxSize_;
  s.verticalOverflow = verticalOverflow_;
  s.horizontalOverflow = horizontalOverflow_;
  s.generationExtents = extents;
  if (RectTransform* rt = rectTransform()) s.pivot = rt->pivot();
  return s;
}

std::shared_ptr<Texture> Text::mainTexture() const {
  return GlyphAtlas::Instance().texture();
}

void Text::CheckDirty() {
  uint64_t generation = GlyphAtlas::Instance().generation();
  if (generation != atlasGeneration_) {
    // Stored first, so one atlas change asks for one rebuild. Layout is not marked, because sizes
    // do not depend on where glyphs sit in the atlas.
    atlasGeneration_ = generation;
    SetVerticesDirty();
  }
}

void Text::OnPopulateMesh(VertexHelper& vh) {
  vh.Clear();
  if (!font()) return;
  Rect r = GetPixelAdjustedRect();
  TextGenerationSettings settings = GetGenerationSettings(r.size());
  // The generator places text around the pivot; a pixel-adjusted rectangle may sit elsewhere.
  generator_.Populate(text_, settings);
  atlasGeneration_ = GlyphAtlas::Instance().generation();
  const std::vector<UIVertex>& verts = generator_.verts();
  if (verts.empty()) return;
  float unitsPerPixel = 1 / pixelsPerUnit();
  Vector2 first = verts[0].position.xy() * unitsPerPixel;
  // The first corner's adjustment is applied to the whole text, so the spacing between glyphs is
  // kept.
  Vector2 offset = PixelAdjustPoint(first) - first;
  bool shift = offset.x * offset.x + offset.y * offset.y >= 1e-10f;
  UIVertex quad[4];
  for (size_t i = 0; i + 3 < verts.size(); i += 4) {
    for (int k = 0; k < 4; ++k) {
      quad[k] = verts[i + static_cast<size_t>(k)];
      quad[k].position = quad[k].position * unitsPerPixel;
      if (shift) {
        quad[k].position.x += offset.x;
        quad[k].position.y += offset.y;
      }
    }
    vh.AddUIVertexQuad(quad);
  }
}

float Text::preferredWidth() const {
  // Width is measured without wrapping, so the extents do not matter; a constant keeps the
  // generator's cached answer usable when the rectangle is resized.
  TextGenerationSettings s = GetGenerationSettings({0, 0});
  return layoutGenerator_.GetPreferredWidth(text_, s) / pixelsPerUnit();
}

float Text::preferredHeight() const {
  // Lines wrap at the current width, so that must be settled before the height is asked for. The
  // zero height does not clip, since DoLayout reads just the x extent.
  TextGenerationSettings s = GetGenerationSettings({GetPixelAdjustedRect().width, 0});
  return layoutGenerator_.GetPreferredHeight(text_, s) / pixelsPerUnit();
}

}  // namespace engine
