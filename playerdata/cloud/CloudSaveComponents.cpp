/*
 * Registers the cloud-save and account-deletion panels, first as component types and then by their
 * panel ids, after the general presentation types they are added to.
 */
#include "playerdata/cloud/CloudSaveComponents.h"

#include <mutex>

#include "engine/ui/ComponentRegistry.h"
#include "playerdata/cloud/DeleteAccountPanels.h"
#include "playerdata/cloud/FBSaveDataDialogPanel.h"
#include "playerdata/cloud/SaveDataSelectDialogPanel.h"
#include "presentation/panels/PanelRegistry.h"
#include "presentation/setup/PresentationSetup.h"

namespace MainGame {

void RegisterCloudSaveTypes() {
  TesselFramework::RegisterPresentationTypes();
  static std::once_flag once;
  // The flag limits the component registration to one run, so the function may be called
  // repeatedly. The calls before and after this block run each time.
  std::call_once(once, [] {
    auto& r = engine::ComponentRegistry::Instance();
    TesselFramework::RegisterPanel<FBSaveDataDialogPanel>(r);
    TesselFramework::RegisterPanel<SaveDataSelectDialogPanel>(r);
    TesselFramework::RegisterPanel<DeleteAccountPanel>(r);
    TesselFramework::RegisterPanel<DeleteAccountStepPanel>(r);
  });
  // The registry entries, so the panels open by name (the settings dialog, the cloud save).
  TesselFramework::UIHashIDOf<FBSaveDataDialogPanel>();
  // The returned id is not used; the call is made for its effect on the registry.
  TesselFramework::UIHashIDOf<SaveDataSelectDialogPanel>();
  TesselFramework::UIHashIDOf<DeleteAccountPanel>();
  TesselFramework::UIHashIDOf<DeleteAccountStepPanel>();
}

}  // namespace MainGame
