#pragma once
// Placeholders for the subsystems around the game flow that are not built yet. Each records its
// use (base::ServicePlaceholders) and answers the way the game plays on without its subsystem:
// nothing shown, nothing sent, built-in defaults, a panel's close action at once.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "flow/screens/LevelPassHost.h"
#include "flow/shared/FlowPanels.h"
#include "flow/shared/SideModeHosts.h"

namespace app::placeholders {

// "TournamentMgr": never active, no season; the unlock still sets the player record's flag.
class TournamentPlaceholder : public MainGame::TournamentHost {
 public:
  TournamentPlaceholder();
  bool IsTournamentActive() const override;
  void TournamentOnUnlock() override;
  int32_t GetCurSeasonId() const override;
  base::DateTime GetSeasonStartTime(int32_t seasonId) const override;
  void UpNewTour() override;
};

// "ChristmasMgr" (items on 2 words); the stamp half answers from the stamp manager.
class SeasonalEventsPlaceholder : public MainGame::SeasonalEventsHost {
 public:
  SeasonalEventsPlaceholder();
  int32_t GetChristmasCount() const override;
  int32_t CreateStampTicketCount() const override;
  bool IsStampActivityGmOpen() const override;
};

// "SearchGameSystem" (its unlock does nothing); the daily challenge's part is the game's
// (app::GameSideModes).
class SideModesPlaceholder : public MainGame::SideModesHost {
 public:
  SideModesPlaceholder();
  void OnSearchGameUnlock() override;
};

// The panels not built yet, each under its own name. The game's panels (GameFlowPanels) derive
// from it and override the built ones; a built one reaching it here is not shown.
class PanelsPlaceholder : public MainGame::FlowPanels {
 public:
  PanelsPlaceholder();
  void OpenReviewPanel() override;
  // Runs the close action at once, so the level's end goes on.
  void QueueSurpriseGiftsPanel(std::function<void()> onClose) override;
  void QueueSplashUnlockDialog() override;
  void OpenVaultShopDialog() override;
  void OpenRewardCommonDialog(const std::vector<MainGame::PropItem>& rewards, int32_t from,
                              bool nextFrame) override;
  void QueueDictionaryDialog(int32_t scene, const std::string& word) override;
  void QueueWordCheckerDialog(int32_t scene) override;
  void OpenNewMissionFinishTipPanel() override;
  // Grants the rewards the dialog would have granted and lets the level's finish check go on
  // (the word line paused it for the dialog's flight).
  void OpenCongratulationDialog(const std::vector<MainGame::PropItem>& rewards) override;
  void ShowFloatMsg(const std::string& text) override;
  void OpenLevelThemePanel(bool newPanel, const std::vector<std::any>& args) override;
  void CloseLevelThemePanel(bool newPanel) override;
  void PlayUpAnim(MainGame::PropEnum prop, int32_t count, engine::GameObject* over) override;
};

// The level-complete screen's parts not built yet: "TaskProgressIcon" (the star icon).
// The game's host (GameLevelPassHost) hands these on to it.
class LevelPassPlaceholder : public MainGame::LevelPassHost {
 public:
  LevelPassPlaceholder();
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
};

}  // namespace app::placeholders
