/*
 * Registers the logo panel's type with the shared component registry, once the two sets of screen
 * types have been registered.
 */
#include "flow/FlowComponents.h"

#include <mutex>

#include "engine/GameObject.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/screens/FlowScreenComponents.h"
#include "flow/startup/LogoPanel.h"
#include "presentation/panels/PanelRegistry.h"
#include "puzzle/screen/ScreenComponents.h"

namespace MainGame {
namespace {

void Register(engine::ComponentRegistry& r) {
  TesselFramework::RegisterPanel<LogoPanel>(r);
}

}  // namespace

void RegisterFlowTypes() {
  RegisterScreenTypes();
  RegisterFlowScreenTypes();
  // The flag guards only this file's own registration; the two calls above are made every time.
  static std::once_flag once;
  std::call_once(once, [] { Register(engine::ComponentRegistry::Instance()); });
}

}  // namespace MainGame
