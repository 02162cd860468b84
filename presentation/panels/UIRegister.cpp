/*
 * Fills the panel data table at start-up, from the engine's own panels and the UIID names, and
 * offers a separate entry point for panels described by a UIInfoConfigAttribute.
 */
#include "presentation/panels/UIRegister.h"

#include "presentation/panels/TipDialogPanel.h"
#include "presentation/panels/UIDataTable.h"
#include "presentation/panels/UIInfoConfig.h"
#include "presentation/panels/WaitingPanel.h"

namespace TesselFramework {

void RegisterUIInfo(const UIInfoConfigAttribute& info) {
  UIDataTable::AddPanelData(info.hashID, std::string(info.uiName), nullptr, true, info.cacheCount);
}

void UIRegister::Register() {
  // Once only: a second run would log every entry as a duplicate.
  static bool done = false;
  if (done) return;
  done = true;
  UIDataTable::AddPanelData(EngineUI::FloatMessagePanel, nullptr, true, 0);
  UIDataTable::AddPanelData(EngineUI::MaskPanel, nullptr, true, 0);
  for (const auto& entry : EnumNames(UIID{})) {
    UIDataTable::AddPanelData(entry.value, nullptr, true, UIIDCacheCount(entry.value));
  }
}

void UIRegister::RegisterFrameworkClasses() {
  // Called for the side effect of creating the class's entry; the returned id is not needed.
  UIHashIDOf<TipDialogPanel>();
  UIHashIDOf<WaitingPanel>();
}

}  // namespace TesselFramework
