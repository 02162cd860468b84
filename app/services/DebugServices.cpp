// The testers' overlays: the start-up builds them in debug-tool mode (ApplicationMgr).
#include "app/services/Wiring.h"
#include "debug/DebugTools.h"
#include "flow/startup/ApplicationMgr.h"

namespace app::wiring {

void WireDebugServices() {
  MainGame::ApplicationMgr::SetDebugToolsInstaller([] { MainGame::DebugTools::Install(); });
}

void UnwireDebugServices() {
  MainGame::ApplicationMgr::SetDebugToolsInstaller(nullptr);
}

}  // namespace app::wiring
