#pragma once
// The game manager's reach into the panel system by panel name: the UIID members and the panel
// classes that register themselves under their class name (HomePanel, MainGamePanel). A name that
// the registry does not know yet is a screen this build does not have: the call logs
// "no screen <name>" once per name on the game error channel and answers false, so the flow that
// asked goes on.
//
//   GameScreens::Open("HomePanel", PanelArgs(HomeArgs{.from = 1}));   // the panel's Args
//   if (GameScreens::IsOpen("LogoPanel")) ...
// Main thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "presentation/panels/PanelArgs.h"

namespace MainGame {

class GameScreens {
 public:
  static std::optional<int32_t> IdOf(std::string_view name);
  // Opens the panel (in its own layer, as UIMgr::OpenPanel); false when there is no such screen.
  static bool Open(std::string_view name, TesselFramework::PanelArgs args = {});
  // On top of every other panel (UIMgr::OpenTopPanel).
  static bool OpenTop(std::string_view name, TesselFramework::PanelArgs args = {});
  // Queued as a dialog (UIMgr::OpenDialogPanel, shown with its animation).
  static bool OpenDialog(std::string_view name, TesselFramework::PanelArgs args = {});
  static void Close(std::string_view name);
  static bool IsOpen(std::string_view name);

  // Sees every open and close as it is asked for ("open HomePanel", "top WaitingPanel",
  // "dialog DCRewardDialogPanel", "close MainGamePanel"), whether or not the screen exists; tests
  // read the flow with it. An empty recorder removes it; returns the previous one.
  using Recorder = std::function<void(const std::string& action)>;
  static Recorder SetRecorder(Recorder recorder);
};

}  // namespace MainGame
