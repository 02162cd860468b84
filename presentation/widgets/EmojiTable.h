#pragma once
// EmojiTable: the emoji tables of the texts, and the material that draws their cells.
//
// A table is text, one emoji a line, columns separated by tabs, the first line a header that is
// skipped, empty lines ignored: column 1 is the tag exactly as texts write it, brackets included
// ("[3]", "[smile]"); columns 3, 4 and 5 are the cell's lower-left corner x and y and its side, in
// sheet texture units (0..1, y up). Columns 0 and 2 are not read. tools/emoji/make_sheets.sh
// writes both tables and the sheet.
//
// A line with too few columns or a number that does not read is skipped, and a tag listed twice
// keeps its first cell; each such fault is logged as "<source>: line <n>: <problem>".
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {
class Material;
}

namespace TesselFramework {

struct EmojiCell {
  float x = 0;  // lower-left corner, sheet texture units
  float y = 0;
  float size = 0;  // the cell's side, sheet texture units
};

using EmojiCells = std::unordered_map<std::string, EmojiCell>;

class EmojiTable {
 public:
  static EmojiCells Parse(std::string_view text, std::string_view source);
  // The second texture coordinates of a cell's corners, inset by 1/64 of the cell on each side
  // so that neighbouring cells never bleed in: bottom-left, bottom-right, top-right, top-left.
  struct Corners {
    float x0, y0, x1, y1;
  };
  static Corners CellCorners(const EmojiCell& cell);
  // A text material whose second texture is the emoji sheet (built-in "Emoji/emoji_sheet"),
  // made on first use and shared; null (logged) without the sheet.
  static const std::shared_ptr<engine::Material>& SharedMaterial();
};

}  // namespace TesselFramework
