// Sections: start, sign-in and the download; the held archive; the gate, the queue and the
// uploads. The restart sequences are in NetSaveDataMgr_Restore.cpp.
#include "playerdata/NetSaveDataMgr.h"

#include <typeinfo>
#include <vector>

#include "base/Text.h"
#include "engine/GameObject.h"
#include "framework/app/HalvarBehaviour.h"
#include "framework/eventing/EnumEventSystem.h"
#include "framework/eventing/EventID.h"
#include "framework/eventing/Timer.h"
#include "framework/logging/Log.h"
#include "framework/threading/ThreadMgr.h"
#include "playerdata/GameData.h"
#include "playerdata/PlayerDataHost.h"
#include "playerdata/SaveDataMgr.h"
#include "playerdata/cloud/CloudSaveHost.h"
#include "playerdata/cloud/CloudWire.h"
#include "playerdata/cloud/NetSaveDataHandler.h"
#include "playerdata/records/SaveProgressData.h"
#include "playerdata/records/StampSaveData.h"
#include "playerdata/records/TournamentSaveData.h"
#include "presentation/localisation/I18NMgr.h"
#include "presentation/panels/UIMgr.h"

namespace MainGame {

using TesselFramework::Log;
using TesselFramework::ThreadMgr;

namespace {

// Splits a record key at its underscores. For example, m_SaveProgressData_X_Handler gives m,
// SaveProgressData, X and Handler, so index 1 is the type name and index 2 the language. An index
// past the end gives an empty text instead of an error.
std::string KeyPart(std::string_view key, size_t index) {
  std::vector<std::string> parts = base::Split(key, '_');
  return index < parts.size() ? parts[index] : std::string();
}

// These two types are kept once per language, so their keys carry a language part that
// TryUploadSaveData must check.
bool IsPerLanguageRecord(const std::string& typeName) {
  return typeName == "SaveProgressData" || typeName == "DCData";
}

std::string Tag() {
  return NetSaveDataMgr::tag;
}

// Linear search over the registered records. The pointer refers to an entry owned by SaveDataMgr
// and is null for an unknown key, which callers have to test.
const SaveDataMgr::Entry* EntryOfKey(const std::string& key) {
  for (const SaveDataMgr::Entry& entry : SaveDataMgr::S().namedHandlers()) {
    if (entry.info->netDataKey == key) return &entry;
  }
  return nullptr;
}

// The JSON text that travels for a record: the back-end id stays on the device.
std::string CloudJson(const SaveDataMgr::Entry& entry, const TesselFramework::IDataClass& record) {
  // Other record types leave with their text unchanged. Text that does not parse as a JSON object
  // is also returned as it is, since there is no field to take out of it.
  std::string text = entry.json.write(record);
  if (entry.info->recordClass != "GameData") return text;
  std::optional<base::Json> json = base::ParseJson(text);
  if (!json || !json->is_object()) return text;
  json->erase("fbNetId");
  return base::DumpJson(*json);
}

// Treats a missing text and an empty one alike, so callers need one test for both.
bool Empty(const std::optional<std::string>& text) {
  return !text || text->empty();
}

// Posts to the main thread an action for the manager of this run; a replaced manager (tests)
// never gets it.
template <class F>
void OnMain(const std::shared_ptr<bool>& alive, F action) {
  // Only a weak reference travels with the action, so a waiting action does not keep the flag
  // alive.
  ThreadMgr::RunOnHalvarThread([weak = std::weak_ptr<bool>(alive), action = std::move(action)] {
    // Locking the flag is not enough, because network callbacks hold it too and it can outlive its
    // manager. Owns ties it to the current manager before the action runs.
    if (std::shared_ptr<bool> live = weak.lock(); live && NetSaveDataMgr::S().Owns(live))
      action(NetSaveDataMgr::S());
  });
}

}  // namespace

NetSaveDataMgr::NetSaveDataMgr() = default;

// Wraps a member function as a timer callback that looks the manager up again at each call,
// instead of keeping a raw this that might be gone when the timer fires.
TesselFramework::Run<int> NetSaveDataMgr::Tick(void (NetSaveDataMgr::*tick)(int32_t)) {
  return [weak = std::weak_ptr<bool>(m_Alive), tick](int value) {
    if (std::shared_ptr<bool> live = weak.lock(); live && NetSaveDataMgr::S().Owns(live))
      (NetSaveDataMgr::S().*tick)(value);
  };
}

NetSaveDataMgr::~NetSaveDataMgr() {
  *m_Alive = false;
}

// --- Start, sign-in and the download ---

void NetSaveDataMgr::Init() {
  // A second call returns here, so the listeners are not registered twice.
  if (inited) return;
  inited = true;
  Log::Log_AD(Tag() + "init");
  InitAllKeys();
  // Stored as an enumerator name, the same form that GetCloudLevelData puts into its key, so that
  // language parts of keys can be compared as text.
  SetDeviceLanguage(EnumMemberName(TesselFramework::I18NMgr::S().GetDeviceLanguage()));
  auto& events = TesselFramework::EnumEventSystem::S();
  // The manager lives for the run; a replaced one (tests) hears nothing more.
  TesselFramework::OnEvent listener = [weak = std::weak_ptr<bool>(m_Alive)](
                                          int32_t id, TesselFramework::EventArgs& args) {
    if (std::shared_ptr<bool> live = weak.lock(); live && NetSaveDataMgr::S().Owns(live))
      NetSaveDataMgr::S().HandleEvent(id, args);
  };
  events.Register(EventID::OnFbSignIn, listener);
  events.Register(EventID::OnFbSignOut, listener);
  SendPendingDelete();
  const GameData& data = SaveDataMgr::S().GetGameData();
  // A player who is already bound gets a download at launch without a new sign-in event.
  if (!Empty(data.fbUserId)) DownSaveData(*data.fbUserId);
}

// Rebuilds the list from nothing, so repeated calls add no duplicates. Records with an empty
// netDataKey stay local and are left out.
void NetSaveDataMgr::InitAllKeys() {
  allKeys.clear();
  for (const SaveDataMgr::Entry& entry : SaveDataMgr::S().namedHandlers()) {
    if (!entry.info->netDataKey.empty()) allKeys.push_back(entry.info->netDataKey);
  }
}

// Read from the record at each call, so a request built after SetFbNetId carries the new id.
// Without an id the text ends after the space.
std::string NetSaveDataMgr::header() const {
  return std::string(basic) + " " + SaveDataMgr::S().GetGameData().fbNetId.value_or("");
}

// Keeps the flag and its watchdog together. Each path that ends a download has to pass false, or
// the flag stays up until the watchdog drops it.
void NetSaveDataMgr::set_isDowning(bool value) {
  m_IsDownloading = value;
  Log::i(Tag() + "is downing:" + (value ? "True" : "False"));
  TesselFramework::Timer* timers = TesselFramework::Timer::S();
  if (value) {
    // A watchdog left from an earlier download is cancelled first, otherwise it could end this one
    // too early.
    if (m_DownloadingTimeId != -1) timers->Cancel(m_DownloadingTimeId);
    m_DownloadingTimeId =
        timers->Post2Scale(Tick(&NetSaveDataMgr::OnDownloadTimerTick), kDownloadWatchdogSeconds, 1);
  } else if (m_DownloadingTimeId != -1) {
    timers->Cancel(m_DownloadingTimeId);
    m_DownloadingTimeId = -1;
  }
}

// Drops the downloading flag when a download takes too long. The request itself is not cancelled,
// so a late reply still reaches its handler. With m_TimerId back at -1, a later SetCanUpLoad can
// start the upload timer again.
void NetSaveDataMgr::OnDownloadTimerTick(int32_t) {
  if (m_TimerId != -1) TesselFramework::Timer::S()->Cancel(m_TimerId);
  m_TimerId = -1;
  m_IsDownloading = false;
}

void NetSaveDataMgr::HandleEvent(int32_t id, TesselFramework::EventArgs& args) {
  if (id == static_cast<int32_t>(EventID::OnFbSignOut)) {
    // Signing out stops the timer, closes the gate and empties the queue, so texts queued for this
    // account are not sent under the next one. A running upload pass notices the closed gate at
    // its next step.
    if (m_TimerId != -1) TesselFramework::Timer::S()->Cancel(m_TimerId);
    m_TimerId = -1;
    canUpLoad = false;
    m_AccessToken.clear();
    ClearUploadQueue();
    return;
  }
  if (id != static_cast<int32_t>(EventID::OnFbSignIn)) return;
  // An event without arguments, or with a first argument that is not a bool, counts as the same
  // account. The pointer form of any_cast gives null on a wrong type instead of throwing.
  bool sameAccount = true;
  if (!args.empty()) {
    if (const bool* flag = std::any_cast<bool>(&args[0])) sameAccount = *flag;
  }
  const GameData& data = SaveDataMgr::S().GetGameData();
  if (sameAccount && !Empty(data.fbUserId)) DownSaveData(*data.fbUserId);
}

void NetSaveDataMgr::DownSaveData(const std::string& socialId) {
  const GameData& data = SaveDataMgr::S().GetGameData();
  // The choice for local data blocks the download only while a held archive is ahead. Right after
  // launch nothing is held, so LocalDataSmallToNet is false and the download goes on even with
  // useLocal set.
  if ((data.useLocal && LocalDataSmallToNet()) || data.deleteAccount) {
    Log::i(Tag() + "use local dont down data");
    return;
  }
  Log::i(Tag() + "start down load save data");
  set_isDowning(true);
  // Without a back-end id there is no valid header, so the exchange comes first. m_NewFbData
  // forces the exchange even when an id is stored.
  if (Empty(data.fbNetId) || m_NewFbData) {
    GetFbNetId(socialId);
  } else {
    GetNetData();
  }
}

// Exchanges the social id for the back-end id, stores it and goes on to GetNetData. The reply is
// parsed in the callback, but the record and the manager are touched only on the main thread
// through OnMain.
void NetSaveDataMgr::GetFbNetId(const std::string& socialId) {
  base::Json body = {{"facebook_id", socialId}};
  // The access token lets the back-end check the account; one that ignores it still works.
  if (!m_AccessToken.empty()) body["access_token"] = m_AccessToken;
  CloudSaveHost::Request request{"POST",       "/user/authorize/facebook/", false,
                                 std::nullopt, base::DumpJson(body),        kExchangeTimeOutMs};
  CloudSaveHost::Current().Send(
      std::move(request),
      [alive = m_Alive](std::string reply) {
        std::optional<CloudReply> envelope = CloudReply::Parse(reply);
        std::string id;
        std::string error;
        // Three results are kept apart: a reply without envelope or results sets error, a good one
        // sets id, and anything else leaves both empty and is logged below as a refusal with its
        // code.
        if (!envelope) {
          error = "fb id respond is null";
        } else if (!envelope->results) {
          error = "fb id respond result is null";
        } else if (envelope->code == 0 && envelope->results->is_object() &&
                   envelope->results->contains(basic) && (*envelope->results)[basic].is_string()) {
          id = (*envelope->results)[basic].get<std::string>();
        }
        const int32_t code = envelope ? envelope->code : -1;
        OnMain(alive, [id, error, code](NetSaveDataMgr& mgr) {
          if (!error.empty()) Log::e(error);
          if (id.empty()) {
            if (error.empty()) Log::e(Tag() + "fb id refused, code " + std::to_string(code));
            mgr.set_isDowning(false);
            return;
          }
          GameData& data = SaveDataMgr::S().GetGameData();
          // Must come before the event and before GetNetData, because header() reads the id from
          // the record.
          data.SetFbNetId(id);
          // Reporting is optional: where no host is wired, the sign-in goes on without it.
          if (base::Service<PlayerDataHost>::IsWired()) {
            PlayerDataHost::Current().Report("save_popup_sign_in_suc", "level",
                                             CloudSaveHost::Current().CurrentLevelNum());
          }
          TesselFramework::EnumEventSystem::S().Send(EventID::OnFbNetIdGet);
          mgr.GetNetData();
        });
      },
      [alive = m_Alive] {
        OnMain(alive, [](NetSaveDataMgr& mgr) {
          Log::e("fb id load failed");
          mgr.set_isDowning(false);
        });
      });
}

// Normally the smaller request comes first and the full archive is fetched only if the cloud is
// ahead. With m_NewFbData set that comparison is skipped.
void NetSaveDataMgr::GetNetData() {
  if (m_NewFbData) {
    GetNetAllData();
  } else {
    GetNetFirstData();
  }
}

// Ends the download without opening the upload gate, since the state of the cloud is still
// unknown.
void NetSaveDataMgr::OnDataLoadFailed() {
  Log::e(Tag() + "data load failed");
  set_isDowning(false);
}

void NetSaveDataMgr::GetNetFirstData() {
  Log::i(Tag() + "get fist data");
  CloudSaveHost::Request request{"GET", "/user/archive/get/info/", true, header(),
                                 "",    kArchiveTimeOutMs};
  CloudSaveHost::Current().Send(
      std::move(request),
      [alive = m_Alive](std::string reply) {
        OnMain(alive,
               [reply = std::move(reply)](NetSaveDataMgr& mgr) { mgr.OnFirstDataLoad(reply); });
      },
      [alive = m_Alive] { OnMain(alive, [](NetSaveDataMgr& mgr) { mgr.OnDataLoadFailed(); }); });
}

// Decides from the first data whether the cloud is ahead. A broken envelope or an error code just
// ends the download; an empty archive, an older or equal one and a newer one each take their own
// path.
void NetSaveDataMgr::OnFirstDataLoad(const std::string& reply) {
  Log::i(Tag() + "down json : " + std::to_string(reply.size()) + " bytes");
  std::optional<CloudReply> envelope = CloudReply::Parse(reply);
  if (!envelope) {
    set_isDowning(false);
    return;
  }
  if (envelope->code != 0) {
    Log::e(Tag() + "respond err:" + std::to_string(envelope->code));
    set_isDowning(false);
    return;
  }
  std::vector<NetSaveData> pairs;
  if (envelope->results && envelope->results->is_string() &&
      !envelope->results->get_ref<const std::string&>().empty()) {
    std::optional<std::string> text =
        CloudSaveHost::Current().Decipher(envelope->results->get_ref<const std::string&>());
    // Must not fall through as an empty list: that would look like an account without an archive
    // and start an upload of all local records.
    if (!text) {
      OnDataLoadFailed();
      return;
    }
    pairs = ReadPairs(base::Trim(*text)).value_or(std::vector<NetSaveData>{});
  }
  if (pairs.empty()) {
    set_isDowning(false);
    OnFirstBindFbId();
    return;
  }
  // Null when no record is registered under kGameDataKey; the loop then skips every pair and cloud
  // stays null.
  const SaveDataMgr::Entry* gameEntry = EntryOfKey(kGameDataKey);
  std::shared_ptr<GameData> cloud;
  for (const NetSaveData& pair : pairs) {
    // Matches on part of the key, and the first pair that really reads as GameData ends the
    // search.
    if (pair.key.find("GameData") == std::string::npos || gameEntry == nullptr) continue;
    std::string error;
    cloud = std::dynamic_pointer_cast<GameData>(gameEntry->json.read(pair.value, &error));
    if (cloud) break;
  }
  if (!cloud) {
    set_isDowning(false);
    SetCanUpLoad();
    return;
  }
  const int32_t local = SaveDataMgr::S().GetGameData().playCount;
  Log::i(Tag() + "old user reset cloud playCount" + std::to_string(cloud->playCount) +
         " local playCount" + std::to_string(local));
  // A tie goes to the device: with 40 plays on both sides nothing more is fetched and uploads
  // open, while 41 in the cloud against 40 here fetches the full archive. The downloading flag
  // then stays up until that second reply.
  if (cloud->playCount <= local) {
    set_isDowning(false);
    SetCanUpLoad();
  } else {
    GetNetAllData();
  }
}

// The gate has to open first, because SetAllDataDirty queues through TryUploadSaveData, which
// drops records while CheckNeedUpload is false. The last call starts a pass at once instead of
// waiting for the timer.
void NetSaveDataMgr::OnFirstBindFbId() {
  SetCanUpLoad();
  SetAllDataDirty();
  OnUploadDataState();
}

void NetSaveDataMgr::GetNetAllData() {
  Log::i(Tag() + "get all data");
  CloudSaveHost::Request request{"GET", "/user/archive/get/all/", true, header(),
                                 "",    kArchiveTimeOutMs};
  CloudSaveHost::Current().Send(
      std::move(request),
      [alive = m_Alive](std::string reply) {
        // Decoded here, on the worker; only the result goes to the main thread.
        std::optional<CloudReply> envelope = CloudReply::Parse(reply);
        // A failed reply leaves the archive held so far untouched; the maps are cleared only after
        // this has been ruled out.
        bool failed = !envelope || envelope->code != 0;
        bool undecipherable = false;
        std::optional<std::vector<NetSaveData>> pairs;
        if (!failed) {
          pairs = std::vector<NetSaveData>{};
          if (envelope->results && envelope->results->is_string() &&
              !envelope->results->get_ref<const std::string&>().empty()) {
            std::optional<std::string> text =
                CloudSaveHost::Current().Decipher(envelope->results->get_ref<const std::string&>());
            if (!text) {
              undecipherable = true;
            } else {
              pairs = ReadPairs(base::Trim(*text)).value_or(std::vector<NetSaveData>{});
            }
          }
        }
        Log::i(Tag() + "down all data json : " + std::to_string(reply.size()) + " bytes");
        OnMain(alive, [failed, undecipherable, pairs = std::move(pairs)](NetSaveDataMgr& mgr) {
          if (failed) {
            mgr.set_isDowning(false);
            return;
          }
          // OnAllDataLoad dereferences this optional, so it must hold a map before that call.
          // Clearing both maps together keeps texts and parsed records from different downloads
          // apart.
          if (!mgr.m_DownLoadDatas) mgr.m_DownLoadDatas.emplace();
          mgr.m_DownLoadDatas->clear();
          mgr.m_CloudDatas.clear();
          if (undecipherable) {
            mgr.OnDataLoadFailed();
            return;
          }
          mgr.OnAllDataLoad(pairs);
        });
      },
      [alive = m_Alive] { OnMain(alive, [](NetSaveDataMgr& mgr) { mgr.OnDataLoadFailed(); }); });
}

// Keeps each pair as text and, where the key is known and the text can be read, as a parsed record
// too. A pair that fails is passed over and the rest still load.
void NetSaveDataMgr::OnAllDataLoad(std::optional<std::vector<NetSaveData>> pairs) {
  if (!pairs || pairs->empty()) {
    set_isDowning(false);
    Log::i(Tag() + "new fb user data");
    return;
  }
  for (const NetSaveData& pair : *pairs) {
    (*m_DownLoadDatas)[pair.key] = pair.value;
    const SaveDataMgr::Entry* entry = EntryOfKey(pair.key);
    if (entry == nullptr) {
      Log::e(Tag() + "key type error:" + pair.key);
      continue;
    }
    std::string error;
    if (std::shared_ptr<TesselFramework::IDataClass> record = entry->json.read(pair.value, &error))
      m_CloudDatas[pair.key] = std::move(record);
  }
  CheckIsOldUserReset();
  set_isDowning(false);
}

// Compares play counts once the archive is held. If the device is level or ahead, or m_NewFbData
// is set, uploads open; otherwise the player is asked to choose. Until then CheckNeedUpload
// refuses uploads while the cloud is ahead and useLocal is false.
void NetSaveDataMgr::CheckIsOldUserReset() {
  std::shared_ptr<GameData> cloud = GetCloudGameData();
  if (!cloud) return;
  const int32_t local = SaveDataMgr::S().GetGameData().playCount;
  Log::i(Tag() + "old user reset cloud playCount" + std::to_string(cloud->playCount) +
         " local playCount" + std::to_string(local));
  if (local >= cloud->playCount || m_NewFbData) {
    SetCanUpLoad();
  } else {
    TesselFramework::UIMgr::S()->TryOpenPanelByUIID("SaveDataSelectDialogPanel",
                                                    TesselFramework::PanelType::Top, {}, {});
  }
}

// --- The held archive ---

std::shared_ptr<TesselFramework::IDataClass> NetSaveDataMgr::GetCloudDataByKey(
    const std::string& key) const {
  // Parsed records come first; the kept text is the fallback for a key that has none. The fallback
  // reads a new object at each call and does not store it, so changes to that object do not reach
  // the held archive.
  if (!m_DownLoadDatas && m_CloudDatas.empty()) return nullptr;
  if (auto it = m_CloudDatas.find(key); it != m_CloudDatas.end()) return it->second;
  if (!m_DownLoadDatas) return nullptr;
  auto text = m_DownLoadDatas->find(key);
  const SaveDataMgr::Entry* entry = EntryOfKey(key);
  if (text == m_DownLoadDatas->end() || text->second.empty() || entry == nullptr) return nullptr;
  std::string error;
  return entry->json.read(text->second, &error);
}

std::shared_ptr<GameData> NetSaveDataMgr::GetCloudGameData() const {
  auto it = m_CloudDatas.find(kGameDataKey);
  // The cast gives null if the record under this key has another type, so callers see the same
  // result as for a missing key.
  return it == m_CloudDatas.end() ? nullptr : std::dynamic_pointer_cast<GameData>(it->second);
}

std::shared_ptr<StampSaveData> NetSaveDataMgr::GetCloudStampData() const {
  auto it = m_CloudDatas.find(kStampKey);
  return it == m_CloudDatas.end() ? nullptr : std::dynamic_pointer_cast<StampSaveData>(it->second);
}

std::shared_ptr<TournamentSaveData> NetSaveDataMgr::GetCloudTournamentSaveData() const {
  auto it = m_CloudDatas.find(kTournamentKey);
  return it == m_CloudDatas.end() ? nullptr
                                  : std::dynamic_pointer_cast<TournamentSaveData>(it->second);
}

std::shared_ptr<SaveProgressData> NetSaveDataMgr::GetCloudLevelData() const {
  // Uses the player's current language, while uploads are checked against the device language; the
  // two may differ.
  const AllLanguage language = base::Service<PlayerDataHost>::IsWired()
                                   ? PlayerDataHost::Current().CurrentLanguage()
                                   : TesselFramework::I18NMgr::S().language();
  const std::string key =
      std::string("m_SaveProgressData_") + EnumMemberName(language) + "_Handler";
  auto it = m_CloudDatas.find(key);
  return it == m_CloudDatas.end() ? nullptr
                                  : std::dynamic_pointer_cast<SaveProgressData>(it->second);
}

// Without a cloud record the level counts as 1, the starting value shown for an account with no
// progress.
int32_t NetSaveDataMgr::GetCloudLevelNum() const {
  std::shared_ptr<SaveProgressData> level = GetCloudLevelData();
  return level ? level->levelNum : 1;
}

// A missing archive and a prop that is not in it both give 0, so the caller cannot tell them
// apart.
int32_t NetSaveDataMgr::GetCloudPropData(int32_t propId) const {
  std::shared_ptr<GameData> cloud = GetCloudGameData();
  if (!cloud) return 0;
  auto it = cloud->propsData.find(propId);
  return it == cloud->propsData.end() ? 0 : it->second.count;
}

// --- The gate, the queue and the uploads ---

bool NetSaveDataMgr::LocalDataSmallToNet() const {
  // Strictly greater: 12 in the cloud against 12 here is false, 13 against 12 is true. With no
  // archive held the answer is false as well, which lets uploads pass.
  std::shared_ptr<GameData> cloud = GetCloudGameData();
  return cloud && cloud->playCount > SaveDataMgr::S().GetGameData().playCount;
}

// The one test in front of queueing and sending. It needs an open gate, a bound account and no
// deletion, and it protects a cloud archive that is ahead unless the player chose the local data.
bool NetSaveDataMgr::CheckNeedUpload() const {
  if (delete_ || !canUpLoad) return false;
  const GameData& data = SaveDataMgr::S().GetGameData();
  if (Empty(data.fbUserId)) return false;
  return !(LocalDataSmallToNet() && !data.useLocal);
}

// Passing false closes the gate but leaves the timer running; its ticks then end at
// CheckNeedUpload. The test for -1 keeps repeated calls from starting a second timer.
void NetSaveDataMgr::SetCanUpLoad(bool allowed) {
  canUpLoad = allowed;
  if (!allowed) return;
  if (m_TimerId == -1) {
    m_TimerId = TesselFramework::Timer::S()->Post2Scale(Tick(&NetSaveDataMgr::OnSaveTimerTick),
                                                        m_DataUploadInterval, -1);
    Log::i(Tag() + "set can upload");
  }
}

void NetSaveDataMgr::OnSaveTimerTick(int32_t) {
  OnUploadDataState();
}

void NetSaveDataMgr::OnUploadDataState() {
  if (!CheckNeedUpload()) return;
  // Counted before the client is looked for, so requests are counted even where none is wired.
  ++m_UploadPassRequests;
  if (!base::Service<CloudSaveHost>::IsWired()) return;  // a game without a back-end client
  Run(UploadDataEnumerator());
}

void NetSaveDataMgr::Run(engine::Routine routine) {
  TesselFramework::HalvarBehaviour::S()->StartCoroutine(std::move(routine));
}

std::string NetSaveDataMgr::GetDataTypeNameByKey(std::string_view key) {
  return KeyPart(key, 1);
}

std::string NetSaveDataMgr::GetDataLan(std::string_view key) {
  return KeyPart(key, 2);
}

// Queues the record as text at the moment of the call, so later changes to the object need another
// call. One text is kept per key and the newest replaces the older.
void NetSaveDataMgr::TryUploadSaveData(const std::string& key,
                                       std::shared_ptr<TesselFramework::IDataClass> record) {
  if (!CheckNeedUpload() || !record) return;
  Log::i(Tag() + "try upload save data key:" + key);
  if (IsPerLanguageRecord(GetDataTypeNameByKey(key))) {
    const std::string language = GetDataLan(key);
    // Per-language records are accepted only for the device language; a key with another language
    // part is logged and dropped.
    if (language != m_DeviceLanguage) {
      Log::e(Tag() + "upload level data language " + language + " not match");
      return;
    }
  }
  const SaveDataMgr::Entry* entry = EntryOfKey(key);
  if (entry == nullptr) return;
  std::shared_ptr<TesselFramework::IDataClass> kept = entry->handler->GetDataObject();
  // typeid compares exact types, so even a derived class is refused. If the handler holds no
  // object yet, there is nothing to compare and the record passes.
  if (kept && typeid(*kept) != typeid(*record)) {
    Log::e(Tag() + "key type error:" + key);
    return;
  }
  // Written before the lock is taken, so the queue is not held up while a large record is turned
  // into text.
  std::string json = CloudJson(*entry, *record);
  std::lock_guard lock(m_ToUploadLock);
  m_ToUploadDic.insert_or_assign(key, std::move(json));
}

// Returns a copy, so an upload pass can walk it over several frames without holding the lock.
std::map<std::string, std::string> NetSaveDataMgr::ToUploadSnapshot() const {
  std::lock_guard lock(m_ToUploadLock);
  return m_ToUploadDic;
}

void NetSaveDataMgr::ClearUploadQueue() {
  std::lock_guard lock(m_ToUploadLock);
  m_ToUploadDic.clear();
}

// Marks every existing record as changed, but queues only those with a key, and only if
// TryUploadSaveData accepts them.
void NetSaveDataMgr::SetAllDataDirty() {
  for (const SaveDataMgr::Entry& entry : SaveDataMgr::S().namedHandlers()) {
    std::shared_ptr<TesselFramework::IDataClass> record = entry.handler->GetDataObject();
    if (!record) continue;
    record->SetDataDirty();
    if (!entry.info->netDataKey.empty()) TryUploadSaveData(entry.info->netDataKey, record);
  }
}

void NetSaveDataMgr::UseLocalNoRestore() {
  // Comes first because CheckNeedUpload refuses while the cloud is ahead and this flag is false.
  SaveDataMgr::S().GetGameData().SetUseLocal(true);
  SetAllDataDirty();
  SetCanUpLoad();
  OnUploadDataState();
}

NetSaveDataHandler& NetSaveDataMgr::GetNetDataHandler(const std::string& key) {
  // Indexing adds an empty slot for a new key, which the next line fills. Later calls get the same
  // handler, so its dirtyCount carries on from pass to pass.
  std::unique_ptr<NetSaveDataHandler>& handler = m_DataUploadHandlers[key];
  if (!handler) handler = std::make_unique<NetSaveDataHandler>(key, GetDataTypeNameByKey(key));
  return *handler;
}

// One upload pass, run as a coroutine that handles one key per frame. Passes can overlap, since
// each request starts its own.
engine::Routine NetSaveDataMgr::UploadDataEnumerator() {
  Log::i("on upload state");
  for (const auto& [key, json] : ToUploadSnapshot()) {
    // Asked again for every key, because a sign-out or a new download may have closed the way
    // during the wait.
    if (!CheckNeedUpload()) break;
    {
      // Only what this pass sends leaves the queue; a newer text of the key stays for the next.
      std::lock_guard lock(m_ToUploadLock);
      auto it = m_ToUploadDic.find(key);
      // The key may also be gone, emptied by a sign-out or taken by another pass during a wait.
      if (it == m_ToUploadDic.end() || it->second != json) continue;
      m_ToUploadDic.erase(it);
    }
    if (json.empty()) continue;
    NetSaveDataHandler& handler = GetNetDataHandler(key);
    handler.json = WritePairs({{key, json}});
    ++handler.dirtyCount;
    Log::i(Tag() + "try upload: key = " + key + ",count = " + std::to_string(handler.dirtyCount));
    // Sending waits until enough texts have come in for this key: with a limit of 3, the first two
    // passes only replace handler.json and the third sends the newest text.
    if (handler.dirtyCount >= m_DataUpdateDirtyCountMax) handler.UploadSaveData(header(), {});
    // Spreads the work over frames. The lock was released at the end of the inner block, so it is
    // not held during the wait.
    co_await engine::WaitFrame{};
  }
}

}  // namespace MainGame
