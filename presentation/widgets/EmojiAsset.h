#pragma once
// EmojiAsset: the description of an emoji sheet as a data asset (its texture and material, the
// cell size, cells per row, and named runs of cells). The texts read their cells from the emoji
// tables instead (EmojiTable.h); this record is kept for sheets described as assets.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Material;
class Texture;
}  // namespace engine

namespace TesselFramework {

struct SpriteInfo {
  SpriteInfo() = default;
  SpriteInfo(std::string name, int32_t index, int32_t frameCount)
      : name(std::move(name)), index(index), frameCount(frameCount) {}

  std::string name;
  int32_t index = 0;       // the first cell
  int32_t frameCount = 0;  // cells of its animation
};

struct EmojiAsset {
  std::shared_ptr<engine::Texture> spriteSheet;
  std::shared_ptr<engine::Material> material;
  float emojiSize = 0;
  int32_t column = 0;  // cells per row
  std::vector<SpriteInfo> spriteInfoList;
};

}  // namespace TesselFramework
