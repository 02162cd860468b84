#pragma once
// The open arguments of the dialogs above this folder that the level screen and the game flow
// both open by id (the panels' Args, presentation/panels/PanelArgs.h).
#include <cstdint>
#include <string>

namespace MainGame {

// DCRewardDialogPanel: the daily-challenge day whose prize it shows.
struct DCRewardArgs {
  std::string yearMonth{};  // as the level progress writes it (LevelProgress::GetDcYearMonthStr)
  int32_t day = 0;
};

}  // namespace MainGame
