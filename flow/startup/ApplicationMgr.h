#pragma once
// The game's application manager: fills the four start-up steps of AbstractApplicationMgr.
//
//   environment  60 frames per second, multi-touch off, the screen facts logged; in debug-tool
//                mode the testers' overlays (SetDebugToolsInstaller); one frame
//   framework    the configuration's log channels, the worker thread; one frame; the language
//                (I18NMgr) with the language packs' back-end client; the logo panel
//   services     the outside services, one per frame, then "start_app"
//   game         "start game"; the user-group query (once per install, not awaited); the game
//                manager's boot (GameMgr::PreLoad); the bar runs on to 100% (kLogoFillSeconds)
//                and shows it (kLogoFullSeconds); the logo closes and GameMgr::StartGame enters
//                the word game
//
// The game manager sits above the start-up: its boot and start are reached through the wired
// GameStartHost.
//
// Init, called by the first scene's AppLoader, connects the framework to the outside services
// (crash reports, analytics), starts the sequence on this component, reads the start argument and
// listens for resumes, on which it reads the argument again before the game manager looks at it.
// Lives on "[App]/ApplicationMgr".
//
// The first frame after the game took over (the home screen or level 1 is up and takes input)
// is announced once to the hook set with SetOnGameReady; the program logs its start-up time
// there.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "framework/app/AbstractApplicationMgr.h"
#include "framework/app/TimeDebugger.h"

namespace MainGame {

class ApplicationMgr : public TesselFramework::AbstractApplicationMgr<ApplicationMgr> {
 public:
  static constexpr std::string_view TMonoSingletonName = "[App]/ApplicationMgr";

  // After the boot, the loading bar runs from where it stands to full in this time (real
  // seconds), and full shows this long before the game takes over.
  static constexpr float kLogoFillSeconds = 0.3f;
  static constexpr float kLogoFullSeconds = 0.1f;

  static constexpr const char* net_data_saved_key = "net_data_saved_key";
  static constexpr const char* ab_net_data_key = "ab_data_net_key";

  void Init();
  // The launching intent's start argument into androidArgs (acted on once).
  void TryGetAndroidArgs();
  void OnAppPause(bool paused);
  // Clears the app's notifications from the tray in the player's notification group.
  void TryCleanNoti();
  // The once-per-install user-group query.
  void RequestNetAbData();
  // On the transport's worker thread: decodes the reply and hands a good one to the main thread
  // (for the manager behind `self`, if it still exists then).
  static void GetAbDataSuccess(engine::Ref<ApplicationMgr> self, const std::vector<uint8_t>& bytes);
  void HandleAbData(int32_t group);
  void GetAbDataFailed();

  void ShowLogoPanel() override;
  engine::Routine InitAppEnvironment() override;
  engine::Routine InitThirdSDK() override;
  engine::Routine InitFramework() override;
  engine::Routine StartGame() override;

  // The start argument: -1 until one is read, 0 once the game has acted on it.
  int32_t androidArgs = -1;
  // The start-up progress that the logo panel's bar eases toward.
  float progress = 0.3f;
  bool restoredAbData = false;
  bool installByDeepLink = false;
  // True once the sequence has run its last step.
  bool startFinished() const { return m_StartFinished; }
  // Called once, on the first frame after GameMgr::StartGame.
  static void SetOnGameReady(std::function<void()> hook) { OnGameReadyHook() = std::move(hook); }
  static std::function<void()>& DebugToolsInstaller() {
    static std::function<void()> install;
    return install;
  }
  bool gameReady() const { return m_GameReady; }
  // Builds the testers' overlays; called by InitAppEnvironment in debug-tool mode only
  // (AppConfig::debugToolMode Open).
  static void SetDebugToolsInstaller(std::function<void()> install) {
    DebugToolsInstaller() = std::move(install);
  }

 private:
  std::shared_ptr<TesselFramework::TimeDebugger> m_TimeDebugger;
  bool m_StartFinished = false;
  static std::function<void()>& OnGameReadyHook() {
    static std::function<void()> hook;
    return hook;
  }
  bool m_GameReady = false;
  bool m_PauseListening = false;
};

}  // namespace MainGame
