#pragma once
// The template names of the tween folder's components (RegisterPresentationTypes calls this
// once):
//
//   {"component": "VibrationComponent", "vibrationEnum": "Click"}
namespace engine {
class ComponentRegistry;
}

namespace TesselFramework {

void RegisterTweenComponents(engine::ComponentRegistry& registry);

}  // namespace TesselFramework
