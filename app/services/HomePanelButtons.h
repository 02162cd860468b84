#pragma once
// The start arguments' home-screen buttons in the running game: those of the open HomePanel.
#include "flow/game/HomeScreenButtons.h"

namespace app {

class HomePanelButtons final : public MainGame::HomeScreenButtons {
 public:
  bool IsOpen() const override;
  void PressLevelButton() override;
  void PressFeatureButton(Feature feature) override;
};

}  // namespace app
