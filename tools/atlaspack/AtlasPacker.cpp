// Sections: pictures, placement, writing.
#include "tools/atlaspack/AtlasPacker.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>

namespace atlaspack {
namespace {

// --- pictures --------------------------------------------------------------------------------

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// An RGBA picture, rows from the top.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
  // Points at the four bytes of one pixel, without a bounds check: in a picture 10 wide, (3, 2) is
  // byte (2 * 10 + 3) * 4 = 92. The cast makes the product size_t, so it does not overflow int.
  uint8_t* at(int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

bool LoadPicture(const std::string& file, Picture* out, std::string* error) {
  Surface loaded(IMG_Load(file.c_str()));
  // A failed load passes null on, so the one check below covers both loading and converting.
  // RGBA32 means the bytes lie in the order R, G, B, A on any platform, which Tint and the page
  // buffers rely on.
  Surface rgba(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0)
                      : nullptr);
  if (!rgba) {
    if (error) *error = file + ": not a readable picture (" + SDL_GetError() + ")";
    return false;
  }
  out->width = rgba->w;
  out->height = rgba->h;
  out->rgba.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
  for (int y = 0; y < rgba->h; ++y) {
    // Surface rows may be padded, so pitch can exceed width * 4; the picture has no padding, hence
    // the copy row by row.
    const auto* row =
        static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
    std::copy(row, row + static_cast<size_t>(rgba->w) * 4, out->at(0, y));
  }
  return true;
}

bool SavePicture(Picture& picture, const std::string& file, std::string* error) {
  // The surface borrows the picture's pixels and does not copy them, so the picture must outlive
  // it. Freeing the surface leaves the pixels alone.
  Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(picture.rgba.data(), picture.width,
                                                     picture.height, 32, picture.width * 4,
                                                     SDL_PIXELFORMAT_RGBA32));
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    if (error) *error = file + ": cannot be written (" + SDL_GetError() + ")";
    return false;
  }
  return true;
}

// Multiplies each colour by the tint and leaves alpha as it is. Adding 127 rounds to nearest: 100
// tinted by 130 is 13127 / 255 = 51, where plain division would give 50. A channel of 255 changes
// nothing.
void Tint(Picture& picture, uint32_t rgb) {
  const int channel[3] = {static_cast<int>(rgb >> 16 & 0xFF), static_cast<int>(rgb >> 8 & 0xFF),
                          static_cast<int>(rgb & 0xFF)};
  for (size_t i = 0; i < picture.rgba.size(); i += 4) {
    for (int c = 0; c < 3; ++c)
      picture.rgba[i + c] = static_cast<uint8_t>((picture.rgba[i + c] * channel[c] + 127) / 255);
  }
}

// Copies sprite onto page with its content at (x, y), and its edge pixels extruded around it.
void Blit(Picture& sprite, Picture& page, int x, int y, int extrude) {
  // Runs past the sprite on all sides and clamps back to the nearest edge pixel. With width 10 and
  // extrude 2, dx goes from -2 to 11: -2 to 0 read column 0, and 9 to 11 read column 9. The page
  // needs that margin around (x, y), which Place reserves.
  for (int dy = -extrude; dy < sprite.height + extrude; ++dy) {
    int sy = std::clamp(dy, 0, sprite.height - 1);
    for (int dx = -extrude; dx < sprite.width + extrude; ++dx) {
      int sx = std::clamp(dx, 0, sprite.width - 1);
      std::copy_n(sprite.at(sx, sy), 4, page.at(x + dx, y + dy));
    }
  }
}

}  // namespace

// --- placement -------------------------------------------------------------------------------

bool Place(const std::vector<std::pair<std::string, std::array<int, 2>>>& sizes,
           const PackOptions& options, std::vector<PackedSprite>* placed,
           std::vector<std::array<int, 2>>* pageSizes, std::string* error) {
  // A shelf is a row of sprites on one page: y is its top, height is fixed by the sprite that
  // opened it, and used is the next free column.
  struct Shelf {
    int page, y, height, used;
  };
  std::vector<size_t> order(sizes.size());
  for (size_t i = 0; i < order.size(); ++i)
    order[i] = i;
  // Tallest first, so a shelf is opened by its tallest sprite and later ones waste little height.
  // Width and then name break ties, which makes the layout independent of the input order as long
  // as names differ.
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    const auto& [na, sa] = sizes[a];
    const auto& [nb, sb] = sizes[b];
    if (sa[1] != sb[1]) return sa[1] > sb[1];
    if (sa[0] != sb[0]) return sa[0] > sb[0];
    return na < nb;
  });
  // Extrusion takes room on both sides of a sprite, padding on one: extrude 1 and padding 2 add 4
  // pixels.
  const int cellExtra = 2 * options.extrude + options.padding;
  std::vector<Shelf> shelves;
  std::vector<int> pageBottom;  // the next free row of each page
  placed->clear();
  pageSizes->clear();
  for (size_t i : order) {
    const auto& [name, size] = sizes[i];
    int w = size[0] + cellExtra, h = size[1] + cellExtra;
    // The last cell of a row or column needs no padding after it.
    if (size[0] + 2 * options.extrude > options.maxSize ||
        size[1] + 2 * options.extrude > options.maxSize) {
      if (error) {
        *error = "sprite \"" + name + "\" (" + std::to_string(size[0]) + " x " +
                 std::to_string(size[1]) + ") does not fit a page of " +
                 std::to_string(options.maxSize) + " x " + std::to_string(options.maxSize);
      }
      return false;
    }
    Shelf* shelf = nullptr;
    // All shelves are tried, oldest first, so small sprites can still fill gaps on earlier pages.
    for (Shelf& s : shelves) {
      // Padding is not counted at the page edge. With maxSize 64, extrude 1 and padding 2, a
      // sprite 29 wide has w = 33, and two fit exactly: 33 + 33 - 2 = 64.
      if (h <= s.height && s.used + w - options.padding <= options.maxSize) {
        shelf = &s;
        break;
      }
    }
    if (!shelf) {
      int page = pageBottom.empty() ? -1 : static_cast<int>(pageBottom.size()) - 1;
      // A new shelf goes on the last page or opens another. The size test above ensures that an
      // empty page has room for it.
      if (page < 0 || pageBottom[page] + h - options.padding > options.maxSize) {
        pageBottom.push_back(0);
        pageSizes->push_back({0, 0});
        page = static_cast<int>(pageBottom.size()) - 1;
      }
      shelves.push_back({page, pageBottom[page], h, 0});
      pageBottom[page] += h;
      // Taken after the push_back, which may move the shelves; the pointer is not kept beyond this
      // sprite.
      shelf = &shelves.back();
    }
    PackedSprite p;
    p.name = name;
    p.page = shelf->page;
    // The rectangle covers the sprite's own pixels; the extruded border lies outside it.
    p.rect = {shelf->used + options.extrude, shelf->y + options.extrude, size[0], size[1]};
    shelf->used += w;
    auto& pageSize = (*pageSizes)[shelf->page];
    // Pages grow only as far as their content, extrusion included and padding not. In the example
    // of two sprites 29 wide, the second starts at 34 and the page becomes 34 + 29 + 1 = 64 wide.
    pageSize[0] = std::max(pageSize[0], p.rect[0] + size[0] + options.extrude);
    pageSize[1] = std::max(pageSize[1], p.rect[1] + size[1] + options.extrude);
    placed->push_back(std::move(p));
  }
  return true;
}

// --- writing ---------------------------------------------------------------------------------

bool PackAtlas(const std::string& atlasName, const std::vector<SpriteSource>& sprites,
               const PackOptions& options, const std::string& outDir, std::string* error) {
  std::vector<Picture> pictures(sprites.size());
  std::vector<std::pair<std::string, std::array<int, 2>>> sizes;
  std::set<std::string> names;
  for (size_t i = 0; i < sprites.size(); ++i) {
    // Names must be unique because the placed sprites are matched to their pictures by name
    // further down.
    if (!names.insert(sprites[i].name).second) {
      if (error)
        *error = "atlas \"" + atlasName + "\" lists sprite \"" + sprites[i].name + "\" twice";
      return false;
    }
    if (!LoadPicture(sprites[i].file, &pictures[i], error)) return false;
    // A listed size is optional; when given, it must match the picture exactly, so a replaced file
    // cannot slip in unnoticed.
    if (sprites[i].size &&
        *sprites[i].size != std::array<int, 2>{pictures[i].width, pictures[i].height}) {
      if (error) {
        *error = sprites[i].file + ": is " + std::to_string(pictures[i].width) + " x " +
                 std::to_string(pictures[i].height) + ", but sprite \"" + sprites[i].name +
                 "\" is listed as " + std::to_string((*sprites[i].size)[0]) + " x " +
                 std::to_string((*sprites[i].size)[1]);
      }
      return false;
    }
    if (sprites[i].tint) Tint(pictures[i], *sprites[i].tint);
    sizes.push_back({sprites[i].name, {pictures[i].width, pictures[i].height}});
  }
  std::vector<PackedSprite> placed;
  std::vector<std::array<int, 2>> pageSizes;
  if (!Place(sizes, options, &placed, &pageSizes, error)) {
    if (error) *error = "atlas \"" + atlasName + "\": " + *error;
    return false;
  }
  std::vector<Picture> pages(pageSizes.size());
  for (size_t p = 0; p < pages.size(); ++p) {
    pages[p].width = std::max(1, pageSizes[p][0]);
    pages[p].height = std::max(1, pageSizes[p][1]);
    // Zero bytes are transparent pixels, so padding and unused corners stay clear.
    pages[p].rgba.assign(static_cast<size_t>(pages[p].width) * pages[p].height * 4, 0);
  }
  // Place returns sprites in packing order and the sort below changes it again, so neither matches
  // the order of pictures.
  std::map<std::string, size_t> index;
  for (size_t i = 0; i < sprites.size(); ++i)
    index[sprites[i].name] = i;
  nlohmann::ordered_json doc;
  // The first page has the plain atlas name and later ones a number: "icons.png", "icons_1.png".
  // The save loop below takes its file names from this list.
  doc["pages"] = nlohmann::ordered_json::array();
  for (size_t p = 0; p < pages.size(); ++p)
    doc["pages"].push_back(p == 0 ? atlasName + ".png"
                                  : atlasName + "_" + std::to_string(p) + ".png");
  doc["sprites"] = nlohmann::ordered_json::array();
  // Sprites in name order, so the file reads (and diffs) well.
  std::sort(placed.begin(), placed.end(),
            [](const PackedSprite& a, const PackedSprite& b) { return a.name < b.name; });
  for (const PackedSprite& p : placed) {
    size_t i = index[p.name];
    Blit(pictures[i], pages[p.page], p.rect[0], p.rect[1], options.extrude);
    const SpriteSource& s = sprites[i];
    nlohmann::ordered_json entry;
    entry["name"] = p.name;
    // Defaults are left out: a sprite without "page" is on page 0, and one without "border" has a
    // border of four zeros.
    if (p.page != 0) entry["page"] = p.page;
    entry["rect"] = p.rect;
    entry["pivot"] = s.pivot;
    if (s.border != std::array<float, 4>{}) entry["border"] = s.border;
    doc["sprites"].push_back(std::move(entry));
  }
  std::error_code ec;
  // The error code is not examined here; if the folder cannot be made, saving the first page fails
  // and reports it.
  std::filesystem::create_directories(outDir, ec);
  // Pages go first, so a page that cannot be saved ends the call before the description that
  // refers to it is written.
  for (size_t p = 0; p < pages.size(); ++p) {
    std::string file =
        (std::filesystem::path(outDir) / doc["pages"][p].get<std::string>()).string();
    if (!SavePicture(pages[p], file, error)) return false;
  }
  std::string file = (std::filesystem::path(outDir) / (atlasName + ".atlas.json")).string();
  std::ofstream out(file, std::ios::binary);
  out << doc.dump(1) << "\n";
  if (!out) {
    if (error) *error = file + ": cannot be written";
    return false;
  }
  return true;
}

// Accepts exactly "#" and six hex digits in either case, and gives the 0xRRGGBB layout that Tint
// takes apart. Short forms and alpha are refused.
std::optional<uint32_t> ParseColour(const std::string& text) {
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  uint32_t value = 0;
  for (size_t i = 1; i < 7; ++i) {
    char c = text[i];
    int digit = c >= '0' && c <= '9'   ? c - '0'
                : c >= 'a' && c <= 'f' ? c - 'a' + 10
                : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                       : -1;
    if (digit < 0) return std::nullopt;
    // Each digit shifts the value up by four bits: "1A" gives 1, then 1 * 16 + 10 = 26. Six digits
    // reach at most 0xFFFFFF, so nothing overflows.
    value = value * 16 + static_cast<uint32_t>(digit);
  }
  return value;
}

}  // namespace atlaspack
