/*
 * Fills the shared component registry with the three pet item types and five pet panels, then
 * requests a UI hash ID for each panel. The home types are registered first, on each call, and
 * outside the once flag. The pet part runs once per process: concurrent callers wait for it to
 * finish, and if it throws, the flag stays unset and the next call tries again.
 */
#include "collections/pets/PetComponents.h"

#include <mutex>

#include "collections/pets/screens/PetGuideDialogPanel.h"
#include "collections/pets/screens/PetHatchPanel.h"
#include "collections/pets/screens/PetInfoDialogPanel.h"
#include "collections/pets/screens/PetItems.h"
#include "collections/pets/screens/PetMainPanel.h"
#include "collections/pets/screens/PetSwapDialogPanel.h"
#include "engine/ui/ComponentRegistry.h"
#include "home/HomeComponents.h"
#include "presentation/panels/PanelRegistry.h"
#include "presentation/panels/UIInfoConfig.h"

namespace MainGame {

void RegisterPetTypes() {
  RegisterHomeTypes();
  static std::once_flag once;
  std::call_once(once, [] {
    auto& r = engine::ComponentRegistry::Instance();
    r.Register<PetCardItem>();
    r.Register<PetSinewItem>();
    r.Register<PetRewardItem>();
    TesselFramework::RegisterPanel<PetMainPanel>(r);
    TesselFramework::RegisterPanel<PetHatchPanel>(r);
    TesselFramework::RegisterPanel<PetGuideDialogPanel>(r);
    TesselFramework::RegisterPanel<PetInfoDialogPanel>(r);
    TesselFramework::RegisterPanel<PetSwapDialogPanel>(r);
    // Scripts and tools open the pages by name.
    TesselFramework::UIHashIDOf<PetMainPanel>();
    TesselFramework::UIHashIDOf<PetHatchPanel>();
    TesselFramework::UIHashIDOf<PetGuideDialogPanel>();
    TesselFramework::UIHashIDOf<PetInfoDialogPanel>();
    TesselFramework::UIHashIDOf<PetSwapDialogPanel>();
  });
}

}  // namespace MainGame
