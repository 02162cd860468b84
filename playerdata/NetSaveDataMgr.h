#pragma once
// The cloud save's side of the save records: every written record that has a cloud key is
// offered here and queued for the next upload.
//
// An offer is dropped while uploads are not allowed (CheckNeedUpload). A level-progress or
// daily-challenge record travels only for the device language: its key names the record class
// and the language ("m_SaveProgressData_Spanish_Handler", "m_DCData_Polish_Handler"), and a key
// of another language is refused with the error "[NetData]: upload level data language <name>
// not match". Otherwise the record goes into the queue under its key, replacing an earlier one.
//
// The queue holds the record objects themselves (shared with their handlers), not copies.
// Main thread for the offers; the queue itself is locked.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "framework/app/TSingleton.h"
#include "framework/storage/IDataClass.h"

namespace MainGame {

class NetSaveDataMgr : public TesselFramework::TSingleton<NetSaveDataMgr> {
 public:
  static constexpr const char* tag = "[NetData]: ";

  // Offers a just-written record; never throws for the cases above.
  void TryUploadSaveData(const std::string& key,
                         std::shared_ptr<TesselFramework::IDataClass> record);

  // Whether uploads are allowed now: not after an account deletion, and only once the cloud
  // save has allowed them for this run.
  bool CheckNeedUpload() const;
  void SetCanUpLoad(bool allowed) { canUpLoad = allowed; }
  bool canUpLoad = false;

  // Something changed that the cloud should get soon (a coin change, a level clear): starts an
  // upload pass when uploads are allowed. The pass itself comes with the cloud save's upload;
  // until then a request is only counted.
  void OnUploadDataState();
  int32_t uploadPassRequests() const { return m_UploadPassRequests; }
  bool isDeleted = false;  // the account was deleted in this run: nothing more travels

  // The language whose level records travel: the device language's name ("English",
  // "Spanish", ...). English until the localisation manager sets it at start-up.
  void SetDeviceLanguage(std::string languageName) { m_DeviceLanguage = std::move(languageName); }
  const std::string& deviceLanguage() const { return m_DeviceLanguage; }

  // The key's parts between "_": the record class (second part) and, for per-language records,
  // the language (third part); empty when the key has no such part.
  static std::string GetDataTypeNameByKey(std::string_view key);
  static std::string GetDataLan(std::string_view key);

  // A copy of the queue: cloud key -> record.
  std::map<std::string, std::shared_ptr<TesselFramework::IDataClass>> ToUploadSnapshot() const;
  void ClearUploadQueue();

 private:
  std::string m_DeviceLanguage = "English";
  int32_t m_UploadPassRequests = 0;
  mutable std::mutex m_ToUploadLock;
  std::map<std::string, std::shared_ptr<TesselFramework::IDataClass>> m_ToUploadDic;
};

}  // namespace MainGame
