#pragma once
// The analytics service core and its crash reporter, and the ready gate of everything that needs
// the service (its events, the remote configuration, cloud messaging).
//
//   FirebaseMgr::S().Init();                               // once, at start-up
//   FirebaseMgr::S().TryAddInitAction([] { ... });         // runs once the service is ready
//
// Init asks the service to check its dependencies; the answer comes from another thread and is
// handed to the main thread (OnDependencyCheck). With "Available" the manager is ready and runs
// the actions registered so far in registration order, each in its own guard (a failing one is
// logged as "firebase init call back error:" + message and the next one runs), then forgets
// them; an action registered later runs at once, inside TryAddInitAction. Any other answer is
// logged and the service stays off for the run: the actions never run, the crash-log calls do
// nothing. Main thread only.
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/app/TSingleton.h"

namespace MainGame {

class FirebaseMgr : public TesselFramework::TSingleton<FirebaseMgr> {
 public:
  bool ready() const { return m_Ready; }

  // Starts the dependency check (once; a second call does nothing).
  void Init();
  // The check's answer, on the main thread.
  void OnDependencyCheck(const std::string& status);
  // Runs the action now when ready, else once the service is (a null action is ignored).
  void TryAddInitAction(std::function<void()> action);

  // A line for the crash reporter's log.
  void FirebaseLog(std::string_view msg);
  // A caught exception, recorded as a non-fatal report.
  void LogException(const std::exception& e);

 private:
  bool m_Started = false;
  bool m_Ready = false;
  std::vector<std::function<void()>> m_InitAction;
};

}  // namespace MainGame
