// The common reward dialog's preview answers: no level screen to fly a search reward into, no
// level waiting for a reward's end, and the theme screen's steps as log lines.
#include <memory>
#include <string>

#include "app/preview/Preview.h"
#include "base/DebugLog.h"
#include "base/Service.h"
#include "playerdata/rewards/RewardLanding.h"

namespace app {
namespace {

class PreviewRewardLanding final : public MainGame::RewardLanding {
 public:
  bool FlySearchToLevel(const MainGame::PropItem& /*item*/, engine::Vector3 /*startPos*/) override {
    return false;
  }
  void OnRewardFinish() override {}
  void ContinueThemeLevels() override { base::DebugLogInfo("preview: no theme level to continue"); }
  void BackToLevelThemePanel(int32_t skinId) override {
    base::DebugLogInfo("preview: back to the theme screen with skin " + std::to_string(skinId));
  }
};

}  // namespace

void WireRewardPreview() {
  base::Service<MainGame::RewardLanding>::Wire(std::make_shared<PreviewRewardLanding>());
}

}  // namespace app
