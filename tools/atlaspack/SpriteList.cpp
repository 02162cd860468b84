/*
 * Turns the sprite list into SpriteSource records grouped by atlas name. The first line that is
 * neither empty nor a comment fills a map from column name to cell index, and later rows find
 * their cells through it, so columns may stand in any order and extra ones are ignored. The number
 * helpers signal bad text by their return value, which ReadSpriteList turns into an error with
 * file and line. Reading stops at the first bad row, and the rows before it stay in the caller's
 * map.
 */
#include "tools/atlaspack/SpriteList.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace atlaspack {
namespace {

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  std::string part;
  while (std::getline(in, part, separator))
    parts.push_back(part);
  // getline yields nothing after a final separator, so the empty last part is added here: "1,2,"
  // gives three parts. Empty text gives none.
  if (!text.empty() && text.back() == separator) parts.emplace_back();
  return parts;
}

// The whole of text as a number.
std::optional<double> Number(const std::string& text) {
  try {
    size_t used = 0;
    double v = std::stod(text, &used);
    // stod stops at the first character it cannot use: for "12px" used is 2 of 4, so the text is
    // refused. It also accepts "inf" and "nan", hence the finite test.
    if (used != text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// N numbers separated by commas.
template <size_t N>
bool Numbers(const std::string& text, std::array<float, N>* out) {
  std::vector<std::string> parts = Split(text, ',');
  if (parts.size() != N) return false;
  for (size_t i = 0; i < N; ++i) {
    std::optional<double> v = Number(parts[i]);
    if (!v) return false;
    (*out)[i] = static_cast<float>(*v);
  }
  return true;
}

}  // namespace

bool ReadSpriteList(const std::string& listFile, const std::string& artDir,
                    std::map<std::string, std::vector<SpriteSource>>* atlases, std::string* error) {
  std::ifstream in(listFile);
  if (!in) {
    if (error) *error = listFile + ": cannot be read";
    return false;
  }
  std::map<std::string, size_t> column;
  const char* required[] = {"name", "atlas", "file", "width", "height", "border", "pivot", "tint"};
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> cells = Split(line, '\t');
    auto fail = [&](const std::string& what) {
      if (error) *error = listFile + ":" + std::to_string(number) + ": " + what;
      return false;
    };
    if (column.empty()) {
      for (size_t i = 0; i < cells.size(); ++i)
        column[cells[i]] = i;
      for (const char* name : required) {
        if (!column.count(name)) return fail(std::string("no column \"") + name + "\"");
      }
      continue;
    }
    // A short row reads as empty in its missing cells. The lookup adds no entry to column, because
    // the names asked for below are all in required.
    auto cell = [&](const char* name) -> std::string {
      size_t i = column[name];
      return i < cells.size() ? cells[i] : std::string();
    };
    std::string atlas = cell("atlas");
    // Loose pictures leave before the checks below, so their other cells are not validated.
    if (atlas == "-") continue;
    SpriteSource s;
    s.name = cell("name");
    if (s.name.empty() || atlas.empty()) return fail("a row needs a name and an atlas");
    std::string file = cell("file");
    // An absolute path would replace artDir in the join below. ".." is refused anywhere, even in
    // "a..b.png".
    if (file.empty() || file.find("..") != std::string::npos || file[0] == '/') {
      return fail("sprite \"" + s.name + "\": the file must lie inside the art folder");
    }
    s.file = (std::filesystem::path(artDir) / file).string();
    std::optional<double> width = Number(cell("width")), height = Number(cell("height"));
    // The upper limit keeps the casts to int in range.
    if (!width || !height || *width < 1 || *height < 1 || *width > 1e6 || *height > 1e6) {
      return fail("sprite \"" + s.name + "\": width and height must be positive numbers");
    }
    s.size = std::array<int, 2>{static_cast<int>(*width), static_cast<int>(*height)};
    if (cell("border") != "-" && !Numbers(cell("border"), &s.border)) {
      return fail("sprite \"" + s.name + "\": border must be left,bottom,right,top or -");
    }
    if (!Numbers(cell("pivot"), &s.pivot)) {
      return fail("sprite \"" + s.name + "\": pivot must be x,y");
    }
    if (cell("tint") != "-") {
      s.tint = ParseColour(cell("tint"));
      if (!s.tint) return fail("sprite \"" + s.name + "\": tint must be #RRGGBB or -");
    }
    (*atlases)[atlas].push_back(std::move(s));
  }
  if (column.empty()) {
    if (error) *error = listFile + ": has no column line";
    return false;
  }
  return true;
}

}  // namespace atlaspack
