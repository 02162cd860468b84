/*
 * Registers engine types first, then the presentation components, the latter under a once flag.
 */
#include "presentation/setup/PresentationSetup.h"

#include <mutex>

#include "engine/setup/EngineSetup.h"
#include "engine/ui/ComponentRegistry.h"
#include "presentation/localisation/LocalisationComponents.h"
#include "presentation/panels/PanelComponents.h"
#include "presentation/tweens/TweenComponents.h"
#include "presentation/widgets/WidgetComponents.h"

namespace TesselFramework {

void RegisterPresentationTypes() {
  engine::RegisterEngineTypes();
  static std::once_flag once;
  // If a registration throws, call_once leaves the flag unset and passes the exception on, so
  // another call would run all four again.
  std::call_once(once, [] {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
    RegisterTweenComponents(registry);
    RegisterWidgetComponents(registry);
    RegisterLocalisationComponents(registry);
    RegisterPanelComponents(registry);
  });
}

}  // namespace TesselFramework
