#pragma once
// The names of the word-found effect's skeletal animations for the tile effect the player has
// chosen (a prop of kind BlockEffect). Both effect skeletons, "word_effect" on each tile of the
// word and "word_line" on the word's line in the list, carry the same four animations:
//
//   effect prop          line (GetSinewBlockEffectName)   tiles (GetSinewWordEffectName)
//   LeavesEffect 44      "lv"                             "lv"
//   SnowEffect 45        "lan"                            "lan"
//   any other id         "bai"                            "huang"
//
// It is a system of the game's architecture object (PlayerArchitecture) with nothing to set up;
// the two lookups are static, so the board asks them without the architecture.
#include <cstdint>
#include <string>

#include "framework/architecture/Architecture.h"

namespace UI {

class BlockEffectSystem : public TesselFramework::AbstractSystem {
 public:
  static constexpr int32_t kDefaultEffect = 43;
  static constexpr int32_t kLeavesEffect = 44;
  static constexpr int32_t kSnowEffect = 45;

  static std::string GetSinewBlockEffectName(int32_t effectId);
  static std::string GetSinewWordEffectName(int32_t effectId);

 protected:
  void OnInit() override {}
};

}  // namespace UI
