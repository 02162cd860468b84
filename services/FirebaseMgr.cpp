/*
 * Holds work back until the analytics SDK reports its dependencies available, then runs it.
 * m_Ready is the gate: OnDependencyCheck sets it, TryAddInitAction queues or runs by it, and the
 * crash-log calls return early without it.
 */
#include "services/FirebaseMgr.h"

#include <typeinfo>
#include <utility>

#include "framework/logging/Log.h"
#include "framework/threading/ThreadMgr.h"
#include "platform/AnalyticsSdk.h"

namespace MainGame {

using TesselFramework::Log;

void FirebaseMgr::Init() {
  // exchange sets the flag and returns its old value, so only the first call gets past.
  if (std::exchange(m_Started, true)) return;
  platform::AnalyticsSdk::CheckDependencies([](std::string status) {
    TesselFramework::ThreadMgr::RunOnHalvarThread(
        [status = std::move(status)] { FirebaseMgr::S().OnDependencyCheck(status); });
  });
}

void FirebaseMgr::OnDependencyCheck(const std::string& status) {
  if (m_Ready) return;
  if (status != platform::AnalyticsSdk::kAvailable) {
    Log::ErrorLog_SDK("Could not resolve all Firebase dependencies: " + status);
    return;
  }
  // Set before the actions run, so that one registered from inside an action runs directly instead
  // of joining a list that is not gone through again.
  m_Ready = true;
  Log::Log_SDK("******firebase ready******");
  // Taken out first: an action may register another one, which then runs at once.
  std::vector<std::function<void()>> actions = std::move(m_InitAction);
  m_InitAction.clear();
  for (const auto& action : actions) {
    try {
      action();
    } catch (const std::exception& e) {
      Log::ErrorLog_SDK(std::string("firebase init call back error:") + e.what());
    } catch (...) {
      Log::ErrorLog_SDK("firebase init call back error:unknown");
    }
  }
}

void FirebaseMgr::TryAddInitAction(std::function<void()> action) {
  if (!action) return;
  if (m_Ready) {
    // Runs without the guard used for queued actions, so an exception reaches the caller.
    action();
    return;
  }
  m_InitAction.push_back(std::move(action));
}

void FirebaseMgr::FirebaseLog(std::string_view msg) {
  if (!m_Ready) return;
  platform::AnalyticsSdk::CrashLog(msg);
}

void FirebaseMgr::LogException(const std::exception& e) {
  if (!m_Ready) return;
  // typeid on the reference gives the thrown object's actual class, not std::exception.
  platform::AnalyticsSdk::RecordException(typeid(e).name(), e.what());
}

}  // namespace MainGame
