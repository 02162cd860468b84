#pragma once
// SpinItem: one prize of a spin wheel: a prize pack, or counts of coins and boosters. It belongs
// to the word puzzle's records, but the spin-reward widget below that layer shows it, so it is
// declared here. Nothing in the game fills one yet.
#include <cstdint>

namespace TesselFramework {

struct SpinItem {
  int32_t pack = 0;  // 1: a prize pack
  float probability = 0;
  int32_t coins = 0;
  int32_t tips = 0;
  int32_t search = 0;
  int32_t shuffle = 0;
};

}  // namespace TesselFramework
