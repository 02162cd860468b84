/*
 * Fans engine callbacks out to the registered listener lists. The fixed-step, frame and
 * end-of-frame callbacks go through RunPass, which invokes the whole list under one catch, while
 * pause and quit go through RunEach, which catches around each listener. Both helpers log a
 * failure under the caller's prefix and end with DropDead.
 */
#include "framework/app/HalvarBehaviour.h"

#include <exception>
#include <string>

#include "base/DebugLog.h"

namespace TesselFramework {
namespace {

void LogError(const char* prefix, const char* message) {
  base::DebugLogError(std::string(prefix) + message);
}

// One catch around the whole pass. Listeners whose object is gone were skipped; they leave the
// list after the pass.
void RunPass(HalvarBehaviour::Action& list, const char* prefix) {
  if (list.IsEmpty()) {
    list.DropDead();
    return;
  }
  try {
    list();
  } catch (const std::exception& e) {
    LogError(prefix, e.what());
  } catch (...) {
    LogError(prefix, "unknown error");
  }
  // Reached after a throw as well, since both catches swallow the error.
  list.DropDead();
}

// One catch per listener.
template <class List, class... Args>
void RunEach(List& list, const char* prefix, Args... args) {
  for (const List& listener : list.GetInvocationList()) {
    try {
      // The arguments are passed as they are, not forwarded, so one listener cannot move a value
      // away from the next.
      listener(args...);
    } catch (const std::exception& e) {
      LogError(prefix, e.what());
    } catch (...) {
      LogError(prefix, "unknown error");
    }
  }
  list.DropDead();
}

}  // namespace

void HalvarBehaviour::FixedUpdate() {
  RunPass(m_FixUpdateAction, "mono fix update error:");
}

void HalvarBehaviour::Update() {
  RunPass(m_UpdateAction, "mono update error:");
}

void HalvarBehaviour::LateUpdate() {
  RunPass(m_LateUpdateAction, "mono late update error:");
}

void HalvarBehaviour::OnApplicationPause(bool paused) {
  RunEach(m_AppPauseAction, "mono pause error:", paused);
}

void HalvarBehaviour::OnApplicationQuit() {
  RunEach(m_AppQuitAction, "mono quit error:");
}

}  // namespace TesselFramework
