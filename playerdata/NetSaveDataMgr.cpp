#include "playerdata/NetSaveDataMgr.h"

#include <vector>

#include "base/Text.h"
#include "framework/logging/Log.h"

namespace MainGame {

using TesselFramework::Log;

namespace {

std::string KeyPart(std::string_view key, size_t index) {
  std::vector<std::string> parts = base::Split(key, '_');
  return index < parts.size() ? parts[index] : std::string();
}

bool IsPerLanguageRecord(const std::string& typeName) {
  return typeName == "SaveProgressData" || typeName == "DCData";
}

}  // namespace

bool NetSaveDataMgr::CheckNeedUpload() const {
  return !isDeleted && canUpLoad;
}

void NetSaveDataMgr::OnUploadDataState() {
  if (!CheckNeedUpload()) return;
  ++m_UploadPassRequests;
}

std::string NetSaveDataMgr::GetDataTypeNameByKey(std::string_view key) {
  return KeyPart(key, 1);
}

std::string NetSaveDataMgr::GetDataLan(std::string_view key) {
  return KeyPart(key, 2);
}

void NetSaveDataMgr::TryUploadSaveData(const std::string& key,
                                       std::shared_ptr<TesselFramework::IDataClass> record) {
  if (!CheckNeedUpload()) return;
  Log::i(std::string(tag) + "try upload save data key:" + key);
  if (IsPerLanguageRecord(GetDataTypeNameByKey(key))) {
    const std::string language = GetDataLan(key);
    if (language != m_DeviceLanguage) {
      Log::e(std::string(tag) + "upload level data language " + language + " not match");
      return;
    }
  }
  std::lock_guard lock(m_ToUploadLock);
  m_ToUploadDic.insert_or_assign(key, std::move(record));
}

std::map<std::string, std::shared_ptr<TesselFramework::IDataClass>>
NetSaveDataMgr::ToUploadSnapshot() const {
  std::lock_guard lock(m_ToUploadLock);
  return m_ToUploadDic;
}

void NetSaveDataMgr::ClearUploadQueue() {
  std::lock_guard lock(m_ToUploadLock);
  m_ToUploadDic.clear();
}

}  // namespace MainGame
