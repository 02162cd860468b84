#pragma once
// What the economy's screens (the store, the free-coins dialogs, the coin vault, the bonus
// dialogs) need of the game flow above the player data: the rewarded-video coin amount, the
// prices and thresholds of the coin vault, the level in play, the banner and the flow's level
// start. The rewarded video itself, the language's texts and the analytics reports come from
// PlayerDataHost.
//
// The program wires the game's answers in its composition root; tests wire a stand-in
// (tests/fixtures/playerdata/EconomyStandIns.h):
//
//   base::Service<EconomyHost>::Wire(std::make_shared<GameEconomyHost>());
//   int coins = EconomyHost::Current().AdRewardCoins();
//
// Main thread only.
#include <cstdint>
#include <string>

#include "base/Service.h"
#include "config/PropEnum.h"

namespace MainGame {

class EconomyHost {
 public:
  virtual ~EconomyHost() = default;
  static EconomyHost& Current() { return base::Service<EconomyHost>::Get(); }

  // RewardCoins.GetAdRewardCoins: the coins of one rewarded video (by the coin group).
  virtual int32_t AdRewardCoins() const = 0;
  // RewardCoins.GetSurpriseCoins: the one-time surprise gift.
  virtual int32_t SurpriseCoins() const = 0;
  // GameUtility.GetGameCoinRewardGetPosY: how far the in-level bonus's take button moves down.
  virtual float GameCoinRewardGetPosY() const = 0;
  // GameUtility.IsStampUnlock: the stamp album (and so the ruby counter) is open.
  virtual bool IsStampUnlock() const = 0;
  // GameUtility.IsTestStampPeriod: the weekday-stamp test, which hides the store's rubies.
  virtual bool IsTestStampPeriod() const = 0;

  // The coin vault's numbers by the current language (GameUtility).
  virtual int32_t VaultCostCoin() const = 0;
  virtual int32_t VaultLevelRewardCoin() const = 0;
  virtual int32_t GetVaultDrawNeed() const = 0;

  // GameMgr.isInChallenge: a daily-challenge level is in play.
  virtual bool IsInChallenge() const = 0;
  // GameProgressMgr.m_CurrentLevelNum, the analytics parameter "level".
  virtual int32_t CurrentLevelNum() const = 0;
  // GameMgr.m_MainGamePanel is open.
  virtual bool IsLevelScreenOpen() const = 0;
  // GameMgr.StartGameLevel: (re)opens the level screen on the current level.
  virtual void StartGameLevel() = 0;
  // GameMgr.ShowBanner / HideBanner.
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  // GameMgr.ShowGetPropAnim(prop, count): the boosters fly to their level-screen button and are
  // added (the level starts first when its screen is not open).
  virtual void ShowGetPropAnim(PropEnum prop, int32_t count) = 0;
  // EventReportMgr.ReportEventByConfig(name, false, false): an event of the analytics table.
  virtual void ReportEventByConfig(const std::string& eventName) = 0;
};

}  // namespace MainGame
