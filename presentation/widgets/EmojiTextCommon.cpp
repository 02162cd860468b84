/*
 * Finds bracketed tags in UTF-8 text and turns glyph quads into picture cells. FindTags makes one
 * pass over the bytes and gets each tag's code point place from CodePointsBefore; ApplyCell works
 * on its quad alone, and no state is kept between calls.
 */
#include "presentation/widgets/EmojiTextCommon.h"

namespace TesselFramework::emoji {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsLetterOrDigit(char c) {
  return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::vector<TagMatch> FindTags(std::string_view text, bool (*inner)(char)) {
  std::vector<TagMatch> tags;
  int codePoints = 0;
  size_t counted = 0;
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] != '[') {
      ++i;
      continue;
    }
    size_t j = i + 1;
    while (j < text.size() && inner(text[j]))
      ++j;
    if (j > i + 1 && j < text.size() && text[j] == ']') {
      // Only the stretch since the previous tag is counted and added on. In "é[1]" the tag starts
      // at byte 2 but at code point 1.
      codePoints += CodePointsBefore(text.substr(counted), i - counted);
      counted = i;
      tags.push_back({i, j + 1 - i, codePoints});
      i = j + 1;
    } else {
      // A "[" inside may start the real tag ("[[3]").
      i = j > i + 1 ? j : i + 1;
    }
  }
  return tags;
}

int CodePointsBefore(std::string_view text, size_t bytes) {
  int count = 0;
  // Bytes of the form 10xxxxxx continue a character, so skipping them counts each one once.
  for (size_t i = 0; i < bytes && i < text.size(); ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++count;
  return count;
}

void ApplyCell(engine::UIVertex quad[4], const EmojiCell& cell) {
  const EmojiTable::Corners c = EmojiTable::CellCorners(cell);
  quad[0].uv1 = {c.x0, c.y0, 0, 0};
  quad[1].uv1 = {c.x1, c.y0, 0, 0};
  quad[2].uv1 = {c.x1, c.y1, 0, 0};
  quad[3].uv1 = {c.x0, c.y1, 0, 0};
  for (int k = 0; k < 4; ++k) {
    quad[k].color.r = quad[k].color.g = quad[k].color.b = 255;
  }
}

}  // namespace TesselFramework::emoji
