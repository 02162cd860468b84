#pragma once
// The program's lowest log: plain lines on standard error, with no time stamp.
//
// Everything that must never be filtered (engine errors, framework catches, helper failures)
// writes here directly; the game's channel logger sits on top of it. Tests install a sink to
// read what was logged.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace base {

enum class LogLevel : int {
  Info = 0,     // ordinary messages
  Warning = 1,  // something unexpected that the program handles
  Error = 2,    // a failure
};

using LogSink = std::function<void(LogLevel, std::string_view)>;

// Writes one line. Safe to call from any thread; a sink must not log itself.
void DebugLog(LogLevel level, std::string_view message);
inline void DebugLogInfo(std::string_view message) {
  DebugLog(LogLevel::Info, message);
}
inline void DebugLogWarning(std::string_view message) {
  DebugLog(LogLevel::Warning, message);
}
inline void DebugLogError(std::string_view message) {
  DebugLog(LogLevel::Error, message);
}

// Replaces where lines go (an empty sink restores standard error). Returns the previous sink.
LogSink SetDebugLogSink(LogSink sink);

// Installs a sink for the lifetime of the object and collects every line; for tests.
class ScopedLogCapture {
 public:
  ScopedLogCapture();
  ~ScopedLogCapture();
  ScopedLogCapture(const ScopedLogCapture&) = delete;
  ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

  // All lines so far, each followed by '\n'.
  std::string Text() const;
  bool Contains(std::string_view fragment) const;
  void Clear();

 private:
  struct State;
  std::shared_ptr<State> state_;
  LogSink previous_;
};

}  // namespace base
