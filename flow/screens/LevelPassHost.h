#pragma once
// What the level-complete screen needs of the subsystems around it that sit above the game flow
// or are not built yet: the theme manager, the game manager's next level and rewarded ads, the
// daily-task stars, the coin vault's icon and the common reward dialog. The game installs its own
// host; until then the stand-ins answer as the game does without those subsystems, so the screen
// plays offline on its own:
//
//   themes                no theme list: the theme bar stays hidden
//   next level, ad        nothing starts; no ad is ever watched to its end
//   reward dialog         opened through the panel registry when the game has it; else the
//                         rewards are granted at once and the screen goes on as after its close
//   vault icon            the coin arrival ends at once
//
//   LevelPassHost::Install(std::make_shared<MyHost>());   // the game, or a test
// Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "playerdata/PropItem.h"
#include "playerdata/records/ThemeConfig.h"

namespace MainGame {

class LevelPassHost {
 public:
  virtual ~LevelPassHost() = default;
  // The host in use: the installed one, else the stand-in.
  static LevelPassHost& Current();
  // Replaces the host (null puts the stand-in back).
  static void Install(std::shared_ptr<LevelPassHost> host);

  // --- Themes (ThemeMgr) ---
  // The theme list in unlock order.
  virtual std::vector<Model::ThemeConfig> Themes() const { return {}; }
  // The first theme whose unlock level is above `level`; null when none is left.
  std::unique_ptr<Model::ThemeConfig> GetNextUnlockThemeConfig(int32_t level) const;
  // The levels between the theme before this one and this one (its own unlock level when it is
  // the first).
  int32_t GetNeed(const Model::ThemeConfig& theme) const;
  // The sprite name of the theme's background picture.
  virtual std::string ThemeBackgroundSprite(const Model::ThemeConfig& theme) const;
  // Makes the theme current and saves it.
  virtual void UpdateTheme(const Model::ThemeConfig& /*theme*/) {}

  // --- The game manager (GameMgr) ---
  virtual void StartNextLevel() {}
  // A rewarded ad; `done(rewarded)` runs once, rewarded only when it was watched to its end.
  virtual void ShowReward(std::function<void(bool rewarded)> done) {
    if (done) done(false);
  }

  // --- Daily tasks (DailyTaskMgr, TaskProgressIcon) ---
  virtual void CompleteStarTask(int32_t /*taskId*/) {}
  // The star icon of the daily tasks: shown with its progress, or hidden.
  virtual void ShowTaskStars(bool /*show*/) {}

  // --- The coin vault's icon (VaultStateIcon) ---
  virtual void VaultIconOpen() {}
  virtual void VaultIconClose() {}
  // The coins' arrival at the icon; `arrived` runs when they are there.
  virtual void PlayVaultCoinAnim(std::function<void()> arrived) {
    if (arrived) arrived();
  }

  // --- The common reward dialog (RewardCommonDialogPanel) ---
  // Opens it on top with the rewards and answers true: it grants them and sends
  // OnRewardDialogPanelClose when it closes. False: no dialog opened (the rewards are granted).
  virtual bool OpenRewardDialog(const std::vector<PropItem>& rewards);

  // --- Native ---
  virtual void ShowToast(const std::string& text);
};

}  // namespace MainGame
