#pragma once
// The open arguments of the screens that the game flow opens by name, because their classes sit
// above this folder (the home screen) or are not built yet. Each is its panel's Args
// (presentation/panels/PanelArgs.h); the panel reads it, the flow fills it.
#include <cstdint>
#include <optional>

#include "engine/MathTypes.h"

namespace MainGame {

// HomePanel.
struct HomeArgs {
  int32_t from = 0;  // 1: from the level-complete screen (the level button's pass animation)
  // The turn of the level-complete screen's light, which the score button's light takes over.
  std::optional<engine::Quaternion> scoreLightRotation{};
};

// TopicLevelPassPanel: the special topic whose level was won.
struct TopicLevelPassArgs {
  int32_t themeId = 0;
};

}  // namespace MainGame
