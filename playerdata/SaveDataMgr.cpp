#include "playerdata/SaveDataMgr.h"

#include "playerdata/NetSaveDataMgr.h"

namespace MainGame {

void SaveDataMgr::OnSingletonInit() {
  TesselFramework::DataUploadHook::Install(
      [](const std::string& key, std::shared_ptr<TesselFramework::IDataClass> record) {
        NetSaveDataMgr::S().TryUploadSaveData(key, std::move(record));
      });
}

TesselFramework::IDataClassHandler* SaveDataMgr::GetHandlerByNetKey(std::string_view key) const {
  if (key.empty()) return nullptr;
  for (const auto& handler : m_Handlers) {
    if (handler->GetNetDataKey() == key) return handler.get();
  }
  return nullptr;
}

void SaveDataMgr::RefreshDataByDay() {
  for (const auto& handler : m_Handlers)
    handler->RefreshDataByDay();
}

}  // namespace MainGame
