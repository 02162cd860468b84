#include "engine/setup/EngineSetup.h"

#include <mutex>

#include "engine/setup/MotionComponents.h"
#include "engine/setup/UIComponents.h"
#include "engine/ui/ComponentRegistry.h"

namespace engine {

void RegisterEngineTypes() {
  static std::once_flag once;
  std::call_once(once, [] {
    ComponentRegistry& registry = ComponentRegistry::Instance();
    RegisterUIComponents(registry);
    RegisterMotionComponents(registry);
  });
}

}  // namespace engine
