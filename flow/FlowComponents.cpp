#include "flow/FlowComponents.h"

#include <mutex>

#include "engine/GameObject.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/screens/FlowScreenComponents.h"
#include "flow/startup/LogoPanel.h"
#include "presentation/panels/PanelComponents.h"
#include "puzzle/screen/ScreenComponents.h"

namespace MainGame {
namespace {

void Register(engine::ComponentRegistry& r) {
  auto logo = r.Register<LogoPanel>();
  TesselFramework::AddPanelFields<LogoPanel>(logo);
  logo.Member("m_SplashImg", &LogoPanel::m_SplashImg)
      .Member("m_FillImg", &LogoPanel::m_FillImg)
      .Member("m_FillText", &LogoPanel::m_FillText)
      .Member("m_StartPart", &LogoPanel::m_StartPart);
}

}  // namespace

void RegisterFlowTypes() {
  RegisterScreenTypes();
  RegisterFlowScreenTypes();
  static std::once_flag once;
  std::call_once(once, [] { Register(engine::ComponentRegistry::Instance()); });
}

}  // namespace MainGame
