/*
 * Holds the process-wide map from UI id to panel data. Both registration paths end in Add, where
 * the first entry for an id wins.
 */
#include "presentation/panels/UIDataTable.h"

#include "framework/logging/Log.h"

namespace TesselFramework {

std::map<int32_t, std::shared_ptr<UIData>>& UIDataTable::Map() {
  // Allocated once and never deleted, so the table stays usable while other statics are destroyed
  // at exit.
  static auto* map = new std::map<int32_t, std::shared_ptr<UIData>>();
  return *map;
}

void UIDataTable::Add(std::shared_ptr<UIData> data) {
  if (!data) return;
  auto [it, added] = Map().emplace(data->uiID(), data);
  if (!added) Log::Log_FrameWork("Already Add UIData:" + std::to_string(data->uiID()));
}

void UIDataTable::AddPanelData(int32_t uiHashID, const std::string& uiName,
                               const std::type_info* pType, bool singleton, int32_t cacheCount) {
  Add(std::make_shared<UIData>(uiHashID, uiName, pType, singleton, cacheCount));
}

UIData* UIDataTable::Get(int32_t uiID) {
  auto it = Map().find(uiID);
  return it == Map().end() ? nullptr : it->second.get();
}

std::optional<int32_t> UIDataTable::FindByName(const std::string& name) {
  // The map iterates in ascending id order, which is why the lowest id wins for a shared name.
  for (const auto& [id, data] : Map()) {
    if (data->name() == name) return id;
  }
  return std::nullopt;
}

size_t UIDataTable::Count() {
  return Map().size();
}

}  // namespace TesselFramework
