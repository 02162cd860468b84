#pragma once
// The atlas packer: pictures into atlas pages of at most maxSize x maxSize, each sprite with
// padding around it and its edge pixels extruded outwards (so that filtering at a sprite's edge
// never reads its neighbour), written as "<atlas>.atlas.json" with its pages "<atlas>.png",
// "<atlas>_1.png" ... in the form engine/ui/SpriteAtlas.h reads: each sprite's rectangle, page,
// pivot and 9-slice border.
//
// Sprites are placed tallest first on shelves, the first shelf with room taking each; the output
// depends only on the input (names break ties), so a build writes the same files every time.
// A tint multiplies a picture's colour channels (a grey master becomes a tile colour).
//
// Failures (a missing or unreadable picture, a sprite larger than a page, a name used twice in
// one atlas, an unwritable output) return false with *error naming the file or sprite.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace atlaspack {

struct SpriteSource {
  std::string name;
  std::string file;                        // the picture
  std::array<float, 4> border{};           // left, bottom, right, top (pixels)
  std::array<float, 2> pivot{0.5f, 0.5f};  // from the bottom left, 0..1
  std::optional<uint32_t> tint;            // 0xRRGGBB
  std::optional<std::array<int, 2>> size;  // width and height the picture must have, when known
};

struct PackOptions {
  int maxSize = 2048;  // of a page, both ways
  int padding = 2;     // transparent pixels between neighbours' extruded edges
  int extrude = 1;     // copies of the edge pixels around each sprite
};

// Where a sprite landed: rect is x, y, width, height from the page's top-left corner.
struct PackedSprite {
  std::string name;
  int page = 0;
  std::array<int, 4> rect{};
};

// Places sprites of these sizes (width, height) on pages; false with *error when one is too
// large. pageSizes receives each page's width and height (cropped to what it uses).
bool Place(const std::vector<std::pair<std::string, std::array<int, 2>>>& sizes,
           const PackOptions& options, std::vector<PackedSprite>* placed,
           std::vector<std::array<int, 2>>* pageSizes, std::string* error);

// Packs one atlas into outDir.
bool PackAtlas(const std::string& atlasName, const std::vector<SpriteSource>& sprites,
               const PackOptions& options, const std::string& outDir, std::string* error);

// "#RRGGBB" as 0xRRGGBB.
std::optional<uint32_t> ParseColour(const std::string& text);

}  // namespace atlaspack
