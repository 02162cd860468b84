#pragma once
// The level-complete screen's host in the running game: the themes come from the theme manager
// (the theme bar fills towards the next theme, which is worn when reached), Next and the
// rewarded ads from the game manager, the toast from the native helper, the coin vault's icon
// from the screen's own VaultStateIcon; the daily-task stars, not built yet, go to their
// placeholder.
//
//   base::Service<LevelPassHost>::Wire(std::make_shared<GameLevelPassHost>(placeholder));
// Main thread only.
#include <memory>

#include "flow/screens/LevelPassHost.h"

namespace app {

class GameLevelPassHost : public MainGame::LevelPassHost {
 public:
  // `unbuilt` answers for the parts not built yet.
  explicit GameLevelPassHost(std::shared_ptr<MainGame::LevelPassHost> unbuilt);

  // The theme manager's live list: the daily challenge's reward themes (unlock 0, never the
  // next one on the bar), then the shipped themes in unlock order.
  engine::Routine InitThemes() override;
  std::vector<Model::ThemeConfig> Themes() const override;
  std::shared_ptr<engine::Sprite> ThemeBackground(const Model::ThemeConfig& theme) override;
  void UpdateTheme(const Model::ThemeConfig& theme) override;
  void StartNextLevel() override;
  void ShowReward(std::function<void(bool rewarded)> done) override;
  void CompleteStarTask(int32_t taskId) override;
  void ShowTaskStars(bool show) override;
  void VaultIconOpen() override;
  void VaultIconClose() override;
  void PlayVaultCoinAnim(std::function<void()> arrived) override;
  void ShowToast(const std::string& text) override;

 private:
  std::shared_ptr<MainGame::LevelPassHost> m_Unbuilt;
};

}  // namespace app
