/*
 * Registers the hidden temple's component and panel classes, after those of the home screen.
 */
#include "modes/hiddentemple/HiddenTempleComponents.h"

#include <mutex>

#include "engine/ui/ComponentRegistry.h"
#include "home/HomeComponents.h"
#include "modes/hiddentemple/BrickItem.h"
#include "modes/hiddentemple/HiddenBrickInput.h"
#include "modes/hiddentemple/HiddenTempleBox.h"
#include "modes/hiddentemple/HiddenTempleGuidePanels.h"
#include "modes/hiddentemple/HiddenTemplePanel.h"
#include "presentation/panels/PanelRegistry.h"
#include "presentation/panels/UIMgr.h"

namespace MainGame {

void RegisterHiddenTempleTypes() {
  RegisterHomeTypes();
  RegisterHomePanels();
  // Guards just the lambda below; the home registration above and the UIHashIDOf calls at the end
  // run on each call.
  static std::once_flag once;
  std::call_once(once, [] {
    auto& r = engine::ComponentRegistry::Instance();
    r.Register<BrickItem>();
    r.Register<HiddenBrickInput>();
    // Exposes index under its name so that the template can give each box its own level number.
    r.Register<HiddenTempleBox>().Member("index", &HiddenTempleBox::index);
    TesselFramework::RegisterPanel<HiddenTemplePanel>(r)
        .Member("boxes", &HiddenTemplePanel::boxes)
        .Member("blurMaterial", &HiddenTemplePanel::blurMaterial);
    TesselFramework::RegisterPanel<HiddenTempleGuidePanel>(r);
    TesselFramework::RegisterPanel<HiddenBlockGuidePanel>(r);
  });
  // The results are dropped: the calls are made for their effect, and come after the panels have
  // been registered.
  TesselFramework::UIHashIDOf<HiddenTemplePanel>();
  TesselFramework::UIHashIDOf<HiddenTempleGuidePanel>();
  TesselFramework::UIHashIDOf<HiddenBlockGuidePanel>();
}

}  // namespace MainGame
