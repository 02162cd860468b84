#pragma once
// The file handler of one save record class: loads the record from its file once, makes a fresh
// one when there is no usable file, writes it whenever it is dirty (at the end of the frame, on
// pause and on quit), and offers it to the cloud save after each write.
//
// The registry drives each handler in this order: construct; optionally clear ENCRY and set the
// file name (both fix the path, so they come before Load); EnableAutoSave; Load; set netDataKey.
//
// Writes: the dirty flag is cleared only after the file was written, so a failed write (a full
// disk, a folder that went away) is tried again at the next save point. Files are replaced
// through a temporary file (IOHelper), so a crash leaves the old record or the new one.
//
// Loads: a file that cannot be read (undecipherable, not JSON for the record) is kept aside as
// "<file>.bad" (replacing an older one), the event "save_data_load_reset" {data: file name} is
// reported, and the record starts from its defaults, which the end of the frame writes.
//
// Log lines and events, all without the record's content:
//   low-level log  "load <name> data err:<why>"   a load failed outside the reader; fresh record
//                  "save data error:<why>"        a write threw; event "save_data_load_write_err"
//                  "on save data error:<why>"     the cloud-save offer threw
//   Log (Error)    "save data <Class> load error:<why>"  OnDataLoadFinish threw; event
//                                                 "save_data_load_finish_err" {err: why}
//
// Main thread only. A handler lives for the whole run in the game; destroying one unsubscribes it.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include "base/DebugLog.h"
#include "engine/Ref.h"
#include "framework/app/HalvarBehaviour.h"
#include "framework/app/ServiceHooks.h"
#include "framework/logging/Log.h"
#include "framework/storage/IDataClassHandler.h"
#include "framework/storage/IOHelper.h"
#include "framework/storage/SerializeHelper.h"

namespace TesselFramework {

template <DataClassRecord T>
class DataClassHandler : public IDataClassHandler {
 public:
  // The record's cloud-save key; empty: never offered for upload.
  std::string netDataKey;
  // Whether the file is enciphered and, without a file name, whether the default name is hashed.
  bool ENCRY = true;

  DataClassHandler() = default;
  ~DataClassHandler() override { Unsubscribe(); }
  DataClassHandler(const DataClassHandler&) = delete;
  DataClassHandler& operator=(const DataClassHandler&) = delete;

  void EnableAutoSave() override { set_autoSave(true); }
  void DisableAutoSave() { set_autoSave(false); }
  bool autoSave() const { return m_AutoSave; }
  void set_autoSave(bool value) {
    if (value == m_AutoSave) return;
    m_AutoSave = value;
    if (value) {
      Subscribe();
    } else {
      Unsubscribe();
    }
  }

  // Both take effect only before the path is first computed (by Load).
  void SetFileName(std::string_view name) override { m_FileName = std::string(name); }
  void SetFilePathDir(std::string_view text) { m_FileDirPath = std::string(text); }

  void Load() override {
    if (m_Data) return;
    try {
      const std::string& path = dataFilePath();
      const bool existed = IOHelper::IsFileExist(path);
      if (existed) m_Data = SerializeHelper::DeserializeJson<T>(path, ENCRY);
      if (!m_Data) {
        if (existed) {
          SetAside(path);
          ServiceHooks::ReportEvent("save_data_load_reset", "data", m_FileName, 1, false);
        }
        ResetData();
      }
    } catch (const std::exception& e) {
      base::DebugLogError("load " + m_FileName + " data err:" + e.what());
      ResetData();
      return;
    }
    try {
      m_Data->OnDataLoadFinish();
    } catch (const std::exception& e) {
      Log::e("save data " + ClassName() + " load error:" + e.what());
      ServiceHooks::ReportEvent("save_data_load_finish_err", "err", e.what(), 1, false);
    }
  }

  // A new default record in place of the current one, which is dropped unwritten.
  void ResetAsNew() {
    ResetData();
    m_Data->OnDataLoadFinish();
  }

  // Writes the record when it is dirty or `force` is set; see the file comment.
  void Save(bool force) {
    if (!m_Data || (!m_Data->isDirty() && !force)) return;
    bool written = false;
    try {
      written = SerializeHelper::SerializeJson(dataFilePath(), m_Data.get(), ENCRY);
    } catch (const std::exception& e) {
      base::DebugLogError(std::string("save data error:") + e.what());
      ServiceHooks::ReportEvent("save_data_load_write_err", "err", e.what(), 1, false);
    }
    if (written) m_Data->ResetDataDirty();
    OnDataSave();
  }

  // The record, set or read directly (no dirty marking).
  const std::shared_ptr<T>& data() const { return m_Data; }
  void set_data(std::shared_ptr<T> record) { m_Data = std::move(record); }
  std::shared_ptr<IDataClass> GetDataObject() const override { return m_Data; }
  const std::string& GetNetDataKey() const override { return netDataKey; }
  const std::string& GetFileName() const override { return m_FileName; }

  void RefreshDataByDay() override {
    if (m_Data) m_Data->RefreshDataByDay();
  }

  // The default path of any record class: save folder + its default name (hashed when ENCRY),
  // without this handler's name, suffix or cache.
  std::string GetDataFilePathByType(std::string_view classFullName) const {
    return persistentDataPath4Recorder() +
           SerializeHelper::GetDefaultFileName(classFullName, ENCRY);
  }

  // The offer to the cloud save after a write.
  void OnDataSave() {
    if (netDataKey.empty()) return;
    try {
      DataUploadHook::TryUploadSaveData(netDataKey, m_Data);
    } catch (const std::exception& e) {
      base::DebugLogError(std::string("on save data error:") + e.what());
    }
  }

  // The full path, computed on first use and kept.
  const std::string& dataFilePath() {
    if (m_FilePath.empty()) {
      const std::string name = m_FileName.empty()
                                   ? SerializeHelper::GetDefaultFileName(T::kClassFullName, ENCRY)
                                   : m_FileName;
      m_FilePath = persistentDataPath4Recorder() + name + m_FileDirPath;
    }
    return m_FilePath;
  }

  // The save folder, created when missing.
  static std::string persistentDataPath4Recorder() { return SerializeHelper::GetSaveDirectory(); }

 protected:
  std::shared_ptr<T> m_Data;
  std::string m_FileName;
  bool m_AutoSave = false;
  std::string m_FileDirPath;

 private:
  void ResetData() {
    m_Data = std::make_shared<T>();
    m_Data->InitWithDefaultData();
    m_Data->SetDataDirty();
  }

  // An unreadable file is kept for inspection, once: a newer one replaces an older one.
  static void SetAside(const std::string& path) {
    std::error_code ec;
    std::filesystem::rename(path, path + ".bad", ec);
    if (ec) base::DebugLogError("cannot set aside " + path + ": " + ec.message());
  }

  static std::string ClassName() {
    const std::string_view full = T::kClassFullName;
    const size_t dot = full.rfind('.');
    return std::string(dot == std::string_view::npos ? full : full.substr(dot + 1));
  }

  void OnAppPause(bool paused) {
    if (paused) Save(false);
  }
  void OnAppQuit() { Save(false); }
  void OnLateUpdate() { Save(false); }

  void Subscribe() {
    HalvarBehaviour* halvar = HalvarBehaviour::S();
    if (halvar == nullptr) return;  // quitting: there are no more frames
    halvar->AddAppPauseListener({this, &DataClassHandler::OnAppPause});
    halvar->AddAppQuitListener({this, &DataClassHandler::OnAppQuit});
    halvar->AddLateUpdateListener({this, &DataClassHandler::OnLateUpdate});
    m_Subscribed = halvar;
  }

  void Unsubscribe() {
    HalvarBehaviour* halvar = m_Subscribed.get();
    m_Subscribed.reset();
    if (halvar == nullptr) return;
    halvar->RemoveAppPauseListener({this, &DataClassHandler::OnAppPause});
    halvar->RemoveAppQuitListener({this, &DataClassHandler::OnAppQuit});
    halvar->RemoveLateUpdateListener({this, &DataClassHandler::OnLateUpdate});
  }

  std::string m_FilePath;
  engine::Ref<HalvarBehaviour> m_Subscribed;
};

}  // namespace TesselFramework
