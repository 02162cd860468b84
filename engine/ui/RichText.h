#pragma once
// Rich text: the markup that texts understand when richText is on.
//
//   <b>bold</b>  <i>italic</i>  <size=30>larger</size>  <material=1>kept, no effect</material>
//   <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name> ... </color>  (names: aqua, black, blue,
//   brown, cyan, darkblue, fuchsia, green, grey, lightblue, lime, magenta, maroon, navy, olive,
//   orange, purple, red, silver, teal, white, yellow; values may be quoted)
//
// A tag is markup only when it is complete and its opening and closing halves match; anything
// else shows as written. Tags nest.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"

namespace engine {

struct RichTextChar {
  char32_t code = 0;
  bool markup = false;  // part of a tag: laid out with no width and drawn as nothing
  bool hasColor = false;
  Color32 color;
  bool bold = false;
  bool italic = false;
  int size = 0;  // 0: the text's own size
};

class RichText {
 public:
  // One entry per code point of text. With richText false nothing is markup.
  static std::vector<RichTextChar> Parse(std::u32string_view text, bool richText);
  // A colour name or "#RRGGBB" / "#RRGGBBAA" (also "#RGB" and "#RGBA"); false when not one.
  static bool ParseColor(std::string_view value, Color32& out);
};

}  // namespace engine
