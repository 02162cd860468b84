#include "home/themes/ThemePageRules.h"

#include <algorithm>

namespace MainGame {

std::vector<int32_t> ThemePageRules::ActivitySkins(const std::vector<int32_t>& won,
                                                   const ActivityFeatures& features) {
  std::vector<int32_t> skins;
  auto add = [&skins](int32_t id) {
    if (std::find(skins.begin(), skins.end(), id) == skins.end()) skins.push_back(id);
  };
  for (int32_t id : won)
    add(id);
  auto isWon = [&won](int32_t id) { return std::find(won.begin(), won.end(), id) != won.end(); };
  auto offer = [&](bool feature, std::initializer_list<int32_t> ids) {
    if (!feature) return;
    for (int32_t id : ids)
      if (!isWon(id)) add(id);
  };
  offer(features.searchGame, {36, 37});
  offer(features.christmas, {35});
  offer(features.hangman, {18, 34});
  offer(features.hiddenTemple, {33});
  offer(features.wordPass, {32});
  return skins;
}

ThemePageRules::BgCellState ThemePageRules::BgCell(const Model::ThemeConfig& theme,
                                                   int32_t unlockLevel, int32_t need,
                                                   bool showMinusOne) {
  BgCellState state;
  state.unlocked = unlockLevel >= theme.unlock;
  if (state.unlocked) return state;
  state.shownLevel = showMinusOne ? theme.unlock - 1 : theme.unlock;
  const int32_t left = theme.unlock - unlockLevel;
  // Only the next theme to unlock (the player has passed the previous one) shows its bar; a
  // locked theme has left > 0, so a need of 0 never reaches the division.
  if (left - need <= 0) state.progress = 1.0f - static_cast<float>(left) / static_cast<float>(need);
  return state;
}

}  // namespace MainGame
