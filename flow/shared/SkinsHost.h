#pragma once
// SkinsSystem: the tile skins' names, colours, offsets and prices, read through the slot
// (base/Service.h).
//
//   SkinsHost::Current().GetSkinsName(3);
// Main thread only.
#include <cstdint>
#include <string>

#include "base/Service.h"
#include "engine/Color.h"
#include "engine/MathTypes.h"

namespace MainGame {

class SkinsHost {
 public:
  virtual ~SkinsHost() = default;
  static SkinsHost& Current() { return base::Service<SkinsHost>::Get(); }

  // A skin it does not know answers "no_<id>", white, no offsets, the centre pivot, price 0.
  virtual std::string GetSkinsName(int32_t id) const = 0;
  virtual engine::Color GetSkinsTextColor(int32_t id) const = 0;
  virtual engine::Vector2 GetSkinsWordOffset(int32_t id) const = 0;
  virtual engine::Vector2 GetSkinsOffset(int32_t id) const = 0;
  virtual engine::Vector2 GetSkinsPivot(int32_t id) const = 0;
  virtual int32_t GetStickerPrice(int32_t id) const = 0;
};

}  // namespace MainGame
