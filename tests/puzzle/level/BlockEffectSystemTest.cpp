// The word-found effects play animations their skeletons have, for every tile effect.
#include "puzzle/level/BlockEffectSystem.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/skeleton/SkeletonDataAsset.h"
#include "platform/Paths.h"

namespace UI {
namespace {

// Checks the effect names against the real skeleton files, so a renamed or missing animation fails
// here and not in play. For each effect it asks BlockEffectSystem for two names, compares them
// with the table and looks each up in its own skeleton.
TEST(BlockEffectSystemTest, EachTileEffectNamesAnAnimationOfBothEffectSkeletons) {
  const std::string dir = (platform::Paths::ContentDir() / "Skeletons" / "WordEffect").string();
  std::string error;
  auto tiles = engine::SkeletonDataAsset::Load(dir + "/word_effect.skeleton.json", &error);
  ASSERT_NE(tiles, nullptr) << error;
  auto line = engine::SkeletonDataAsset::Load(dir + "/word_line.skeleton.json", &error);
  ASSERT_NE(line, nullptr) << error;

  // Effect is an int32_t so that values outside the known constants can be tried; those fall back
  // to the default pair.
  struct Case {
    int32_t effect;
    const char* tiles;
    const char* line;
  };
  // 0 is a record that never chose one; 7 is not an effect at all.
  const Case cases[] = {{BlockEffectSystem::kDefaultEffect, "huang", "bai"},
                        {BlockEffectSystem::kLeavesEffect, "lv", "lv"},
                        {BlockEffectSystem::kSnowEffect, "lan", "lan"},
                        {0, "huang", "bai"},
                        {7, "huang", "bai"}};
  for (const Case& c : cases) {
    // The names cross over: the word effect name belongs to the tiles skeleton, and the block
    // effect name to the line skeleton. Swapping them would fail for the default, where the two
    // differ.
    const std::string word = BlockEffectSystem::GetSinewWordEffectName(c.effect);
    const std::string block = BlockEffectSystem::GetSinewBlockEffectName(c.effect);
    EXPECT_EQ(word, c.tiles) << c.effect;
    EXPECT_EQ(block, c.line) << c.effect;
    EXPECT_NE(tiles->data()->FindAnimation(word), nullptr) << word;
    EXPECT_NE(line->data()->FindAnimation(block), nullptr) << block;
  }
}

}  // namespace
}  // namespace UI
