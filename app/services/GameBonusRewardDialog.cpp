/*
 * Opens the congratulation dialog with a copy of the rewards and reduces its outcome to the
 * opener's shown flag.
 */
#include "app/services/GameBonusRewardDialog.h"

#include <utility>

#include "playerdata/economy/BonusDialogs.h"
#include "presentation/panels/Dialogs.h"

namespace app {

void GameBonusRewardDialog::Show(const std::vector<MainGame::PropItem>& rewards,
                                 std::function<void(bool shown)> closed) {
  MainGame::CongratulationArgs args;
  args.reward = rewards;
  TesselFramework::Dialogs::Show<MainGame::CongratulationDialogPanel>(
      args,
      [closed = std::move(closed)](TesselFramework::DialogOutcome<TesselFramework::NoResult> got) {
        // An empty callback is allowed; the dialog's outcome is then dropped.
        if (closed) closed(got.shown);
      });
}

}  // namespace app
