#pragma once
// What the two emoji texts share: finding tags in a text, and turning a laid-out glyph quad into
// an emoji cell.
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/UIVertex.h"
#include "presentation/widgets/EmojiTable.h"

namespace TesselFramework::emoji {

struct TagMatch {
  size_t byte = 0;    // where it starts in the text (UTF-8 bytes)
  size_t length = 0;  // bytes, brackets included (all ASCII, so code points too)
  int codePoint = 0;  // where it starts, counted in code points
};

// Every "[...]" whose inside is one or more characters accepted by inner, in order.
std::vector<TagMatch> FindTags(std::string_view text, bool (*inner)(char));
bool IsDigit(char c);
bool IsLetterOrDigit(char c);
// Code points in the first `bytes` bytes of text.
int CodePointsBefore(std::string_view text, size_t bytes);

// Makes the quad (bottom-left, bottom-right, top-right, top-left) show the cell: the second
// texture coordinates take the cell's inset corners and the colours turn white, keeping their
// alpha, so the picture shows in its own colours.
void ApplyCell(engine::UIVertex quad[4], const EmojiCell& cell);

}  // namespace TesselFramework::emoji
