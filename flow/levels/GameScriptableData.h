#pragma once
// The built-in tuning value of word-line rewards: `noAdRatio`, the chance that a level gets no
// coin or ruby bonus. Read from the data asset "Config/GameData" (a JSON object {"noAdRatio": p})
// each time it is asked; 0.6 when the asset is missing or leaves it unset. The testers' tools
// may set a value for the run, which then wins. Main thread only.
#include <optional>

namespace MainGame {

class GameScriptableData {
 public:
  static constexpr const char* kResourcePath = "Config/GameData.json";
  static constexpr float kDefaultNoAdRatio = 0.6f;

  static float noAdRatio();
  // A tester's value for the rest of the run; none goes back to the asset's.
  static void SetRunNoAdRatio(std::optional<float> ratio);
};

}  // namespace MainGame
