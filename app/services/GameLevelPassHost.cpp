#include "app/services/GameLevelPassHost.h"

#include <utility>

#include "engine/GameObject.h"
#include "flow/game/GameMgr.h"
#include "flow/screens/LevelPassPanel.h"
#include "framework/net/AndroidNativeHelper.h"
#include "home/themes/ThemeMgr.h"
#include "playerdata/economy/VaultStateIcon.h"
#include "presentation/panels/UIMgr.h"
#include "tasks/DailyTaskMgr.h"

namespace app {
namespace {

// The vault icon of the open level-complete screen.
MainGame::VaultStateIcon* LevelPassVaultIcon() {
  // Each step can come up empty: no UI manager, no open screen, no icon object, no component on
  // it. All of these end as null, so callers need one test, and no pointer is kept that could
  // outlive the screen.
  TesselFramework::UIMgr* ui = TesselFramework::UIMgr::S();
  MainGame::LevelPassPanel* screen = ui ? ui->FindPanel<MainGame::LevelPassPanel>() : nullptr;
  engine::GameObject* go = screen ? screen->vaultStateIcon.get() : nullptr;
  return go ? go->GetComponent<MainGame::VaultStateIcon>() : nullptr;
}

MainGame::ThemeMgr& Themes() {
  MainGame::ThemeMgr& themes = MainGame::ThemeMgr::S();
  // The start-up chain loads the list; a level finished before it ran loads it here.
  if (!themes.CurrentTheme()) themes.InitNow();
  return themes;
}

}  // namespace

// The argument must not be null: ShowTaskStars calls through it without a test.
GameLevelPassHost::GameLevelPassHost(std::shared_ptr<MainGame::LevelPassHost> unbuilt)
    : m_Unbuilt(std::move(unbuilt)) {}

engine::Routine GameLevelPassHost::InitThemes() {
  co_await MainGame::ThemeMgr::S().Init();
}

std::vector<Model::ThemeConfig> GameLevelPassHost::Themes() const {
  // The app:: prefix is needed: inside the class the plain name finds this method, not the helper
  // above that loads the list on demand.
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
  // The game manager's callback also carries a text, which the screen has no use for and which is
  // dropped here.
  MainGame::GameMgr::S().ShowReward([done = std::move(done)](const std::string&, bool rewarded) {
    if (done) done(rewarded);
  });
}

void GameLevelPassHost::CompleteStarTask(int32_t taskId) {
  MainGame::DailyTaskMgr::S().CompleteStarTaskById(taskId);
}

void GameLevelPassHost::ShowTaskStars(bool show) {
  m_Unbuilt->ShowTaskStars(show);
}

void GameLevelPassHost::VaultIconOpen() {
  if (MainGame::VaultStateIcon* icon = LevelPassVaultIcon()) icon->OnPanelOpen();
}

void GameLevelPassHost::VaultIconClose() {
  if (MainGame::VaultStateIcon* icon = LevelPassVaultIcon()) icon->OnClose();
}

void GameLevelPassHost::PlayVaultCoinAnim(std::function<void()> arrived) {
  MainGame::VaultStateIcon* icon = LevelPassVaultIcon();
  // Without its icon (a screen made from an older template) the coins arrive at once.
  if (!icon || !icon->isActiveAndEnabled()) {
    // The callback has to run even when there is no animation, or whatever the caller hangs on the
    // coins' arrival would never happen.
    if (arrived) arrived();
    return;
  }
  icon->PlayCoinAnim(std::move(arrived));
}

void GameLevelPassHost::ShowToast(const std::string& text) {
  TesselFramework::AndroidNativeHelper::S().ShowToast(text);
}

}  // namespace app
