/*
 * Brings up the remote configuration behind the Firebase ready gate and hands its values out as
 * text. Init registers DoInit with FirebaseMgr; DoInit installs the local defaults and then
 * fetches, and a fetch that ran to completion is activated before OnFRCGet is sent. The SDK's
 * fetch and activate callbacks only post work to the Halvar thread, where the manager and the
 * event system are used. m_Inited switches GetValue from the local map to the service.
 */
#include "services/FirebaseRemoteConfigMgr.h"

#include <exception>
#include <utility>

#include "framework/eventing/EnumEventSystem.h"
#include "framework/eventing/EventID.h"
#include "framework/logging/Log.h"
#include "framework/storage/JsonHelper.h"
#include "framework/threading/ThreadMgr.h"
#include "services/FirebaseMgr.h"

namespace MainGame {

using platform::RemoteConfigSdk;
using TesselFramework::Log;

void FirebaseRemoteConfigMgr::Init() {
  // exchange sets the flag and tests its old value in one step, so a second call registers
  // nothing.
  if (std::exchange(m_Started, true)) return;
  m_LevelCoinsConfig = {{15, 25}, {40, 20}, {100, 15}, {200, 10}, {500, 5}};
  FirebaseMgr::S().TryAddInitAction([] { FirebaseRemoteConfigMgr::S().DoInit(); });
}

void FirebaseRemoteConfigMgr::DoInit() {
  if (m_Inited) return;
  Log::Log_SDK("FRC init");
  m_Inited = true;
  // The defaults go in before the fetch, so the coin table is readable even when the fetch fails.
  InitDefaultConfig();
  FetchDataAsync();
}

void FirebaseRemoteConfigMgr::InitDefaultConfig() {
  const std::string coins = TesselFramework::JsonHelper::ToJson(m_LevelCoinsConfig);
  Log::Log_SDK("[frc] coin:" + coins);
  m_DefaultValues[levelCoinsKey] = coins;
  RemoteConfigSdk::S().SetDefaults(m_DefaultValues);
}

void FirebaseRemoteConfigMgr::FetchDataAsync() {
  RemoteConfigSdk::S().Fetch(0, [](RemoteConfigSdk::TaskStatus status) {
    TesselFramework::ThreadMgr::RunOnHalvarThread(
        [status] { FirebaseRemoteConfigMgr::S().FetchComplete(status); });
  });
}

void FirebaseRemoteConfigMgr::FetchComplete(RemoteConfigSdk::TaskStatus status) {
  Log::Log_SDK(std::string("FRC: fetch finish") + RemoteConfigSdk::StatusName(status));
  if (status != RemoteConfigSdk::TaskStatus::RanToCompletion) return;
  RemoteConfigSdk::S().Activate([](RemoteConfigSdk::TaskStatus) {
    TesselFramework::ThreadMgr::RunOnHalvarThread([] {
      Log::Log_SDK("FRC fetched");
      TesselFramework::EnumEventSystem::S().Send(EventID::OnFRCGet);
    });
  });
}

std::optional<std::string> FirebaseRemoteConfigMgr::GetValue(const std::string& key) {
  if (!m_Inited) {
    // Still empty at this point: the defaults are installed with the service-side start.
    const auto found = m_DefaultValues.find(key);
    if (found == m_DefaultValues.end()) return std::nullopt;
    return found->second;
  }
  try {
    std::string text = RemoteConfigSdk::S().GetValue(key);
    Log::Log_SDK("FRC:key=" + key + ",value=" + text);
    return text;
  } catch (const std::exception& e) {
    Log::ErrorLog_SDK(std::string("FRC: error config：") + e.what());
    // A lookup that throws reads as an empty text; nullopt is kept for a service that has not
    // started.
    return std::string();
  }
}

}  // namespace MainGame
