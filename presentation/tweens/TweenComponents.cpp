/*
 * Makes VibrationComponent known to the component registry and binds its one template field, so
 * templates can create it and choose a kind.
 */
#include "presentation/tweens/TweenComponents.h"

#include "engine/ui/ComponentRegistry.h"
#include "presentation/tweens/VibrationMgr.h"

namespace TesselFramework {

void RegisterTweenComponents(engine::ComponentRegistry& registry) {
  registry.Register<VibrationComponent>().Member("vibrationEnum",
                                                 &VibrationComponent::vibrationEnum);
}

}  // namespace TesselFramework
