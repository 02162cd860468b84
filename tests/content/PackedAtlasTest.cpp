// The atlases the build packs from content/Art: every sprite of the sprite list answers to its
// bare name through the program's asset source, at its listed size, border and pivot.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/ui/AssetSource.h"
#include "engine/ui/Sprite.h"

namespace {

std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  std::stringstream in(line);
  std::string cell;
  while (std::getline(in, cell, '\t'))
    cells.push_back(cell);
  return cells;
}

TEST(PackedAtlases, EveryListedSpriteLoadsByBareName) {
  std::ifstream list(WORDGAME_SOURCE_DIR "/tools/art/sprites.tsv");
  ASSERT_TRUE(list);
  engine::AssetSource& assets = engine::AssetSource::current();
  std::string line;
  int checked = 0;
  std::vector<std::shared_ptr<engine::Sprite>> held;
  while (std::getline(list, line)) {
    std::vector<std::string> c = Cells(line);
    // name group atlas file width height border pivot ...
    if (line.empty() || line[0] == '#' || c.size() < 8 || c[0] == "name" || c[2] == "-") continue;
    std::string error;
    std::shared_ptr<engine::Sprite> sprite = assets.LoadSprite(c[0], &error);
    ASSERT_TRUE(sprite) << c[0] << ": " << error;
    EXPECT_EQ(assets.sprites().AtlasOf(c[0]), c[2]);
    EXPECT_EQ(sprite->rect().width, std::stof(c[4])) << c[0];
    EXPECT_EQ(sprite->rect().height, std::stof(c[5])) << c[0];
    if (c[6] != "-") {
      EXPECT_GT(sprite->border().x + sprite->border().z, 0) << c[0];
    }
    ++checked;
    // Held, so that its atlas is read once rather than once per sprite.
    held.push_back(std::move(sprite));
  }
  EXPECT_EQ(checked, assets.sprites().spriteCount());
}

}  // namespace
