#pragma once
// Text: a label laid out by the text generator and drawn from the glyph atlas.
//
// Font, size and style pick the face; alignment places the lines in the rectangle; the wrap
// modes decide what happens to text that does not fit (wrap or run on horizontally; truncate
// or run on vertically); best fit picks the largest size between resizeTextMinSize and
// resizeTextMaxSize that fits. Rich text markup (see RichText.h) is on by default.
//
// Glyphs are generated at fontSize times the canvas's scale factor (pixelsPerUnit()), so they
// are sharp on screen; the generator's records are in that pixel space (divide by
// pixelsPerUnit() for local units).
//
// As a layout element it reports the width of its longest line (preferred width) and the
// height of its lines wrapped at its current width (preferred height).
#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElementInterfaces.h"
#include "engine/ui/TextGenerator.h"

namespace engine {

class Font;

class Text : public Cloneable<Text, Graphic>, public ILayoutElement {
 public:
  static constexpr std::string_view kComponentName = "Text";

  Text() = default;
  Text(const Text& other);

  // Used by texts without a font of their own.
  static void set_defaultFont(std::shared_ptr<Font> font);
  static const std::shared_ptr<Font>& defaultFont();

  const std::string& text() const { return text_; }
  void set_text(std::string value);
  // Its own font, else the default one.
  const std::shared_ptr<Font>& font() const;
  void set_font(std::shared_ptr<Font> value);
  int fontSize() const { return fontSize_; }
  void set_fontSize(int value);
  FontStyle fontStyle() const { return fontStyle_; }
  void set_fontStyle(FontStyle value);
  float lineSpacing() const { return lineSpacing_; }
  void set_lineSpacing(float value);
  bool supportRichText() const { return richText_; }
  void set_supportRichText(bool value);
  TextAnchor alignment() const { return alignment_; }
  void set_alignment(TextAnchor value);
  bool alignByGeometry() const { return alignByGeometry_; }
  void set_alignByGeometry(bool value);
  HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
  void set_horizontalOverflow(HorizontalWrapMode value);
  VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
  void set_verticalOverflow(VerticalWrapMode value);
  bool resizeTextForBestFit() const { return bestFit_; }
  void set_resizeTextForBestFit(bool value);
  int resizeTextMinSize() const { return minSize_; }
  void set_resizeTextMinSize(int value);
  int resizeTextMaxSize() const { return maxSize_; }
  void set_resizeTextMaxSize(int value);

  // The canvas's scale factor (1 without a canvas).
  float pixelsPerUnit() const;
  // Draws the characters (UTF-8; repeats and spaces cost nothing) into the glyph atlas in the
  // face this text draws with: its font and style at its size times pixelsPerUnit() (with best
  // fit, the size it last settled on, else its largest). Loading code calls it for what a
  // screen will show later, so that the first showing rasterises nothing.
  void PrepareGlyphs(std::string_view characters) const;
  TextGenerationSettings GetGenerationSettings(Vector2 extents) const;
  // The pivot (0..1) that an anchor puts text at.
  static Vector2 GetTextAnchorPivot(TextAnchor anchor);
  // The generator of the drawn mesh (its records match what is on screen) and one for sizes.
  TextGenerator& cachedTextGenerator() { return generator_; }
  TextGenerator& cachedTextGeneratorForLayout() { return layoutGenerator_; }

  std::shared_ptr<Texture> mainTexture() const override;
  bool textureIsAlphaMask() const override { return true; }

  // --- ILayoutElement
  float minWidth() const override { return 0; }
  float preferredWidth() const override;
  float flexibleWidth() const override { return -1; }
  float minHeight() const override { return 0; }
  float preferredHeight() const override;
  float flexibleHeight() const override { return -1; }
  int layoutPriority() const override { return 0; }

 protected:
  void OnPopulateMesh(VertexHelper& vh) override;
  void CheckDirty() override;
  // A mesh step of a derived text calls this after laying out: glyphs that its layout added to
  // the atlas then do not ask for yet another rebuild.
  void AcceptAtlasGeneration() { atlasGeneration_ = GlyphAtlas::Instance().generation(); }

 private:
  void Changed();

  std::string text_;
  std::shared_ptr<Font> font_;
  int fontSize_ = 14;
  FontStyle fontStyle_ = FontStyle::Normal;
  float lineSpacing_ = 1;
  bool richText_ = true;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  bool alignByGeometry_ = false;
  HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
  bool bestFit_ = false;
  int minSize_ = 10;
  int maxSize_ = 40;

  TextGenerator generator_;
  mutable TextGenerator layoutGenerator_;
  uint64_t atlasGeneration_ = 0;
};

}  // namespace engine
