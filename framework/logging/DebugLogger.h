#pragma once
// A tester's aid that mirrors the program's log into a text file ("outLog.txt", UTF-8 with a
// byte-order mark) and keeps the last lines of warnings and errors for showing on screen. It
// receives the lines logged on the main thread once InitDebuggerLog has run; nothing starts it
// by itself. Lives on "[Tools]/DebugLogger".
#include <atomic>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/DebugLog.h"
#include "framework/app/TMonoSingleton.h"

namespace TesselFramework {

class DebugLogger : public TMonoSingleton<DebugLogger> {
 public:
  static constexpr std::string_view TMonoSingletonName = "[Tools]/DebugLogger";
  static constexpr int MAX_DUMP_STACK_LINE = 6;

  // An empty dumpPath writes into the data folder.
  void InitDebuggerLog(const std::string& dumpPath, bool dump2File, bool dump2Screen);
  // Logs up to five callers of the caller as warnings between BEGIN and END lines.
  static void DumpStack();
  // Where a logged line arrives.
  void HandleLog(std::string_view logString, std::string_view stackTrace, base::LogLevel type);
  // Joins the texts with ", " and keeps them as a screen line (the last 21 are kept).
  static void SaveLog(std::initializer_list<std::string_view> objects);

  static const std::vector<std::string>& lines() { return m_Lines; }
  const std::string& outPath() const { return m_Outpath; }

  ~DebugLogger() override;

 protected:
  // Appends the waiting lines to the file.
  void Update() override;

 private:
  void Subscribe();

  std::string m_DumpPath;
  bool m_Dump2Screen = true;
  bool m_Dump2File = true;
  static inline std::vector<std::string> m_Lines;
  static inline std::vector<std::string> m_WriteTxt;
  std::string m_Outpath;

  bool m_Subscribed = false;
  // Read by the log sink on every thread; false once this component is being destroyed.
  std::shared_ptr<std::atomic<bool>> m_Alive;
  base::LogSink m_PreviousSink;
};

}  // namespace TesselFramework
