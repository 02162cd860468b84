// The economy screens' preview answers: the coin group's video pays 100 coins, the vault's
// prices of the other languages (400 to buy, 10 a level, 50 to open), no level in play, the
// banner and level starts as log lines.
#include <memory>
#include <string>

#include "app/preview/Preview.h"
#include "base/DebugLog.h"
#include "base/Service.h"
#include "playerdata/economy/EconomyHost.h"

namespace app {
namespace {

class PreviewEconomyHost final : public MainGame::EconomyHost {
 public:
  int32_t AdRewardCoins() const override { return 100; }
  int32_t SurpriseCoins() const override { return 200; }
  float GameCoinRewardGetPosY() const override { return 0; }
  bool IsStampUnlock() const override { return true; }
  bool IsTestStampPeriod() const override { return false; }
  int32_t VaultCostCoin() const override { return 400; }
  int32_t VaultLevelRewardCoin() const override { return 10; }
  int32_t GetVaultDrawNeed() const override { return 50; }
  bool IsInChallenge() const override { return false; }
  int32_t CurrentLevelNum() const override { return 1; }
  bool IsLevelScreenOpen() const override { return false; }
  void StartGameLevel() override { base::DebugLogInfo("preview: no level to start"); }
  void ShowBanner() override {}
  void HideBanner() override {}
  void ShowGetPropAnim(MainGame::PropEnum /*prop*/, int32_t /*count*/) override {
    base::DebugLogInfo("preview: no boosters to grant");
  }
  void ReportEventByConfig(const std::string& eventName) override {
    base::DebugLogInfo("preview: report " + eventName);
  }
};

}  // namespace

void WireEconomyPreview() {
  base::Service<MainGame::EconomyHost>::Wire(std::make_shared<PreviewEconomyHost>());
}

}  // namespace app
