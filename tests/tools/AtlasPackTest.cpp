// The atlas packer: what it writes reads back as the same sprites (pixels, extruded edges,
// padding, pivots, borders, tints), several pages when one is full, non-overlapping placement,
// the sprite list's rows, and failures that name the file or the sprite.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/Texture.h"
#include "engine/ui/AssetSource.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "tests/support/TempDir.h"
#include "tools/atlaspack/AtlasPacker.h"
#include "tools/atlaspack/SpriteList.h"

namespace {

using atlaspack::PackOptions;
using atlaspack::SpriteSource;

// Small pictures are drawn in memory, saved as PNG files, packed, and loaded again through the
// engine's own atlas reader, so the packer is checked by what the engine sees. Picture and Source
// prepare the input under "art", PackAtlas writes to "out", and Reload opens the resulting
// .atlas.json. Sprite rects count y from the bottom of the page while PixelAt counts from the top,
// so the tests convert between the two. The remaining tests call Place and ReadSpriteList
// directly, or compare error texts.
struct Rgba {
  uint8_t r, g, b, a;
  bool operator==(const Rgba&) const = default;
};

// The pixel at (x, y) from the picture's top-left corner.
Rgba PixelAt(const engine::Texture& t, int x, int y) {
  // Rows are stepped by pitch, since a surface may pad its rows beyond width * 4. The surface must
  // hold four bytes a pixel in r, g, b, a order, and (x, y) must lie inside it.
  const SDL_Surface* s = t.surface();
  const auto* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
  return {p[0], p[1], p[2], p[3]};
}

class AtlasPack : public ::testing::Test {
 protected:
  // A picture of one colour with a one-pixel frame of another, so edges are recognisable.
  std::string Picture(const std::string& name, int w, int h, Rgba fill, Rgba frame) {
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        // A picture one or two pixels wide or high is all frame and shows no fill.
        bool edge = x == 0 || y == 0 || x == w - 1 || y == h - 1;
        Rgba c = edge ? frame : fill;
        // Pixels are stored row by row: in a picture 40 wide, (2, 1) starts at byte (1 * 40 + 2) *
        // 4 = 168.
        std::copy_n(&c.r, 4, &px[(static_cast<size_t>(y) * w + x) * 4]);
      }
    }
    auto texture = engine::Texture::FromPixels(w, h, px.data());
    std::string file = (dir / "art" / (name + ".png")).string();
    // Saving does not create folders, so this has to come first; it does nothing when the folder
    // is already there.
    std::filesystem::create_directories(dir / "art");
    IMG_SavePNG(texture->surface(), file.c_str());
    return file;
  }
  // Border, pivot, tint and size keep their defaults, and a test sets the ones it is about.
  SpriteSource Source(const std::string& name, int w, int h, Rgba fill, Rgba frame) {
    SpriteSource s;
    s.name = name;
    s.file = Picture(name, w, h, fill, frame);
    return s;
  }
  // A failed load is recorded but does not stop the test, and the result is then null, so callers
  // assert on it before use.
  std::shared_ptr<engine::SpriteAtlas> Reload(const std::string& atlas) {
    std::string error;
    auto loaded =
        engine::SpriteAtlas::Load((dir / "out" / (atlas + ".atlas.json")).string(), &error);
    EXPECT_TRUE(loaded) << error;
    return loaded;
  }

  // GoogleTest builds a new fixture object for each test, so file and atlas names can repeat
  // between tests without meeting.
  testsupport::TempDir dir;
  const Rgba red{255, 0, 0, 255}, blue{0, 0, 255, 255}, white{255, 255, 255, 255},
      grey{128, 128, 128, 255}, clear{0, 0, 0, 0};
};

TEST_F(AtlasPack, WhatItWritesReadsBackAsTheSameSprites) {
  std::vector<SpriteSource> sprites = {Source("panel", 40, 30, red, white),
                                       Source("dot", 12, 12, blue, white),
                                       Source("tile", 20, 20, grey, grey)};
  sprites[0].border = {10, 8, 10, 6};
  sprites[1].pivot = {0, 1};
  sprites[2].tint = 0xF6A623;
  std::string error;
  ASSERT_TRUE(atlaspack::PackAtlas("common", sprites, {}, (dir / "out").string(), &error)) << error;
  auto atlas = Reload("common");
  ASSERT_TRUE(atlas);
  ASSERT_EQ(atlas->spriteCount(), 3);
  EXPECT_EQ(atlas->pages().size(), 1u);
  const engine::Texture& page = *atlas->texture();

  auto panel = atlas->GetSprite("panel");
  EXPECT_EQ(panel->rect().width, 40);
  EXPECT_EQ(panel->rect().height, 30);
  EXPECT_EQ(panel->border(), engine::Vector4(10, 8, 10, 6));
  // The source gives the pivot as a fraction of the size and the loaded sprite gives it in pixels:
  // {0, 1} on a 12 x 12 picture becomes (0, 12).
  EXPECT_EQ(atlas->GetSprite("dot")->pivot(), engine::Vector2(0, 12));
  // Pixels: inside, on the edge, and the extruded copy of the edge just outside it.
  int x = static_cast<int>(panel->rect().x);
  // Turns the rect's bottom-up y into the row of its top edge: on a page 64 high, a rect at y 20
  // with height 30 starts at row 64 - 50 = 14.
  int top = page.height() - static_cast<int>(panel->rect().y + panel->rect().height);
  EXPECT_EQ(PixelAt(page, x + 20, top + 15), red);
  EXPECT_EQ(PixelAt(page, x, top), white);
  EXPECT_EQ(PixelAt(page, x - 1, top - 1), white);
  // The panel covers columns x to x + 39, so x + 40 is the first one outside it.
  EXPECT_EQ(PixelAt(page, x + 40, top + 15), white);
  // Past the extruded edge lies the padding, transparent.
  if (x + 41 < page.width()) {
    // The extruded edge is one pixel wide, so the padding begins here. A sprite placed against the
    // page's right side has no such column, hence the condition.
    EXPECT_EQ(PixelAt(page, x + 41, top + 15), clear);
  }
  // A tinted grey master: each channel multiplied by the colour.
  auto tile = atlas->GetSprite("tile");
  int tx = static_cast<int>(tile->rect().x) + 10;
  int ty = page.height() - static_cast<int>(tile->rect().y) - 10;
  Rgba tinted = PixelAt(page, tx, ty);
  // 246 * 128 / 255 is 123 in whole numbers. The tolerance of 1 covers rounding: blue is 17.57,
  // which gives 17 when cut and 18 when rounded.
  EXPECT_NEAR(tinted.r, 0xF6 * 128 / 255, 1);
  EXPECT_NEAR(tinted.g, 0xA6 * 128 / 255, 1);
  EXPECT_NEAR(tinted.b, 0x23 * 128 / 255, 1);
}

TEST_F(AtlasPack, AFullPageStartsAnotherAndPlacementNeverOverlaps) {
  std::vector<SpriteSource> sprites;
  // Sizes run from 20 x 24 to 28 x 16. Their bare pixels add up to 4260, more than the 4096 of a
  // 64 x 64 page, so a second page is needed even before edges and padding.
  for (int i = 0; i < 9; ++i)
    sprites.push_back(Source("s" + std::to_string(i), 20 + i, 24 - i, red, blue));
  PackOptions small;
  small.maxSize = 64;
  std::string error;
  ASSERT_TRUE(atlaspack::PackAtlas("small", sprites, small, (dir / "out").string(), &error))
      << error;
  auto atlas = Reload("small");
  ASSERT_TRUE(atlas);
  EXPECT_GT(atlas->pages().size(), 1u);
  for (const auto& page : atlas->pages()) {
    EXPECT_LE(page->width(), 64);
    EXPECT_LE(page->height(), 64);
  }
  for (const SpriteSource& s : sprites) {
    auto sprite = atlas->GetSprite(s.name);
    ASSERT_TRUE(sprite) << s.name;
    // The sprite's own texture is used because it may lie on any of the pages.
    const engine::Texture& page = *sprite->texture();
    int x = static_cast<int>(sprite->rect().x);
    int y = page.height() - static_cast<int>(sprite->rect().y + sprite->rect().height);
    // Five pixels in is past the one-pixel blue frame, so red shows that the rect points at the
    // picture's inside.
    EXPECT_EQ(PixelAt(page, x + 5, y + 5), red) << s.name;
  }

  // Cells (sprite, extruded edge and padding) of one page never overlap.
  std::vector<std::pair<std::string, std::array<int, 2>>> sizes;
  // The multipliers scatter the sizes between 5 and 94 wide and 5 and 74 high, the same on every
  // run, so a failure can be repeated.
  for (int i = 0; i < 60; ++i)
    sizes.push_back({"n" + std::to_string(i), {5 + (i * 37) % 90, 5 + (i * 53) % 70}});
  std::vector<atlaspack::PackedSprite> placed;
  std::vector<std::array<int, 2>> pages;
  PackOptions options;
  options.maxSize = 256;
  // Place works from names and sizes alone, so no pictures are needed for this many sprites.
  ASSERT_TRUE(atlaspack::Place(sizes, options, &placed, &pages, &error)) << error;
  ASSERT_EQ(placed.size(), sizes.size());
  // Each sprite claims its extruded edge and half the padding on every side. With extrude 1 and
  // padding 2, grow is 2 and two neighbours stay at least 4 pixels apart.
  const int grow = options.extrude + options.padding / 2;
  for (size_t a = 0; a < placed.size(); ++a) {
    const auto& ra = placed[a].rect;
    EXPECT_GE(ra[0] - options.extrude, 0);
    // The extruded edge has to fit on the page, but the padding may be cut off at its border.
    EXPECT_LE(ra[0] + ra[2] + options.extrude, pages[placed[a].page][0]);
    EXPECT_LE(ra[1] + ra[3] + options.extrude, pages[placed[a].page][1]);
    for (size_t b = a + 1; b < placed.size(); ++b) {
      const auto& rb = placed[b].rect;
      // Sprites on different pages may have the same coordinates.
      if (placed[a].page != placed[b].page) continue;
      // Two cells are apart if one lies wholly to the left, right, top or bottom of the other.
      // With grow 2, a sprite at x 1 and 10 wide needs its right neighbour at x 15 or beyond.
      bool apart = ra[0] + ra[2] + grow <= rb[0] - grow || rb[0] + rb[2] + grow <= ra[0] - grow ||
                   ra[1] + ra[3] + grow <= rb[1] - grow || rb[1] + rb[3] + grow <= ra[1] - grow;
      EXPECT_TRUE(apart) << placed[a].name << " and " << placed[b].name;
    }
  }
}

TEST_F(AtlasPack, FailuresNameTheFileOrTheSprite) {
  std::string out = (dir / "out").string(), error;
  PackOptions small;
  small.maxSize = 32;
  // The height of 10 would fit; one side that is too long is enough to refuse the sprite.
  EXPECT_FALSE(atlaspack::PackAtlas("a", {Source("huge", 40, 10, red, red)}, small, out, &error));
  EXPECT_NE(error.find("atlas \"a\": sprite \"huge\" (40 x 10) does not fit a page of 32 x 32"),
            std::string::npos)
      << error;

  SpriteSource wrongSize = Source("btn", 10, 10, red, red);
  // The listed size is optional, but once given it must match the picture's real size.
  wrongSize.size = std::array<int, 2>{12, 10};
  EXPECT_FALSE(atlaspack::PackAtlas("a", {wrongSize}, {}, out, &error));
  EXPECT_NE(error.find("btn.png: is 10 x 10, but sprite \"btn\" is listed as 12 x 10"),
            std::string::npos)
      << error;

  SpriteSource missing;
  missing.name = "gone";
  missing.file = (dir / "art" / "gone.png").string();
  EXPECT_FALSE(atlaspack::PackAtlas("a", {missing}, {}, out, &error));
  EXPECT_NE(error.find("gone.png: not a readable picture"), std::string::npos) << error;

  // Both calls write the same x.png, so the files are readable and it is the repeated name that
  // fails.
  EXPECT_FALSE(atlaspack::PackAtlas("a", {Source("x", 4, 4, red, red), Source("x", 4, 4, red, red)},
                                    {}, out, &error));
  EXPECT_NE(error.find("atlas \"a\" lists sprite \"x\" twice"), std::string::npos) << error;
}

TEST_F(AtlasPack, TheSpriteListGroupsRowsByAtlas) {
  std::filesystem::create_directories(dir / "art");
  auto writeList = [&](const std::string& rows) {
    std::ofstream(dir / "sprites.tsv")
        << "# comment\nname\tgroup\tatlas\tfile\twidth\theight\tborder\tpivot\ttint\n"
        << rows;
  };
  // A "-" leaves a column unset; in the atlas column it marks a loose picture, as for "bg".
  writeList(
      "btn\tui\tCommon\tui/btn.png\t10\t8\t2,2,2,2\t0.5,0.5\t-\n"
      "bg\tbg\t-\tbg.png\t1080\t1920\t-\t0.5,0.5\t-\n"
      "tile_1\ttiles\tred\ttiles/master.png\t20\t20\t-\t0.5,0\t#F6A623\n");
  std::map<std::string, std::vector<SpriteSource>> atlases;
  std::string error;
  ASSERT_TRUE(atlaspack::ReadSpriteList((dir / "sprites.tsv").string(), (dir / "art").string(),
                                        &atlases, &error))
      << error;
  ASSERT_EQ(atlases.size(), 2u);  // the loose picture is not packed
  const SpriteSource& btn = atlases["Common"].at(0);
  EXPECT_EQ(btn.border, (std::array<float, 4>{2, 2, 2, 2}));
  EXPECT_EQ(btn.size, (std::array<int, 2>{10, 8}));
  EXPECT_EQ(btn.file, (dir / "art" / "ui/btn.png").string());
  EXPECT_EQ(atlases["red"].at(0).tint, 0xF6A623u);
  EXPECT_EQ(atlases["red"].at(0).pivot, (std::array<float, 2>{0.5f, 0}));

  // Each row breaks one column: three border numbers instead of four, a width in letters, a tint
  // that is not a colour code, and a path that leaves the art folder. The expected text is the
  // part of the message that names the line, the sprite and the column.
  const std::pair<const char*, const char*> bad[] = {
      {"x\tui\tA\tx.png\t10\t8\t2,2,2\t0.5,0.5\t-\n", "sprites.tsv:3: sprite \"x\": border must"},
      {"x\tui\tA\tx.png\tten\t8\t-\t0.5,0.5\t-\n", "sprites.tsv:3: sprite \"x\": width and height"},
      {"x\tui\tA\tx.png\t10\t8\t-\t0.5,0.5\tred\n", "sprites.tsv:3: sprite \"x\": tint must be"},
      {"x\tui\tA\t../x.png\t10\t8\t-\t0.5,0.5\t-\n", "sprites.tsv:3: sprite \"x\": the file must"},
  };
  for (const auto& [row, expected] : bad) {
    writeList(row);
    // Emptied so that nothing read from an earlier list is carried into this one.
    atlases.clear();
    EXPECT_FALSE(atlaspack::ReadSpriteList((dir / "sprites.tsv").string(), (dir / "art").string(),
                                           &atlases, &error))
        << row;
    EXPECT_NE(error.find(expected), std::string::npos) << row << "\n  got: " << error;
  }
}

TEST_F(AtlasPack, TwoPackedAtlasesWithOneSpriteNameCannotBeLoadedTogether) {
  std::string out = (dir / "out").string(), error;
  // Both packs succeed because a sprite name has to be unique within its own atlas; the clash
  // appears when the catalog brings the two together.
  ASSERT_TRUE(atlaspack::PackAtlas("first", {Source("star", 8, 8, red, red)}, {}, out, &error));
  ASSERT_TRUE(atlaspack::PackAtlas("second", {Source("star", 8, 8, blue, blue)}, {}, out, &error));
  engine::SpriteCatalog catalog;
  EXPECT_FALSE(catalog.AddFolder(out, &error));
  EXPECT_NE(error.find("second.atlas.json: sprite \"star\" is in two atlases, \"first\" and "
                       "\"second\""),
            std::string::npos)
      << error;
}

}  // namespace
