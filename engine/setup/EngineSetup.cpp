/*
 * Registers the engine's systems and then its template component types, once per process, under a
 * flag that also makes concurrent callers wait until the first has finished.
 */
#include "engine/setup/EngineSetup.h"

#include <mutex>

#include "engine/EngineSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/particles/EffectStepper.h"
#include "engine/setup/MotionComponents.h"
#include "engine/setup/UIComponents.h"
#include "engine/shared/CameraTargetPass.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/GUI.h"
#include "engine/ui/UISystem.h"

namespace engine {

void RegisterEngineTypes() {
  static std::once_flag once;
  // An exception leaves the flag unset and reaches the caller, so the next call starts again from
  // the top.
  std::call_once(once, [] {
    // Systems with frame hooks of the same phase and order run in this order.
    RegisterEngineSystem<UISystem>();
    RegisterEngineSystem<detail::TweenRunner>();
    RegisterEngineSystem<AudioSystem>();
    RegisterEngineSystem<EffectStepper>();
    RegisterEngineSystem<CameraTargetPass>();
    RegisterEngineSystem<ImmediateGui>();

    ComponentRegistry& registry = ComponentRegistry::Instance();
    RegisterUIComponents(registry);
    RegisterMotionComponents(registry);
  });
}

}  // namespace engine
