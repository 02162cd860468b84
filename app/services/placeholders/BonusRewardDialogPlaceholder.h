#pragma once
// The in-level bonus dialog until it is built: not shown, answered at once, so the level's
// finish check goes on and the level ends. Listed as "CongratulationDialogPanel".
#include "flow/features/BonusRewardDialog.h"

namespace app {

class BonusRewardDialogPlaceholder final : public MainGame::BonusRewardDialog {
 public:
  BonusRewardDialogPlaceholder();
  void Show(const std::vector<MainGame::PropItem>& rewards,
            std::function<void(bool shown)> closed) override;
};

}  // namespace app
