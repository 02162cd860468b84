#pragma once
// The game's application manager: fills the four start-up steps of AbstractApplicationMgr.
//
//   environment  60 frames per second, multi-touch off, the screen facts logged; one frame
//   framework    the configuration's log channels, the worker thread; one frame; the language
//                (I18NMgr) with the language packs' back-end client; the logo panel
//   services     the outside services, one per frame, then "start_app"
//   game         "start game"; the country and the language packs (LocationMgr); then the game
//                takes over
//
// Init, called by the first scene's AppLoader, connects the framework to the outside services
// (crash reports, analytics) and starts the sequence on this component. Lives on
// "[App]/ApplicationMgr".
#include <memory>
#include <string_view>

#include "engine/Routine.h"
#include "framework/app/AbstractApplicationMgr.h"
#include "framework/app/TimeDebugger.h"

namespace MainGame {

class ApplicationMgr : public TesselFramework::AbstractApplicationMgr<ApplicationMgr> {
 public:
  static constexpr std::string_view TMonoSingletonName = "[App]/ApplicationMgr";

  void Init();

  void ShowLogoPanel() override;
  engine::Routine InitAppEnvironment() override;
  engine::Routine InitThirdSDK() override;
  engine::Routine InitFramework() override;
  engine::Routine StartGame() override;

  // The start argument: -1 until one is read, 0 once the game has acted on it.
  int32_t androidArgs = -1;
  // The start-up progress that the logo panel's bar eases toward.
  float progress = 0.3f;
  // True once the sequence has run its last step.
  bool startFinished() const { return m_StartFinished; }

 private:
  std::shared_ptr<TesselFramework::TimeDebugger> m_TimeDebugger;
  bool m_StartFinished = false;
};

}  // namespace MainGame
