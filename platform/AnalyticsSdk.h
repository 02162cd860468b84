#pragma once
// The analytics service on this desktop, with its crash reporter: every call is appended as one
// JSON line to a file in the data folder, so players and tests can read what the game reported.
//
//   analytics.jsonl  {"time":1798502400000,"call":"LogEvent","name":"swipe_bonus_word",
//                     "params":{"level":12},"platform":1}
//   crash.jsonl      {"time":...,"call":"RecordException","type":"exception","message":"boom"}
//
// `time` is the platform clock's wall time in ms since 1970 UTC. Event parameters keep their
// type: a 64-bit integer and a text as they are, a floating value as a JSON number with a
// fraction (3.0 stays 3.0). `platform` 1 marks the analytics service's own lines among the events.
//
// The service must be checked before use: CheckDependencies answers on a worker thread of its
// own, with the status set in the settings ("sdk.analytics.dependencies", default "Available";
// any other text, such as "UnavailableMissing", is a failed check), so a player or a test can run
// the game without the service. Safe on any thread.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

class AnalyticsSdk {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";
  static constexpr const char* kCrashFileName = "crash.jsonl";
  static constexpr const char* kDependenciesSetting = "sdk.analytics.dependencies";
  static constexpr const char* kAvailable = "Available";

  using Value = std::variant<std::string, int64_t, double>;
  using Parameter = std::pair<std::string, Value>;

  // Answers `done` with the dependency status, on a worker thread.
  static void CheckDependencies(std::function<void(std::string status)> done);
  // The service's own log level; the desktop service only records the call.
  static void SetLogLevelDebug();
  static void LogEvent(std::string_view name, const std::vector<Parameter>& params = {});

  // Crash reporting: a caught exception as a non-fatal report, and a line of the crash log.
  static void RecordException(std::string_view type, std::string_view message);
  static void CrashLog(std::string_view line);
};

}  // namespace platform
