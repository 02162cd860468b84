#pragma once
// CustomEmojiText: a text of the game that shows small pictures for tags like "[12]". Before
// layout every tag (a number in square brackets) becomes the placeholder emojiTag ("XX"), so the
// line keeps room for the picture; the quad of the placeholder's first glyph then turns into a
// square cell of the emoji sheet, and its other glyphs are dropped.
//
//   "Win [3] coins"  lays out as  "Win XX coins", with the coin picture over the "XX".
//
// The picture is an e x e square, e = 2 x 0.7 x the glyph's width, starting 0.3 e right of the
// glyph's left edge, centred on the glyph's height and moved up by offsetY. Its sheet cell rides
// in the second texture coordinate (inset by 1/64 of the cell), which the text's material draws
// from its emoji sheet; a text that keeps the default material is given the shared emoji one.
// Emoji corners are white (with the text's alpha), so a picture keeps its own colours.
//
// Tags not in the table show as the placeholder. With rich text off the placeholders show but no
// pictures are drawn; a text whose first glyph does not sit on a whole pixel draws plain glyphs
// (the rounding shift would tear the square from its place).
//
// The table is the built-in text resource "emoji" (EmojiTable.h), read on the first mesh build of
// any instance and kept for the rest of the run.
#include <string>
#include <string_view>

#include "engine/ui/Text.h"
#include "presentation/widgets/EmojiTable.h"

namespace TesselFramework {

class CustomEmojiText : public engine::Cloneable<CustomEmojiText, engine::Text> {
 public:
  static constexpr std::string_view kComponentName = "CustomEmojiText";
  static constexpr float ICON_SCALE_OF_DOUBLE_SYMBOLE = 0.7f;
  static constexpr const char* kTableResource = "emoji";

  // The text with every tag replaced by emojiTag.
  std::string emojiText() const;

  float preferredWidth() const override;
  float preferredHeight() const override;

  // The shared table (loaded on first use).
  static const EmojiCells& emojiIndex();

  // Template fields.
  float offsetY = 0;
  std::string emojiTag = "XX";

 protected:
  void Awake() override;
  void OnPopulateMesh(engine::VertexHelper& vh) override;

 private:
  mutable engine::TextGenerator m_LayoutGenerator;
};

}  // namespace TesselFramework
