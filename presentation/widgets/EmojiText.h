#pragma once
// EmojiText: a framework text that shows small pictures for tags like "[smile]" (letters and
// digits in square brackets). The tag itself is laid out; the quad of its first character becomes
// a square emoji cell as high as that glyph (left edge, top and bottom kept), the quads of its
// other characters are dropped, and the glyphs after it on the same line move left to close the
// gap. A tag broken over two lines also shifts the next line by the room its second part took.
//
// The cell rides in the second texture coordinate (inset by 1/64 of the cell) and is drawn from
// the material's emoji sheet; a text that keeps the default material is given the shared emoji
// one. Emoji corners are white with the text's alpha.
//
// Tags not in the table show as written; with rich text off no pictures are drawn; when the
// text's anchor point does not sit on a whole pixel the plain glyphs are drawn. Sizes (preferred
// width and height) are those of the plain text.
//
// The table is the file "/Emoji/emoji.txt" under the packaged content (streaming assets), read on
// the first mesh build of any instance and kept for the rest of the run (EmojiTable.h).
#include <string_view>

#include "engine/ui/Text.h"
#include "presentation/widgets/EmojiTable.h"

namespace TesselFramework {

class EmojiText : public engine::Cloneable<EmojiText, engine::Text> {
 public:
  static constexpr std::string_view kComponentName = "EmojiText";
  static constexpr bool EMOJI_LARGE = true;  // kept from the original design; without effect
  static constexpr const char* kTableFile = "/Emoji/emoji.txt";

  // The shared table (loaded on first use).
  static const EmojiCells& EmojiIndex();

 protected:
  void Awake() override;
  void OnPopulateMesh(engine::VertexHelper& vh) override;
};

}  // namespace TesselFramework
