/*
 * Turns an effect id into an animation name with two stateless lookups that differ only in what
 * they return for an unlisted id.
 */
#include "puzzle/level/BlockEffectSystem.h"

namespace UI {

std::string BlockEffectSystem::GetSinewBlockEffectName(int32_t effectId) {
  if (effectId == kLeavesEffect) return "lv";
  if (effectId == kSnowEffect) return "lan";
  return "bai";
}

std::string BlockEffectSystem::GetSinewWordEffectName(int32_t effectId) {
  if (effectId == kLeavesEffect) return "lv";
  if (effectId == kSnowEffect) return "lan";
  return "huang";
}

}  // namespace UI
