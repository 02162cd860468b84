#pragma once
// The file handler of one save record class: loads the record from its file once, makes a fresh
// one when there is no usable file, writes it whenever it is dirty (at the end of the frame, on
// pause and on quit), and offers it to the cloud save after each write.
//
// The registry drives each handler in this order: construct; optionally clear ENCRY and set the
// file name (both fix the path, so they come before Load); EnableAutoSave; Load; set netDataKey.
//
// Writes: a save encodes the record into its body here, on the main thread, clears the dirty
// flag and hands the body to the save writer's thread (SaveWriter), which replaces the file
// through a temporary file, so a crash or a kill leaves the old record or the new one. Several
// saves of one file before the writer gets to it are written once, with the newest body.
// Pausing and quitting wait for the writer to finish (pausing at most SaveWriter::kWaitBound in
// all, quitting SaveWriter::kQuitBound; with a disk that does not answer, the bodies still
// unwritten when the process ends are lost and the files keep their previous records). A read of
// the file (Load) waits for its pending write the same way. Tests that read the file after a save
// call SaveWriter::Shared().Drain().
//
// The outcome of each write comes back to the main thread at the next save point (any handler's
// end of the frame, pause or quit, or a direct Save). A failed write (a full disk, a folder that
// went away) marks the record dirty again, so it is tried again. Not at every frame: after a
// failure the end of the frame tries again 1 s after the failed attempt, then 2, 4, 8 ... up to
// 60 s after each (on the platform's monotonic clock), until a write succeeds; pause, quit and a
// direct Save always try. Before each retry a missing save folder is made again.
//
// Loads: a file that cannot be read (undecipherable, not JSON for the record, JSON that holds
// none of the record's members such as "{}") is kept aside as "<file>.bad" (replacing an older
// one), the event "save_data_load_reset" {data: file name} is reported, and the record starts
// from its defaults (InitWithDefaultData, as for a missing file), which the end of the frame
// writes. A record that holds some of its members keeps the constructor's values for the others.
// Something that is not a file (a folder) in place of the record is logged and kept aside the same
// way (without the event: there was no file); so is such a thing found at the first failed write.
//
// Log lines and events, all without the record's content:
//   low-level log  "load <name> data err:<why>"   a load failed outside the reader; fresh record
//                  "save file <path> is not a file; ..."  something else in place of the record
//                  "save data error:<why>"        a write threw; event "save_data_load_write_err"
//                  "on save data error:<why>"     the cloud-save offer threw
//                  "save data <name> not written; trying again after ..."  the first failed write
//                                                 of a run of failures (with "write file error:"
//                                                 + why on Log's Error channel); the retries of
//                                                 the run log nothing
//                  "save data <name> written after <n> failed attempts"  the run has ended
//                  "save writer: <n> saves not finished after <ms> ms; going on without them"
//                                                 pausing or quitting gave up waiting (SaveWriter)
//   Log (Error)    "save data <Class> load error:<why>"  OnDataLoadFinish threw; event
//                                                 "save_data_load_finish_err" {err: why}
//
// Main thread only. A handler lives for the whole run in the game; destroying one unsubscribes it
// (a write it handed over still happens; its outcome is then dropped).
#include <algorithm>
#include <cstdint>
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
#include "framework/storage/SaveWriter.h"
#include "framework/storage/SerializeHelper.h"
#include "platform/Clock.h"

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
      SaveWriter::Shared().WaitFor(path);  // a body handed over earlier is the file's
      const bool existed = IOHelper::IsFileExist(path);
      if (!existed && IsSomethingElse(path)) {
        base::DebugLogError("save file " + path + " is not a file; starting from the defaults");
        SetAside(path);
      }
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

  // Hands the record to the save writer when it is dirty or `force` is set; see the file
  // comment.
  void Save(bool force) {
    SaveWriter& writer = SaveWriter::Shared();
    writer.DeliverResults();  // earlier outcomes first: a failed write makes the record dirty
    if (!m_Data || (!m_Data->isDirty() && !force)) return;
    const int64_t attemptNs = platform::Clock::MonotonicNs();
    std::string error;
    bool threw = false;
    bool handedOver = false;
    try {
      const std::string& path = dataFilePath();
      // A retry: the folder may have gone with the run of failures (quietly: the run was
      // reported at its start).
      if (m_FailedWrites > 0) {
        std::error_code ignored;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
      }
      std::string body = SerializeHelper::MakeBody(*m_Data, ENCRY);
      if (!body.empty()) {
        writer.Submit(path, std::move(body),
                      [alive = std::weak_ptr<void>(m_Alive), this,
                       record = std::weak_ptr<T>(m_Data), attemptNs](const SaveWriter::Result& r) {
                        if (!alive.expired()) OnWriteFinished(r, record.lock(), attemptNs);
                      });
        m_Data->ResetDataDirty();  // handed over: only a failure brings the flag back
        handedOver = true;
      }  // else the reason was logged while making the body
    } catch (const std::exception& e) {
      error = e.what();
      threw = true;
    }
    if (!handedOver) OnWriteFailed(error, threw, attemptNs);
    OnDataSave();
  }

  // Write failures in a row (0 after a successful write).
  int failedWrites() const { return m_FailedWrites; }
  // The first and the longest wait before the end of a frame tries a failed write again.
  static constexpr int64_t kFirstRetryNs = 1'000'000'000;
  static constexpr int64_t kLongestRetryNs = 60'000'000'000;

  // The record, set or read directly (no dirty marking).
  const std::shared_ptr<T>& data() const { return m_Data; }
  void set_data(std::shared_ptr<T> record) { m_Data = std::move(record); }
  bool SetDataObject(std::shared_ptr<IDataClass> record) override {
    std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(std::move(record));
    if (!typed) return false;
    m_Data = std::move(typed);
    return true;
  }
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
    namespace fs = std::filesystem;
    std::error_code ec;
    const std::string aside = path + ".bad";
    // A folder cannot be renamed over an older file kept aside; that file goes first.
    if (!fs::is_directory(fs::symlink_status(aside, ec))) fs::remove(aside, ec);
    fs::rename(path, aside, ec);
    if (ec) {
      base::DebugLogError("cannot set aside " + path + ": " + ec.message());
    } else {
      base::DebugLogWarning("kept " + path + " aside as " + aside);
    }
  }

  // Whether something other than a regular file (a folder, a device) sits at the path.
  static bool IsSomethingElse(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(path, ec);
    return !ec && fs::exists(status) && !fs::is_regular_file(status);
  }

  // The writer's outcome, on the main thread. `record` is the one that was written (none when it
  // is gone); only the handler's current record is marked again.
  void OnWriteFinished(const SaveWriter::Result& result, const std::shared_ptr<T>& record,
                       int64_t attemptNs) {
    if (result.written) {
      if (m_FailedWrites > 0) {
        base::DebugLogInfo("save data " + DisplayName() + " written after " +
                           std::to_string(m_FailedWrites) + " failed attempts");
      }
      m_FailedWrites = 0;
      return;
    }
    if (record != nullptr && record == m_Data) m_Data->SetDataDirty();
    OnWriteFailed(result.reason, false, attemptNs);
  }

  void OnWriteFailed(const std::string& why, bool threw, int64_t attemptNs) {
    ++m_FailedWrites;
    const int64_t delay =
        std::min(kLongestRetryNs, kFirstRetryNs << std::min(m_FailedWrites - 1, 6));
    m_RetryAtNs = attemptNs + delay;
    if (m_FailedWrites > 1) return;  // the run of failures was reported at its start
    if (threw) {
      base::DebugLogError("save data error:" + why);
      ServiceHooks::ReportEvent("save_data_load_write_err", "err", why, 1, false);
    } else {
      Log::e("write file error:" + (why.empty() ? std::string("the body could not be made") : why));
    }
    base::DebugLogError("save data " + DisplayName() +
                        " not written; trying again after 1 s, then less often (up to every 60 s)");
    if (!threw && IsSomethingElse(m_FilePath)) SetAside(m_FilePath);
  }

  // The record in log lines: its file name, else its class.
  std::string DisplayName() const { return m_FileName.empty() ? ClassName() : m_FileName; }

  static std::string ClassName() {
    const std::string_view full = T::kClassFullName;
    const size_t dot = full.rfind('.');
    return std::string(dot == std::string_view::npos ? full : full.substr(dot + 1));
  }

  // Pausing and quitting may be the last moment the process gets: the writes must be done.
  void OnAppPause(bool paused) {
    if (!paused) return;
    Save(false);
    SaveWriter::Shared().Drain();
  }
  void OnAppQuit() {
    Save(false);
    SaveWriter::Shared().DrainForQuit();
  }
  void OnLateUpdate() {
    SaveWriter::Shared().DeliverResults();  // a failure sets the back-off checked here
    // After a failed write, the end of the frame waits for the back-off.
    if (m_FailedWrites > 0 && platform::Clock::MonotonicNs() < m_RetryAtNs) return;
    Save(false);
  }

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
  int m_FailedWrites = 0;
  int64_t m_RetryAtNs = 0;  // platform monotonic clock
  // Outlived by the writer's callbacks, which hold it weakly: a destroyed handler gets none.
  std::shared_ptr<int> m_Alive = std::make_shared<int>(0);
};

}  // namespace TesselFramework
