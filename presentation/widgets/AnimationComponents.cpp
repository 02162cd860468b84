// The template names of the effect, animation and button components, with their fields:
//
//   {"component": "EffectMask"}                          clips the particles below it
//   {"component": "UIParticlePanel"}                     the overlay panel of UI effects
#include "engine/ui/ComponentRegistry.h"
#include "presentation/panels/PanelComponents.h"
#include "presentation/widgets/EffectMask.h"
#include "presentation/widgets/UIParticlePanel.h"
#include "presentation/widgets/WidgetComponents.h"

namespace TesselFramework {
namespace {

void RegisterEffects(engine::ComponentRegistry& r) {
  r.Register<EffectMask>();
  auto panel = r.Register<UIParticlePanel>();
  AddPanelFields<UIParticlePanel>(panel);
}

}  // namespace

void RegisterAnimationComponents(engine::ComponentRegistry& registry) {
  RegisterEffects(registry);
}

}  // namespace TesselFramework
