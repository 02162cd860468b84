/*
 * Answers the economy screens' questions and orders by handing each one to the game flow. Amounts,
 * prices and unlock states come from static helpers, while the level, the banner and the challenge
 * state come from the game's managers. Nothing is cached here, so two calls can give different
 * answers when the game has moved on between them.
 */
#include "app/services/GameEconomyHost.h"

#include "flow/game/GameMgr.h"
#include "flow/levels/GameProgressMgr.h"
#include "flow/shared/FlowHost.h"
#include "flow/shared/GameUtility.h"
#include "flow/shared/RewardCoins.h"
#include "puzzle/screen/MainGamePanel.h"

namespace app {

using MainGame::GameMgr;
using MainGame::GameUtility;

int32_t GameEconomyHost::AdRewardCoins() const {
  return MainGame::RewardCoins::GetAdRewardCoins();
}
int32_t GameEconomyHost::SurpriseCoins() const {
  return MainGame::RewardCoins::GetSurpriseCoins();
}
float GameEconomyHost::GameCoinRewardGetPosY() const {
  return GameUtility::GetGameCoinRewardGetPosY();
}
bool GameEconomyHost::IsStampUnlock() const {
  return GameUtility::IsStampUnlock();
}
bool GameEconomyHost::IsTestStampPeriod() const {
  return GameUtility::IsTestStampPeriod();
}
int32_t GameEconomyHost::VaultCostCoin() const {
  return GameUtility::VaultCostCoin();
}
int32_t GameEconomyHost::VaultLevelRewardCoin() const {
  return GameUtility::VaultLevelRewardCoin();
}
int32_t GameEconomyHost::GetVaultDrawNeed() const {
  return GameUtility::GetVaultDrawNeed();
}
bool GameEconomyHost::IsInChallenge() const {
  // Reads the manager's field at the time of the call, so a caller that keeps the answer can hold
  // a stale one.
  return GameMgr::S().isInChallenge;
}
int32_t GameEconomyHost::CurrentLevelNum() const {
  return MainGame::GameProgressMgr::S().CurrentLevelNum();
}
bool GameEconomyHost::IsLevelScreenOpen() const {
  // The level screen counts as open exactly while MainGamePanel has a current instance.
  return MainGame::MainGamePanel::Current() != nullptr;
}
void GameEconomyHost::StartGameLevel() {
  GameMgr::S().StartGameLevel();
}
void GameEconomyHost::ShowBanner() {
  GameMgr::S().ShowBanner();
}
void GameEconomyHost::HideBanner() {
  GameMgr::S().HideBanner();
}
void GameEconomyHost::ShowGetPropAnim(MainGame::PropEnum prop, int32_t count) {
  GameMgr::S().ShowGetPropAnim(prop, count);
}
void GameEconomyHost::ReportEventByConfig(const std::string& eventName) {
  // Callers choose the event name only; both flags are fixed at false for events sent this way.
  MainGame::FlowHost::Current().ReportEventByConfig(eventName, false, false);
}

}  // namespace app
