// The cloud save's restart sequences: the restore of the held archive, the switch to another
// social account, the reset to defaults and the account's deletion. Each replaces records and
// starts the game again in place (the logo panel, the pre-load, the home screen), one step a
// frame on the frame fan-out.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/Json.h"
#include "base/Text.h"
#include "framework/logging/Log.h"
#include "framework/storage/SerializeHelper.h"
#include "framework/threading/ThreadMgr.h"
#include "platform/Preferences.h"
#include "playerdata/GameData.h"
#include "playerdata/NetSaveDataMgr.h"
#include "playerdata/PlayerDataHost.h"
#include "playerdata/SaveDataMgr.h"
#include "playerdata/cloud/CloudSaveHost.h"
#include "playerdata/cloud/CloudWire.h"
#include "presentation/panels/UIID.h"
#include "presentation/panels/UIMgr.h"
#include "presentation/panels/WaitingPanel.h"

namespace MainGame {

using TesselFramework::Log;
using TesselFramework::UIID;
using TesselFramework::UIMgr;

namespace {

std::string Tag() {
  return NetSaveDataMgr::tag;
}

// The callback holds its own copy of the flag, so it does not depend on this call still running.
// The cast leaves a panel of another type untouched; a WaitingPanel gets its time-out of 30 and
// its deletion mode here.
void OpenWaiting(bool deletion) {
  UIMgr::S()->OpenTopPanel(UIID::WaitingPanel, [deletion](TesselFramework::AbstractPanel* panel) {
    if (auto* waiting = dynamic_cast<TesselFramework::WaitingPanel*>(panel)) {
      waiting->timeOut = 30;
      waiting->deleteAccount = deletion;
    }
  });
}

// Closes the cloud save's and the settings' screens by name (some come with other folders).
void CloseScreens(std::initializer_list<const char*> names) {
  UIMgr* ui = UIMgr::S();
  for (const char* name : names) {
    if (std::string_view(name) == "WaitingPanel") {
      ui->ClosePanelAsUIID(UIID::WaitingPanel);
    } else if (std::string_view(name) == "SettingDialogPanel") {
      ui->ClosePanelAsUIID(UIID::SettingDialogPanel);
    } else {
      if (std::optional<int32_t> id = UIMgr::PanelIdOfName(name)) ui->ClosePanelById(*id);
    }
  }
  ui->ClearAllDialogPanel();
}

std::string PendingDeletePath() {
  return TesselFramework::SerializeHelper::GetSaveDirectory() + NetSaveDataMgr::kPendingDeleteFile;
}

// Reading the host before it is wired is a set-up fault, so an unwired host means the event is
// dropped and the sequence goes on.
void Report(const std::string& name) {
  if (base::Service<PlayerDataHost>::IsWired()) PlayerDataHost::Current().Report(name);
}

}  // namespace

// Puts one held cloud record in place of the local one. A key without a decoded record, a key
// without a handler or a refused object leaves the local record as it was, and the caller is not
// told.
void NetSaveDataMgr::ReloadByCloudData(const std::string& key) {
  std::shared_ptr<TesselFramework::IDataClass> cloud = GetCloudDataByKey(key);
  TesselFramework::IDataClassHandler* handler = SaveDataMgr::S().GetHandlerByNetKey(key);
  if (!cloud || handler == nullptr || !handler->SetDataObject(cloud)) return;
  // The cloud copy gets the fix-ups of a loaded file, so an older archive reads as its file did.
  cloud->OnDataLoadFinish();
  cloud->SetDataDirty();
}

engine::Routine NetSaveDataMgr::RestoreNetData() {
  if (!HasHeldArchive()) co_return;
  OpenWaiting(false);
  GameData& before = SaveDataMgr::S().GetGameData();
  // Copies, because replacing the GameData record below ends the use of this object, and the cloud
  // copy carries no back-end id of its own.
  const std::optional<std::string> userId = before.fbUserId;
  const std::optional<std::string> netId = before.fbNetId;
  // Snapshots queued so far come from the local records that are about to be replaced.
  ClearUploadQueue();
  // The keys are copied first because the loop gives up a frame after each record, and a walk over
  // the map itself would break if the archive changed in between. An archive of 12 records takes
  // 12 frames.
  std::vector<std::string> keys;
  for (const auto& [key, text] : *m_DownLoadDatas)
    keys.push_back(key);
  for (const std::string& key : keys) {
    ReloadByCloudData(key);
    Log::i(Tag() + "restore data key=" + key);
    co_await engine::WaitFrame{};
  }
  // Fetched again, since the loop may have put another GameData object in the handler. The ids
  // saved above then overwrite whatever the archive brought.
  GameData& data = SaveDataMgr::S().GetGameData();
  data.SetFbUserId(userId);
  data.SetFbOldUserId(userId);
  data.SetFbNetId(netId);
  data.SetUseLocal(false);
  CloseScreens(
      {"WaitingPanel", "SettingDialogPanel", "SaveDataSelectDialogPanel", "FBSaveDataDialogPanel"});
  CloudSaveHost& host = CloudSaveHost::Current();
  host.OpenLogo();
  co_await host.PreLoad();
  co_await engine::WaitForSeconds{1};
  // The logo may have closed during the waits, so its progress is set only while it is open.
  if (host.IsLogoOpen()) host.SetLogoProgress(1);
  co_await engine::WaitFrame{};
  host.CloseLogo();
  host.BackToHome();
  Report("sync_success");
  // The archive is released only now that the records are in and the home screen is back;
  // HasHeldArchive answers false from here on, so a second restore returns at once.
  m_DownLoadDatas.reset();
  ClearUploadQueue();
  host.RestoreGameLevel();
  // Opening the gate comes last, after the second clearing of the queue, so uploads resume with
  // records written after the restore.
  SetCanUpLoad();
}

// Switches accounts by polling the download flag once a frame, then acts on what the download
// left: no archive means failure, an empty one a reset to defaults, a filled one a restore.
engine::Routine NetSaveDataMgr::TryDownLoadNewFBData(std::string socialId) {
  OpenWaiting(false);
  GameData& data = SaveDataMgr::S().GetGameData();
  // The exchange for the new account can overwrite the back-end id in GameData, so the old one is
  // kept for the failure path.
  const std::optional<std::string> previousNetId = data.fbNetId;
  // Set before the download starts and cleared once it ends, so that code handling the replies can
  // tell a switch from an ordinary sign-in through switching().
  m_NewFbData = true;
  // Dropping the old archive matters for the test after the loop: anything held there then must
  // have come from this download.
  m_DownLoadDatas.reset();
  ClearUploadQueue();
  DownSaveData(socialId);
  co_await engine::WaitFrame{};
  while (m_IsDownloading)
    co_await engine::WaitFrame{};
  m_NewFbData = false;
  if (!m_DownLoadDatas) {
    // A failed switch leaves the device on the account it had, back-end id included.
    SaveDataMgr::S().GetGameData().SetFbNetId(previousNetId);
    co_return;
  }
  if (m_DownLoadDatas->empty()) {
    co_await ResetGame();
  } else {
    co_await RestoreNetData();
  }
  // Both branches put back the social ids they found, which are still the previous account's, so
  // the new id has to be written after them. The record is fetched again because both also replace
  // the GameData object.
  GameData& now = SaveDataMgr::S().GetGameData();
  now.SetFbUserId(socialId);
  now.SetFbOldUserId(socialId);
}

engine::Routine NetSaveDataMgr::ResetGame() {
  platform::Preferences::S().DeleteAll();
  ResetGameData();
  // Cleared after the records are replaced, so no snapshot of the old progress stays queued.
  ClearUploadQueue();
  CloseScreens(
      {"FBSaveDataDialogPanel", "WaitingPanel", "SettingDialogPanel", "SaveDataSelectDialogPanel"});
  co_await ReloadToHome();
}

// Shared ending of ResetGame and DeleteAccount. The records must already be replaced and the old
// screens closed, because the pre-load and the home screen work from the new state.
engine::Routine NetSaveDataMgr::ReloadToHome() {
  CloudSaveHost& host = CloudSaveHost::Current();
  host.OpenLogo();
  host.SetAppProgress(0.3f);
  co_await host.PreLoad();
  if (host.IsLogoOpen()) {
    host.SetAppProgress(1);
    host.SetLogoProgress(1);
  }
  co_await engine::WaitForSeconds{0.05f};
  host.CloseLogo();
  host.BackToHome();
  host.RestoreGameLevel();
}

// Replaces every loaded record with a default one but carries the account ids across, so a reset
// player stays signed in. DeleteAccount relies on this order and clears the ids afterwards.
void NetSaveDataMgr::ResetGameData() {
  const GameData& old = SaveDataMgr::S().GetGameData();
  // Taken by value before the loop, which swaps out the GameData object that `old` refers to.
  const std::optional<std::string> userId = old.fbUserId;
  const std::optional<std::string> oldUserId = old.fbOldUserId;
  const std::optional<std::string> netId = old.fbNetId;
  for (const SaveDataMgr::Entry& entry : SaveDataMgr::S().namedHandlers()) {
    // A handler that holds no record is left empty.
    if (!entry.handler->GetDataObject()) continue;
    std::shared_ptr<TesselFramework::IDataClass> fresh = entry.json.makeDefault();
    fresh->InitWithDefaultData();
    fresh->SetDataDirty();
    entry.handler->SetDataObject(fresh);
  }
  GameData& data = SaveDataMgr::S().GetGameData();
  data.SetFbUserId(userId);
  data.SetFbOldUserId(oldUserId);
  data.SetFbNetId(netId);
  data.SetUseLocal(false);
}

engine::Routine NetSaveDataMgr::DeleteAccount() {
  // Set before anything else, so the default records written below are not uploaded for an account
  // that is going away.
  delete_ = true;
  const std::string authorization = header();  // while the back-end id is still set
  platform::Preferences::S().DeleteAll();
  ResetGameData();
  GameData& data = SaveDataMgr::S().GetGameData();
  data.SetDeleteAccount();
  // ResetGameData has just put the three ids back, so they are removed here, from the new GameData
  // object.
  data.SetFbUserId(std::nullopt);
  data.SetFbOldUserId(std::nullopt);
  data.SetFbNetId(std::nullopt);
  ClearUploadQueue();
  // Kept until the back-end takes it, so a deletion made offline still reaches it.
  if (std::optional<std::string> sealed =
          CloudSaveHost::Current().Encipher(base::DumpJson({{"authorization", authorization}}))) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(PendingDeletePath()).parent_path(),
                                        ec);
    // The temporary stream closes at the end of this statement, so the file is complete before
    // RequestDeleteAccount reads it back.
    std::ofstream(PendingDeletePath(), std::ios::binary | std::ios::trunc) << *sealed;
  }
  RequestDeleteAccount();
  OpenWaiting(true);
  // The sequence waits a fixed second and not for the reply; an answer that comes later is handled
  // by the callbacks of SendPendingDelete.
  co_await engine::WaitForSeconds{1};
  CloseScreens(
      {"WaitingPanel", "DeleteAccountPanel", "DeleteAccountStepPanel", "SettingDialogPanel"});
  co_await ReloadToHome();
}

void NetSaveDataMgr::RequestDeleteAccount() {
  SendPendingDelete();
}

void NetSaveDataMgr::SendPendingDelete() {
  std::ifstream in(PendingDeletePath(), std::ios::binary);
  // No file means no deletion is pending, the usual case at a start.
  if (!in) return;
  std::stringstream sealed;
  sealed << in.rdbuf();
  CloudSaveHost& host = CloudSaveHost::Current();
  std::optional<std::string> text = host.Decipher(sealed.str());
  // Each test guards the next: text that cannot be deciphered gives no JSON, and the member is
  // read only once it is known to exist. Content that fails is deleted, since it would fail again
  // at each start.
  std::optional<base::Json> json = text ? base::ParseJson(base::Trim(*text)) : std::nullopt;
  if (!json || !json->is_object() || !json->contains("authorization") ||
      !(*json)["authorization"].is_string()) {
    Log::e(Tag() + "delete request unreadable; dropped");
    ForgetPendingDelete();
    return;
  }
  CloudSaveHost::Request request{"POST", "/user/archive/delete/",
                                 false,  (*json)["authorization"].get<std::string>(),
                                 "",     kUploadTimeOutMs};
  Log::i(Tag() + "delete user");
  host.Send(
      std::move(request),
      [alive = m_Alive](std::string reply) {
        std::optional<CloudReply> envelope = CloudReply::Parse(reply);
        // An unreadable reply counts as -1. Only code 0 removes the file, so any other answer
        // leaves the request for the next start.
        const int32_t code = envelope ? envelope->code : -1;
        TesselFramework::ThreadMgr::RunOnHalvarThread([alive, code] {
          Log::i(Tag() + "delete code " + std::to_string(code));
          // The callback goes through S() and checks the token, so a reply meant for a replaced
          // manager does not delete the file.
          if (code == 0 && NetSaveDataMgr::S().Owns(alive))
            NetSaveDataMgr::S().ForgetPendingDelete();
        });
      },
      [] {
        TesselFramework::ThreadMgr::RunOnHalvarThread(
            [] { Log::e(Tag() + "delete respond failed"); });
      });
}

void NetSaveDataMgr::ForgetPendingDelete() {
  std::error_code ec;
  // With the error code argument, a missing file or a failed removal does not throw.
  std::filesystem::remove(PendingDeletePath(), ec);
}

}  // namespace MainGame
