#pragma once
// How the framework reaches the outside services (crash reporting, analytics) that sit above it.
//
// The game's application manager installs the hooks at start-up. Until then, and for any hook
// left empty, the calls do nothing: the same as the services themselves before they are ready.
// Safe from any thread; a hook runs on the calling thread, outside any lock of this class.
#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace TesselFramework {

class ServiceHooks {
 public:
  using CrashLogFunc = std::function<void(const std::string& msg)>;
  using CrashExceptionFunc = std::function<void(const std::exception& e)>;
  using ReportEventFunc =
      std::function<void(const std::string& eventName, const std::string& argName,
                         const std::string& argValue, int plat, bool single)>;

  static void Install(CrashLogFunc crashLog, CrashExceptionFunc crashException,
                      ReportEventFunc reportEvent);
  // Removes every hook.
  static void Clear();

  // A line for the crash reporter's log.
  static void FirebaseLog(std::string_view msg);
  // A caught exception, as a non-fatal crash report.
  static void LogException(const std::exception& e);
  // One analytics event with one text parameter; `plat` is the reporting service's code (1 is the
  // main analytics service), `single` sends it at most once per install.
  static void ReportEvent(std::string_view eventName, std::string_view argName,
                          std::string_view argValue, int plat, bool single);
};

}  // namespace TesselFramework
