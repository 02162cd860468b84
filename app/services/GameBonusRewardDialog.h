#pragma once
// The in-level bonus dialog of the running game: CongratulationDialogPanel, opened at once on
// top with the word line's reward. It answers its opener when it closes (after the reward dialog
// it leads to has closed), or at once, not shown, when it cannot open.
#include "flow/features/BonusRewardDialog.h"

namespace app {

class GameBonusRewardDialog final : public MainGame::BonusRewardDialog {
 public:
  void Show(const std::vector<MainGame::PropItem>& rewards,
            std::function<void(bool shown)> closed) override;
};

}  // namespace app
