/*
 * Makes the daily challenge's cell, page and dialog types known to the component registry, so
 * templates that name them can be loaded. It has to run before such a template is loaded.
 */
#include "modes/dailychallenge/DailyChallengeComponents.h"

#include <mutex>

#include "engine/ui/ComponentRegistry.h"
#include "home/HomeComponents.h"
#include "modes/dailychallenge/DCCallenderItem.h"
#include "modes/dailychallenge/DCLevelPopDialogPanel.h"
#include "modes/dailychallenge/DCMonthItem.h"
#include "modes/dailychallenge/DCRewardDialogPanel.h"
#include "modes/dailychallenge/DCUnlockDialogPanel.h"
#include "presentation/panels/PanelRegistry.h"

namespace MainGame {

void RegisterDailyChallengeTypes() {
  RegisterHomeTypes();
  // The flag guards only the block below; RegisterHomeTypes above runs on each call and must
  // itself bear repeats.
  static std::once_flag once;
  std::call_once(once, [] {
    auto& r = engine::ComponentRegistry::Instance();
    r.Register<DCCallenderItem>();
    r.Register<DCMonthItem>();
    TesselFramework::RegisterPanel<DCRewardDialogPanel>(r);
    TesselFramework::RegisterPanel<DCLevelPopDialogPanel>(r);
    TesselFramework::RegisterPanel<DCUnlockDialogPanel>(r);
    TesselFramework::RegisterPanel<DCGuideDialogPanel>(r);
  });
}

}  // namespace MainGame
