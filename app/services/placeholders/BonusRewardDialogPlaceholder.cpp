/*
 * Reports under kName when built and again on each Show, then answers the caller's callback before
 * Show returns. An empty callback is skipped, and the rewards are not granted here.
 */
#include "app/services/placeholders/BonusRewardDialogPlaceholder.h"

#include "base/ServicePlaceholders.h"

namespace app {
namespace {

constexpr const char* kName = "CongratulationDialogPanel";

}  // namespace

BonusRewardDialogPlaceholder::BonusRewardDialogPlaceholder() {
  base::ServicePlaceholders::Wired(kName);
}

void BonusRewardDialogPlaceholder::Show(const std::vector<MainGame::PropItem>& /*rewards*/,
                                        std::function<void(bool shown)> closed) {
  base::ServicePlaceholders::Used(kName);
  if (closed) closed(false);
}

}  // namespace app
