#include "playerdata/rewards/RewardComponents.h"

#include <mutex>

#include "engine/Transform.h"
#include "engine/motion/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "playerdata/rewards/TopBarPanel.h"
#include "presentation/localisation/MyText.h"
#include "presentation/panels/PanelComponents.h"
#include "presentation/setup/PresentationSetup.h"

namespace MainGame {

void RegisterRewardTypes() {
  TesselFramework::RegisterPresentationTypes();
  static std::once_flag once;
  std::call_once(once, [] {
    auto& r = engine::ComponentRegistry::Instance();
    auto bar = r.Register<TopBarPanel>();
    TesselFramework::AddPanelFields<TopBarPanel>(bar);
    bar.Member("coinText", &TopBarPanel::coinText)
        .Member("coinFly", &TopBarPanel::coinFly)
        .Member("btn", &TopBarPanel::btn)
        .Member("topFrom", &TopBarPanel::topFrom)
        .Member("topEnd", &TopBarPanel::topEnd)
        .Member("coinAni", &TopBarPanel::coinAni)
        .Member("costNum", &TopBarPanel::costNum);
  });
}

}  // namespace MainGame
