#pragma once
// The cloud save: mirrors the player's save records to the game's back-end once the player has
// signed in with the social network, and brings them back on another device.
//
//   NetSaveDataMgr::S().Init();                 // at the end of the game's pre-load
//   NetSaveDataMgr::S().TryUploadSaveData(key, record);   // every written record with a key
//   NetSaveDataMgr::S().OnUploadDataState();    // a level clear, a coin change: upload soon
//
// The download. At start (with a saved social id) and at each sign-in (OnFbSignIn) the manager
// exchanges the social id and its access token for the back-end's session id ("GameBasic"),
// stored only when the exchange answers `code` 0; every later request carries
// "Authorization: GameBasic <id>". It then fetches the archive's summary and compares the cloud
// player record's playCount with the local one: not ahead (equal counts too) opens the upload
// gate; ahead fetches the whole archive and opens SaveDataSelectDialogPanel, whose choice either
// restores the cloud records (RestoreNetData) or keeps the local ones (UseLocalNoRestore). An
// empty archive is a first binding: every keyed record is uploaded. The download flag has a
// watchdog of 30 s of scaled time.
//
// The uploads. A written record with a cloud key is offered here while the gate is open
// (CheckNeedUpload); only the device language's level and daily-challenge records travel
// ("[NetData]: upload level data language <name> not match" otherwise). The queue keeps one JSON
// snapshot per key, the latest, so a record replaced later (a restore) can never send an older
// text; the cloud copy of GameData leaves out the back-end id. An upload pass sends one queued
// record a frame and removes from the queue only what it sent; passes start on the 30-s timer
// (scaled time), at each level clear and at each coin change. The queue is emptied at sign-out,
// restore, reset and switch.
//
// The restart sequences (restore, switch of accounts, reset, deletion) are in
// NetSaveDataMgr_Restore.cpp. The delete request stays pending (enciphered in the save folder)
// until the back-end answers `code` 0, and is sent again at each start.
//
// Logs hold keys, sizes and codes, never a reply's text, an id or a token. Replies arrive on
// worker threads and only decode there; every state change runs on the main thread
// (ThreadMgr::RunOnHalvarThread). The manager lives for the whole run.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Routine.h"
#include "framework/app/TSingleton.h"
#include "framework/eventing/OnEvent.h"
#include "framework/eventing/TimeItem.h"
#include "framework/storage/IDataClass.h"

namespace MainGame {

class GameData;
class NetSaveDataHandler;
class SaveProgressData;
class StampSaveData;
class TournamentSaveData;

// One pair of the cloud archive: a cloud key and the record's JSON text.
struct NetSaveData {
  std::string key;
  std::string value;
};

class NetSaveDataMgr : public TesselFramework::TSingleton<NetSaveDataMgr> {
 public:
  static constexpr const char* tag = "[NetData]: ";
  static constexpr const char* basic = "GameBasic";
  static constexpr int32_t m_DataUpdateDirtyCountMax = 1;
  static constexpr float m_DataUploadInterval = 30;
  static constexpr float kDownloadWatchdogSeconds = 30;
  static constexpr int kExchangeTimeOutMs = 5000;
  static constexpr int kArchiveTimeOutMs = 8000;
  static constexpr int kUploadTimeOutMs = 10000;
  static constexpr const char* kGameDataKey = "m_GameData_Handler";
  static constexpr const char* kStampKey = "m_StampSaveData_Handler";
  static constexpr const char* kTournamentKey = "m_TournamentSaveData_Handler";
  // The file in the save folder that holds a delete request not yet accepted.
  static constexpr const char* kPendingDeleteFile = "pending_account_delete";

  NetSaveDataMgr();
  ~NetSaveDataMgr() override;

  // --- Start, sign-in and sign-out ---
  // Only the first call acts: collects the keys, listens for sign-in and sign-out, sends a
  // pending delete request, and starts a download when a social id is saved.
  void Init();
  bool inited = false;
  // "GameBasic " + the back-end id.
  std::string header() const;
  bool isDowning() const { return m_IsDownloading; }
  void set_isDowning(bool value);
  bool m_IsDownloading = false;
  // The access token of the signed-in social account, for the exchange; held for the run only.
  void SetAccessToken(std::string token) { m_AccessToken = std::move(token); }
  void DownSaveData(const std::string& socialId);

  // --- Uploads ---
  // Offers a just-written record (a snapshot of its JSON is queued).
  void TryUploadSaveData(const std::string& key,
                         std::shared_ptr<TesselFramework::IDataClass> record);
  bool CheckNeedUpload() const;
  // Allows uploads for this run and arms the 30-s timer; false only closes the gate.
  void SetCanUpLoad(bool allowed = true);
  bool canUpLoad = false;
  bool delete_ = false;  // the account was deleted in this run: nothing more travels
  // Starts an upload pass when the gate is open.
  void OnUploadDataState();
  int32_t uploadPassRequests() const { return m_UploadPassRequests; }
  bool uploadTimerArmed() const { return m_TimerId != -1; }
  // Keeps the local records over the cloud archive and uploads them all.
  void UseLocalNoRestore();
  // Marks every keyed record dirty and offers it.
  void SetAllDataDirty();
  bool LocalDataSmallToNet() const;

  // The language whose level records travel ("English", ...): the device's, set by Init.
  void SetDeviceLanguage(std::string languageName) { m_DeviceLanguage = std::move(languageName); }
  const std::string& deviceLanguage() const { return m_DeviceLanguage; }

  // The key's parts between "_": the record class (second part) and, for per-language records,
  // the language (third part); empty when the key has no such part.
  static std::string GetDataTypeNameByKey(std::string_view key);
  static std::string GetDataLan(std::string_view key);

  // The queue: cloud key -> the JSON text to send.
  std::map<std::string, std::string> ToUploadSnapshot() const;
  void ClearUploadQueue();

  // --- The held cloud archive ---
  std::shared_ptr<GameData> GetCloudGameData() const;
  std::shared_ptr<StampSaveData> GetCloudStampData() const;
  std::shared_ptr<TournamentSaveData> GetCloudTournamentSaveData() const;
  std::shared_ptr<SaveProgressData> GetCloudLevelData() const;
  int32_t GetCloudLevelNum() const;
  int32_t GetCloudPropData(int32_t propId) const;
  std::shared_ptr<TesselFramework::IDataClass> GetCloudDataByKey(const std::string& key) const;
  bool HasHeldArchive() const { return m_DownLoadDatas && !m_DownLoadDatas->empty(); }
  bool switching() const { return m_NewFbData; }

  // --- The restart sequences (NetSaveDataMgr_Restore.cpp) ---
  engine::Routine RestoreNetData();
  engine::Routine TryDownLoadNewFBData(std::string socialId);
  engine::Routine ResetGame();
  engine::Routine DeleteAccount();
  void ResetGameData();
  void ReloadByCloudData(const std::string& key);
  void RequestDeleteAccount();
  // Whether a reply's token belongs to the manager handed out now (a replaced one, kept alive
  // by the singleton, hears nothing more).
  bool Owns(const std::shared_ptr<bool>& token) const { return token == m_Alive; }
  // Starts a sequence on the frame fan-out; it lives until it ends.
  static void Run(engine::Routine routine);

 private:
  void HandleEvent(int32_t id, TesselFramework::EventArgs& args);
  void InitAllKeys();
  void GetFbNetId(const std::string& socialId);
  void GetNetData();
  void GetNetFirstData();
  void OnFirstDataLoad(const std::string& reply);
  void OnFirstBindFbId();
  void GetNetAllData();
  void OnAllDataLoad(std::optional<std::vector<NetSaveData>> pairs);
  void CheckIsOldUserReset();
  void OnDataLoadFailed();
  void OnSaveTimerTick(int32_t);
  void OnDownloadTimerTick(int32_t);
  // A timer callback that a replaced manager (tests) never gets.
  TesselFramework::Run<int> Tick(void (NetSaveDataMgr::*tick)(int32_t));
  engine::Routine UploadDataEnumerator();
  // After a reset or a deletion: the logo over the data loading again, then the home screen.
  engine::Routine ReloadToHome();
  NetSaveDataHandler& GetNetDataHandler(const std::string& key);
  void SendPendingDelete();
  void ForgetPendingDelete();

  std::string m_DeviceLanguage = "English";
  std::string m_AccessToken;
  int32_t m_UploadPassRequests = 0;
  int32_t m_DownloadingTimeId = -1;
  int32_t m_TimerId = -1;
  bool m_NewFbData = false;
  std::vector<std::string> allKeys;
  std::map<std::string, std::unique_ptr<NetSaveDataHandler>> m_DataUploadHandlers;
  std::optional<std::map<std::string, std::string>> m_DownLoadDatas;
  std::map<std::string, std::shared_ptr<TesselFramework::IDataClass>> m_CloudDatas;
  mutable std::mutex m_ToUploadLock;
  std::map<std::string, std::string> m_ToUploadDic;
  // The token of this manager's replies, timers and listeners (Owns).
  std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

}  // namespace MainGame
