#pragma once
// The game's logger: every message names a channel and is written only when that channel is on in
// the current set. Lines go to the program's low-level log (base::DebugLog) as they are: no
// prefix, no time stamp, no file.
//
// Safe from any thread: the channel set is read atomically, and it changes only at start-up.
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "base/Format.h"
#include "engine/Color.h"

namespace TesselFramework {

class Log {
 public:
  // Channel bits. A message may name several; it is written when any of them is on.
  enum LogFlag : int32_t {
    None = 0,
    Normal = 1,
    Warning = 2,
    Error = 4,
    Exception = 8,
    Editor = 16,
    Android = 32,
    SDK = 64,
    SDK_ERROR = 128,
    Net = 256,
    Net_ERROR = 512,
    AD = 1024,
    AD_ERROR = 2048,
    Framework = 4096,
    Framework_ERROR = 8192,
    Game = 16384,
    Game_ERROR = 32768,
    TMP_Event = 65536,
    ALL = 0x7FFFFFFF,
  };

  static constexpr const char* GAME_SDK = "GAME_SDK";
  static constexpr const char* GAME_NET = "GAME_NET";
  static constexpr const char* GAME_NORMAL = "GAME_NORMAL";

  // The channels that are on: Normal | Warning | Error until the configuration replaces them.
  static LogFlag CurLogFlag();
  static void set_CurLogFlag(LogFlag flags);

  static void i(std::string_view msg, LogFlag flag = Normal);
  static void log(std::string_view msg, LogFlag flag = Normal);
  static void w(std::string_view msg, LogFlag flag = Warning);
  static void e(std::string_view msg, LogFlag flag = Error);
  // An exception is written at error level with its message.
  static void e(const std::exception& exception, LogFlag flag = Exception);
  // An error line from a composite format ("{0} of {1}", base::Format). Filtered before the
  // text is built; a bad format throws base::FormatError.
  template <class... Args>
  static void LogErrorFormat(std::string_view format, LogFlag flag, const Args&... args) {
    if (IsOn(flag)) e(base::Format(format, args...), flag);
  }

  // Coloured info lines: the message wrapped in a "<color=#RRGGBB>" tag (see AddColor).
  static void log(std::string_view msg, float r, float g, float b, float a, LogFlag flag = Normal);
  static void log(std::string_view msg, const engine::Color& colour, LogFlag flag = Normal);
  static void logGreen(std::string_view msg, LogFlag flag = Normal);
  static void logRed(std::string_view msg, LogFlag flag = Normal);
  static void logBlue(std::string_view msg, LogFlag flag = Normal);
  static void logYellow(std::string_view msg, LogFlag flag = Normal);
  static void logMagenta(std::string_view msg, LogFlag flag = Normal);
  static void logCyan(std::string_view msg, LogFlag flag = Normal);
  static void Log_TmpEvent(std::string_view msg, float r, float g, float b, float a);
  static void Log_TmpEvent(std::string_view msg, const engine::Color& colour);

  static void Log_SDK(std::string_view msg);
  static void ErrorLog_SDK(std::string_view msg);
  static void Log_Net(std::string_view msg);
  static void ErrorLog_Net(std::string_view msg);
  static void Log_AD(std::string_view msg);
  static void ErrorLog_AD(std::string_view msg);
  static void Log_FrameWork(std::string_view msg);
  static void ErrorLog_FrameWork(std::string_view msg);
  static void Log_Game(std::string_view msg);
  static void ErrorLog_Game(std::string_view msg);
  static void Log_Editor(std::string_view msg);
  static void Log_Android(std::string_view msg);

  // "<color=#RRGGBB>" + msg + "</color>": each channel clamped to 0..1, times 255, rounded, as two
  // upper-case hex digits. Alpha is not written.
  static std::string AddColor(std::string_view msg, float r, float g, float b, float a);

  // Whether a message on `flag` would be written now.
  static bool IsOn(LogFlag flag);
};

constexpr Log::LogFlag operator|(Log::LogFlag a, Log::LogFlag b) {
  return static_cast<Log::LogFlag>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr Log::LogFlag operator&(Log::LogFlag a, Log::LogFlag b) {
  return static_cast<Log::LogFlag>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
constexpr Log::LogFlag operator~(Log::LogFlag a) {
  return static_cast<Log::LogFlag>(~static_cast<int32_t>(a));
}

}  // namespace TesselFramework
