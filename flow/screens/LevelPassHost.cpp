/*
 * Answers unlock questions from the list that Themes() supplies.
 */
#include "flow/screens/LevelPassHost.h"

namespace MainGame {

std::unique_ptr<Model::ThemeConfig> LevelPassHost::GetNextUnlockThemeConfig(int32_t level) const {
  for (const Model::ThemeConfig& theme : Themes()) {
    if (theme.unlock > level) return std::make_unique<Model::ThemeConfig>(theme);
  }
  return nullptr;
}

// With unlocks 0, 10 and 25, the third theme needs 15; an unlock of 0 never counts as a previous
// step.
int32_t LevelPassHost::GetNeed(const Model::ThemeConfig& theme) const {
  int32_t previous = 0;
  for (const Model::ThemeConfig& t : Themes()) {
    if (t.id == theme.id) break;
    if (t.unlock > 0) previous = t.unlock;
  }
  return theme.unlock - previous;
}

}  // namespace MainGame
