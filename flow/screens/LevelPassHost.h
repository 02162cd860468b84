#pragma once
// What the level-complete screen needs of the subsystems around it that sit above the game flow:
// the theme manager, the game manager's next level and rewarded ads, the daily-task stars, the
// coin vault's icon and the native toast. The program wires it in its composition root
// (base/Service.h); the common reward dialog the screen opens itself (Dialogs::Show).
//
//   LevelPassHost::Current().StartNextLevel();
//   base::Service<LevelPassHost>::Wire(std::make_shared<MyHost>());   // the program, or a test
// Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Service.h"
#include "engine/Routine.h"
#include "playerdata/records/ThemeConfig.h"

namespace engine {
class Sprite;
}

namespace MainGame {

class LevelPassHost {
 public:
  virtual ~LevelPassHost() = default;
  // The wired host (base::Service<LevelPassHost>).
  static LevelPassHost& Current() { return base::Service<LevelPassHost>::Get(); }

  // --- Themes (ThemeMgr) ---
  // The start-up's theme step: the theme list, the saved theme, then the background pictures'
  // download, which goes on by itself.
  virtual engine::Routine InitThemes() = 0;
  // The theme list in unlock order.
  virtual std::vector<Model::ThemeConfig> Themes() const = 0;
  // The first theme whose unlock level is above `level`; null when none is left.
  std::unique_ptr<Model::ThemeConfig> GetNextUnlockThemeConfig(int32_t level) const;
  // The levels between the theme before this one and this one (its own unlock level when it is
  // the first).
  int32_t GetNeed(const Model::ThemeConfig& theme) const;
  // The theme's background picture; null when it has none.
  virtual std::shared_ptr<engine::Sprite> ThemeBackground(const Model::ThemeConfig& theme) = 0;
  // Makes the theme current and saves it.
  virtual void UpdateTheme(const Model::ThemeConfig& theme) = 0;

  // --- The game manager (GameMgr) ---
  virtual void StartNextLevel() = 0;
  // A rewarded ad; `done(rewarded)` runs once, rewarded only when it was watched to its end.
  virtual void ShowReward(std::function<void(bool rewarded)> done) = 0;

  // --- Daily tasks (DailyTaskMgr, TaskProgressIcon) ---
  virtual void CompleteStarTask(int32_t taskId) = 0;
  // The star icon of the daily tasks: shown with its progress, or hidden.
  virtual void ShowTaskStars(bool show) = 0;

  // --- The coin vault's icon (VaultStateIcon) ---
  virtual void VaultIconOpen() = 0;
  virtual void VaultIconClose() = 0;
  // The coins' arrival at the icon; `arrived` runs when they are there (at once without it).
  virtual void PlayVaultCoinAnim(std::function<void()> arrived) = 0;

  // --- Native ---
  virtual void ShowToast(const std::string& text) = 0;
};

}  // namespace MainGame
