/*
 * Forwards log lines, exceptions and analytics events to replaceable callbacks held in one
 * mutex-guarded record. Each call copies its callback under the lock and invokes the copy after
 * release, so a hook may itself call Install or Clear without deadlocking on the non-recursive
 * mutex.
 */
#include "framework/app/ServiceHooks.h"

#include <mutex>

namespace TesselFramework {
namespace {

struct Hooks {
  std::mutex mutex;
  ServiceHooks::CrashLogFunc crashLog;
  ServiceHooks::CrashExceptionFunc crashException;
  ServiceHooks::ReportEventFunc reportEvent;
};

Hooks& State() {
  // Built on first use, with thread-safe initialisation, so static initialisation order does not
  // matter.
  static Hooks hooks;
  return hooks;
}

template <class F>
F Copy(F Hooks::*member) {
  Hooks& hooks = State();
  std::lock_guard lock(hooks.mutex);
  return hooks.*member;
}

}  // namespace

void ServiceHooks::Install(CrashLogFunc crashLog, CrashExceptionFunc crashException,
                           ReportEventFunc reportEvent) {
  Hooks& hooks = State();
  // One lock covers all three assignments, yet a copy taken earlier can still run after the
  // replacement.
  std::lock_guard lock(hooks.mutex);
  hooks.crashLog = std::move(crashLog);
  hooks.crashException = std::move(crashException);
  hooks.reportEvent = std::move(reportEvent);
}

void ServiceHooks::Clear() {
  Install(nullptr, nullptr, nullptr);
}

void ServiceHooks::FirebaseLog(std::string_view msg) {
  if (auto hook = Copy(&Hooks::crashLog)) hook(std::string(msg));
}

void ServiceHooks::LogException(const std::exception& e) {
  if (auto hook = Copy(&Hooks::crashException)) hook(e);
}

void ServiceHooks::ReportEvent(std::string_view eventName, std::string_view argName,
                               std::string_view argValue, int plat, bool single) {
  if (auto hook = Copy(&Hooks::reportEvent)) {
    hook(std::string(eventName), std::string(argName), std::string(argValue), plat, single);
  }
}

}  // namespace TesselFramework
