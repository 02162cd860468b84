/*
 * Hooks into the process-wide debug log, passing each line on to the sink that was there before
 * and keeping copies of those logged on the main thread. Those copies wait in m_WriteTxt until
 * Update appends them to the file, while warnings and errors also enter the short history in
 * m_Lines. InitDebuggerLog has to run first, on the main thread, because Subscribe records its
 * calling thread as the main one.
 */
#include "framework/logging/DebugLogger.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "base/Format.h"
#include "framework/logging/Log.h"
#include "platform/Paths.h"

namespace TesselFramework {

DebugLogger::~DebugLogger() {
  if (!m_Subscribed) return;
  // Cleared before the former sink is restored, so a copy of the sink still held elsewhere stops
  // calling HandleLog. m_Alive is set only by Subscribe, hence the check above.
  m_Alive->store(false);
  base::SetDebugLogSink(std::move(m_PreviousSink));
}

void DebugLogger::InitDebuggerLog(const std::string& dumpPath, bool dump2File, bool dump2Screen) {
  Log::i("Init[DebugLogger]", Log::Normal);
  m_DumpPath = dumpPath;
  m_Dump2File = dump2File;
  m_Dump2Screen = dump2Screen;
  const std::string folder = dumpPath.empty() ? platform::Paths::DataDir().string() : dumpPath;
  m_Outpath = folder + "/outLog.txt";
  Log::i("日志记录文件：" + m_Outpath, Log::Normal);
  if (dump2File) {
    // A missing file is no error here; removal makes the log start afresh.
    std::error_code ignored;
    std::filesystem::remove(m_Outpath, ignored);
    Subscribe();
  } else if (dump2Screen) {
    Subscribe();
  }
}

void DebugLogger::Subscribe() {
  // A second initialisation must not wrap the component's own sink, which would record each line
  // twice.
  if (m_Subscribed) return;
  m_Subscribed = true;
  // The former sink is known only once the new one is installed, so the lambda captures this
  // holder, which is filled afterwards.
  auto previous = std::make_shared<base::LogSink>();
  m_Alive = std::make_shared<std::atomic<bool>>(true);
  // Lines arrive on every thread. The sink reads nothing of this component unless it is on the
  // main thread and the component is alive, so a worker's line never touches a component that
  // the main thread is destroying; a sink that outlives the component (someone installed another
  // on top and restores this one later) only passes lines on.
  base::LogSink sink = [this, previous, alive = m_Alive, mainThread = std::this_thread::get_id()](
                           base::LogLevel level, std::string_view message) {
    if (*previous) {
      (*previous)(level, message);
    } else {
      std::fwrite(message.data(), 1, message.size(), stderr);
      std::fputc('\n', stderr);
    }
    if (std::this_thread::get_id() == mainThread && alive->load()) HandleLog(message, "", level);
  };
  *previous = base::SetDebugLogSink(std::move(sink));
  m_PreviousSink = *previous;
}

void DebugLogger::HandleLog(std::string_view logString, std::string_view stackTrace,
                            base::LogLevel type) {
  m_WriteTxt.emplace_back(logString);
  if (type == base::LogLevel::Error || type == base::LogLevel::Warning) {
    // Each warning or error takes two history entries, the second being the stack trace, which the
    // sink passes as empty.
    SaveLog({logString});
    SaveLog({stackTrace});
  }
}

void DebugLogger::SaveLog(std::initializer_list<std::string_view> objects) {
  std::string joined;
  bool first = true;
  for (std::string_view text : objects) {
    if (!first) joined += ", ";
    joined += text;
    first = false;
  }
  // Checked before the append, so the history levels off at 21 entries.
  if (m_Lines.size() > 20) m_Lines.erase(m_Lines.begin());
  m_Lines.push_back(std::move(joined));
}

void DebugLogger::Update() {
  if (!m_Dump2File || m_WriteTxt.empty()) return;
  // The loop erases from m_WriteTxt, so it walks a copy. A line leaves the queue only after its
  // write, and if opening the file throws, the remaining lines stay for the next call.
  const std::vector<std::string> waiting = m_WriteTxt;
  for (const std::string& line : waiting) {
    // Must be asked before opening, which creates the file; the UTF-8 byte order mark belongs only
    // at the very start.
    const bool created = !std::filesystem::exists(m_Outpath);
    std::ofstream out(m_Outpath, std::ios::binary | std::ios::app);
    if (!out) throw std::runtime_error("cannot write " + m_Outpath);
    if (created) out << "\xEF\xBB\xBF";
    out << line << '\n';
    out.close();
    auto it = std::find(m_WriteTxt.begin(), m_WriteTxt.end(), line);
    if (it != m_WriteTxt.end()) m_WriteTxt.erase(it);
  }
}

void DebugLogger::DumpStack() {
  void* frames[MAX_DUMP_STACK_LINE];
  const int count = backtrace(frames, MAX_DUMP_STACK_LINE);
  std::string text;
  // Frame 0 is this function itself.
  for (int i = 1; i < count; ++i) {
    Dl_info info{};
    if (dladdr(frames[i], &info) == 0) break;
    std::string function = info.dli_sname != nullptr ? info.dli_sname : "?";
    int status = 0;
    char* demangled = abi::__cxa_demangle(function.c_str(), nullptr, nullptr, &status);
    // Names that cannot be demangled, such as plain C symbols, stay as they are. The buffer comes
    // from malloc, so it is released with free, which accepts null.
    if (status == 0 && demangled != nullptr) function = demangled;
    std::free(demangled);
    const std::string file = info.dli_fname != nullptr ? info.dli_fname : "?";
    // No line numbers without debug-information lookup: the offset in the module stands in.
    const auto offset =
        reinterpret_cast<uintptr_t>(frames[i]) - reinterpret_cast<uintptr_t>(info.dli_fbase);
    text += base::Format("{0}: {1}() :[{2}]\n", file, function, static_cast<uint64_t>(offset));
  }
  if (text.empty()) return;
  Log::w("********** BEGIN STACK **********", Log::Warning);
  Log::w(text, Log::Warning);
  Log::w("**********  END STACK **********", Log::Warning);
}

}  // namespace TesselFramework
