/*
 * Registers the level-complete panel after the presentation and economy types it builds on.
 */
#include "flow/screens/FlowScreenComponents.h"

#include <mutex>

#include "flow/screens/LevelPassPanel.h"
#include "playerdata/economy/EconomyComponents.h"
#include "presentation/panels/PanelRegistry.h"
#include "presentation/setup/PresentationSetup.h"

namespace MainGame {

void RegisterFlowScreenTypes() {
  TesselFramework::RegisterPresentationTypes();
  // The level-complete screen carries the coin vault's icon.
  RegisterEconomyTypes();
  static std::once_flag once;
  // Guards only the panel; the two calls above run on every call.
  std::call_once(once, [] { TesselFramework::RegisterPanel<LevelPassPanel>(); });
}

}  // namespace MainGame
