/*
 * Turns emoji tables into a map from tag to sheet cell, and supplies the material and corner
 * coordinates that draw a cell. Parse walks the lines and leaves columns to SplitTabs and numbers
 * to ReadFloat; a bad line is logged and costs only itself. SharedMaterial does not depend on any
 * table.
 */
#include "presentation/widgets/EmojiTable.h"

#include <charconv>
#include <vector>

#include "base/DebugLog.h"
#include "engine/Texture.h"
#include "engine/ui/AssetSource.h"
#include "engine/ui/Material.h"
#include "presentation/resources/BuiltinResources.h"

namespace TesselFramework {

namespace {

// Empty columns are kept so that later ones do not change number: "a", tab, tab, "b" gives three.
// The views point into the caller's text and live no longer than it.
std::vector<std::string_view> SplitTabs(std::string_view line) {
  std::vector<std::string_view> columns;
  size_t start = 0;
  while (true) {
    size_t tab = line.find('\t', start);
    columns.push_back(line.substr(start, tab == std::string_view::npos ? tab : tab - start));
    if (tab == std::string_view::npos) return columns;
    start = tab + 1;
  }
}

bool ReadFloat(std::string_view text, float& out) {
  while (!text.empty() && (text.front() == ' '))
    text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' '))
    text.remove_suffix(1);
  if (text.empty()) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  // from_chars stops at the first character it cannot use, so the end is checked too: "0.5x" is
  // refused instead of read as 0.5.
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

EmojiCells EmojiTable::Parse(std::string_view text, std::string_view source) {
  EmojiCells cells;
  auto fault = [source](int line, const std::string& problem) {
    base::DebugLogError(std::string(source) + ": line " + std::to_string(line) + ": " + problem);
  };
  int number = 0;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    std::string_view line =
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    // Going one past the size ends the loop after the last line, since start equal to the size
    // still counts as a final empty line.
    start = end == std::string_view::npos ? text.size() + 1 : end + 1;
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (number == 1 || line.empty()) continue;  // the header, and blank lines
    std::vector<std::string_view> columns = SplitTabs(line);
    if (columns.size() < 6) {
      fault(number, "expected 6 columns, found " + std::to_string(columns.size()));
      continue;
    }
    EmojiCell cell;
    if (!ReadFloat(columns[3], cell.x) || !ReadFloat(columns[4], cell.y) ||
        !ReadFloat(columns[5], cell.size)) {
      fault(number, "x, y and size must be numbers");
      continue;
    }
    const std::string tag(columns[1]);
    if (!cells.emplace(tag, cell).second) fault(number, "tag " + tag + " is listed twice");
  }
  return cells;
}

EmojiTable::Corners EmojiTable::CellCorners(const EmojiCell& cell) {
  // A cell at x = 0.25 with size 0.125 has a margin of 0.125 / 64, about 0.00195, so its corners
  // run from about 0.25195 to 0.37305.
  const float m = cell.size / 32 * 0.5f;
  return {cell.x + m, cell.y + m, cell.x + cell.size - m, cell.y + cell.size - m};
}

const std::shared_ptr<engine::Material>& EmojiTable::SharedMaterial() {
  // Never destroyed: textures must not outlive the render devices at exit.
  static const auto* material = new std::shared_ptr<engine::Material>([] {
    std::string error;
    auto sheet = BuiltinResources::Load("Emoji/emoji_sheet", engine::AssetSource::current(), &error)
                     .As<engine::Texture>();
    if (!sheet) {
      base::DebugLogError("EmojiTable: no emoji sheet Emoji/emoji_sheet: " + error);
      // The null is stored like a real material, so a missing sheet is logged once and not looked
      // for again.
      return std::shared_ptr<engine::Material>();
    }
    auto made = std::make_shared<engine::Material>();
    made->SetTexture("_EmojiTex", sheet);
    return made;
  }());
  return *material;
}

}  // namespace TesselFramework
