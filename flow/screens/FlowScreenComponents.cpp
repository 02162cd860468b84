#include "flow/screens/FlowScreenComponents.h"

#include <mutex>

#include "engine/ui/ComponentRegistry.h"
#include "flow/screens/LevelPassPanel.h"
#include "presentation/panels/PanelComponents.h"
#include "presentation/setup/PresentationSetup.h"

namespace MainGame {

void RegisterFlowScreenTypes() {
  TesselFramework::RegisterPresentationTypes();
  static std::once_flag once;
  std::call_once(once, [] {
    auto levelPass = engine::ComponentRegistry::Instance().Register<LevelPassPanel>();
    TesselFramework::AddPanelFields<LevelPassPanel>(levelPass);
  });
}

}  // namespace MainGame
