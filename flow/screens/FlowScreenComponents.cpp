#include "flow/screens/FlowScreenComponents.h"

#include <mutex>

#include "flow/screens/LevelPassPanel.h"
#include "presentation/panels/PanelRegistry.h"
#include "presentation/setup/PresentationSetup.h"

namespace MainGame {

void RegisterFlowScreenTypes() {
  TesselFramework::RegisterPresentationTypes();
  static std::once_flag once;
  std::call_once(once, [] { TesselFramework::RegisterPanel<LevelPassPanel>(); });
}

}  // namespace MainGame
