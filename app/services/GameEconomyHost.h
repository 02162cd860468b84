#pragma once
// The economy screens' host on the game flow: RewardCoins and GameUtility for the amounts and
// prices, GameMgr for the level, the banner and the level start, the analytics table through
// the flow's host.
#include "playerdata/economy/EconomyHost.h"

namespace app {

class GameEconomyHost final : public MainGame::EconomyHost {
 public:
  int32_t AdRewardCoins() const override;
  int32_t SurpriseCoins() const override;
  float GameCoinRewardGetPosY() const override;
  bool IsStampUnlock() const override;
  bool IsTestStampPeriod() const override;
  int32_t VaultCostCoin() const override;
  int32_t VaultLevelRewardCoin() const override;
  int32_t GetVaultDrawNeed() const override;
  bool IsInChallenge() const override;
  int32_t CurrentLevelNum() const override;
  bool IsLevelScreenOpen() const override;
  void StartGameLevel() override;
  void ShowBanner() override;
  void HideBanner() override;
  // GameMgr's flight into the level screen's booster buttons (the level starts first when its
  // screen is not open).
  void ShowGetPropAnim(MainGame::PropEnum prop, int32_t count) override;
  void ReportEventByConfig(const std::string& eventName) override;
};

}  // namespace app
