/*
 * Builds JSON snapshots of the panel manager's state: the panel lists in one call, the floating
 * messages in the other. Both start from a skeleton with every key present, so the output has the
 * same shape when there is no manager yet.
 */
#include "presentation/panels/PanelStateDump.h"

#include "presentation/panels/BackMgr.h"
#include "presentation/panels/FloatMessagePanel.h"
#include "presentation/panels/UIMgr.h"

namespace TesselFramework {
namespace {

// An id without a registry entry still shows up, as its decimal text: 70 becomes "70".
std::string NameOf(int32_t uiID) {
  UIData* data = UIDataTable::Get(uiID);
  return data ? data->name() : std::to_string(uiID);
}

}  // namespace

nlohmann::json PanelStateDump::Panels() {
  nlohmann::json out = {{"open", nlohmann::json::array()},
                        {"queue", nlohmann::json::array()},
                        {"showing", nullptr},
                        {"cached", nlohmann::json::array()}};
  UIMgr* mgr = UIMgr::S();
  if (!mgr) return out;
  engine::GameObject* backTarget = BackMgr::S().NextBackTarget();
  const auto& active = mgr->activePanels();
  // Walks from the last element to the first. The test reads i and then decrements it: with three
  // panels the body sees 2, 1, 0, and an empty list is never entered.
  for (size_t i = active.size(); i-- > 0;) {
    const PanelInfo& info = *active[i];
    AbstractPanel* panel = info.abstractPanel();
    bool holdsBack = false;
    if (panel && backTarget) {
      // The target is matched through the hierarchy because it can be an object inside the panel.
      holdsBack = backTarget->transform()->IsChildOf(panel->transform());
    }
    out["open"].push_back({{"id", info.uiID()},
                           {"name", NameOf(info.uiID())},
                           {"panelId", info.panelID()},
                           {"state", std::string(base::EnumName(info.state()))},
                           {"sortIndex", info.sortIndex()},
                           {"backKey", holdsBack}});
  }
  for (const auto& command : mgr->dialogQueue())
    out["queue"].push_back(NameOf(command.uiId));
  if (mgr->doingCommand()) out["showing"] = NameOf(mgr->doingCommand()->uiId);
  for (const auto& info : mgr->cachedPanels())
    out["cached"].push_back(NameOf(info->uiID()));
  return out;
}

nlohmann::json PanelStateDump::Toasts() {
  nlohmann::json out = {{"shown", nlohmann::json::array()}, {"waiting", 0}};
  UIMgr* mgr = UIMgr::S();
  if (!mgr) return out;
  // A null and a panel of another class both end as null here, which leaves the skeleton
  // unchanged.
  if (auto* panel = dynamic_cast<FloatMessagePanel*>(mgr->FindPanel(EngineUI::FloatMessagePanel))) {
    for (const std::string& text : panel->shownTexts())
      out["shown"].push_back(text);
    out["waiting"] = panel->waitingCount();
  }
  return out;
}

}  // namespace TesselFramework
