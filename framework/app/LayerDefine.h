#pragma once
#include <cstdint>

namespace TesselFramework {

// The rendering layers the framework uses. Panels show on LAYER_UI and hide on LAYER_HIDE_UI.
struct LayerDefine {
  static constexpr int32_t LAYER_UI = 5;
  static constexpr int32_t LAYER_FLOOR = 8;
  static constexpr int32_t LAYER_AVATAR_SHOW = 9;
  static constexpr int32_t LAYER_HIDE_UI = 10;
  static constexpr int32_t LAYER_NPC = 11;
  static constexpr int32_t LAYER_PLAYER = 12;
  static constexpr int32_t LAYER_AR = 20;
};

}  // namespace TesselFramework
