#pragma once
// The in-level bonus dialog (CongratulationDialogPanel): a found word that carried coins or a
// ruby offers its reward there. The level's finish check waits while the dialog is open, so the
// dialog must always say when it is gone, also when it could not be shown at all. An interface:
// the program wires the dialog in its composition root, a test its stand-in.
//
//   base::Service<BonusRewardDialog>::Get().Show({PropItem(PropEnum::Coin, 5)},
//                                                [](bool shown) { ... });
//
// Main thread only.
#include <functional>
#include <vector>

#include "base/Service.h"
#include "playerdata/PropItem.h"

namespace MainGame {

class BonusRewardDialog {
 public:
  virtual ~BonusRewardDialog() = default;
  // Opens the dialog with the rewards; `closed` runs once when it is gone (shown: false when it
  // was not shown), possibly before Show returns.
  virtual void Show(const std::vector<PropItem>& rewards,
                    std::function<void(bool shown)> closed) = 0;
};

}  // namespace MainGame
