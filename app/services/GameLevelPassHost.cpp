#include "app/services/GameLevelPassHost.h"

#include <utility>

#include "flow/game/GameMgr.h"
#include "framework/net/AndroidNativeHelper.h"
#include "home/themes/ThemeMgr.h"

namespace app {
namespace {

MainGame::ThemeMgr& Themes() {
  MainGame::ThemeMgr& themes = MainGame::ThemeMgr::S();
  // The start-up chain loads the list; a level finished before it ran loads it here.
  if (!themes.CurrentTheme()) themes.InitNow();
  return themes;
}

}  // namespace

GameLevelPassHost::GameLevelPassHost(std::shared_ptr<MainGame::LevelPassHost> unbuilt)
    : m_Unbuilt(std::move(unbuilt)) {}

std::vector<Model::ThemeConfig> GameLevelPassHost::Themes() const {
  return app::Themes().ThemeConfigs();
}

std::shared_ptr<engine::Sprite> GameLevelPassHost::ThemeBackground(
    const Model::ThemeConfig& theme) {
  return app::Themes().GetBgSprite(theme.background);
}

void GameLevelPassHost::UpdateTheme(const Model::ThemeConfig& theme) {
  app::Themes().UpdateTheme(theme);
}

void GameLevelPassHost::StartNextLevel() {
  MainGame::GameMgr::S().StartNextLevel();
}

void GameLevelPassHost::ShowReward(std::function<void(bool rewarded)> done) {
  MainGame::GameMgr::S().ShowReward([done = std::move(done)](const std::string&, bool rewarded) {
    if (done) done(rewarded);
  });
}

void GameLevelPassHost::CompleteStarTask(int32_t taskId) {
  m_Unbuilt->CompleteStarTask(taskId);
}

void GameLevelPassHost::ShowTaskStars(bool show) {
  m_Unbuilt->ShowTaskStars(show);
}

void GameLevelPassHost::VaultIconOpen() {
  m_Unbuilt->VaultIconOpen();
}

void GameLevelPassHost::VaultIconClose() {
  m_Unbuilt->VaultIconClose();
}

void GameLevelPassHost::PlayVaultCoinAnim(std::function<void()> arrived) {
  m_Unbuilt->PlayVaultCoinAnim(std::move(arrived));
}

void GameLevelPassHost::ShowToast(const std::string& text) {
  TesselFramework::AndroidNativeHelper::S().ShowToast(text);
}

}  // namespace app
