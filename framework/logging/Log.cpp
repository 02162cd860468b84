/*
 * Filters messages against one process-wide set of channel bits and passes those that pass to
 * base::DebugLog. The public logging calls only choose a level, a channel and perhaps a colour,
 * then end in Write or WriteColoured, which both ask IsOn first. IsOn reads the set through
 * CurLogFlag, so a change by set_CurLogFlag counts from the next message on. A message that is
 * filtered out is dropped, not kept for later.
 */
#include "framework/logging/Log.h"

#include <atomic>
#include <cmath>

#include "base/DebugLog.h"

namespace TesselFramework {
namespace {

// A function-local static is built on first use, so code that logs while other globals are still
// being constructed already finds the start set, 1 | 2 | 4 = 7.
std::atomic<int32_t>& CurrentFlags() {
  static std::atomic<int32_t> flags{Log::Normal | Log::Warning | Log::Error};
  return flags;
}

void Write(base::LogLevel level, std::string_view msg, Log::LogFlag flag) {
  if (!Log::IsOn(flag)) return;
  base::DebugLog(level, msg);
}

void WriteColoured(std::string_view msg, float r, float g, float b, float a, Log::LogFlag flag) {
  // Tested before AddColor runs, so a channel that is off costs no string building.
  if (!Log::IsOn(flag)) return;
  base::DebugLog(base::LogLevel::Info, Log::AddColor(msg, r, g, b, a));
}

void AppendHexByte(std::string& out, float channel) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  // Written so that NaN counts as 0.
  const float clamped = channel > 0.0f ? (channel < 1.0f ? channel : 1.0f) : 0.0f;
  // Rounds to the nearest whole number; with the usual rounding mode a tie goes to the even one:
  // 0.5 * 255 = 127.5 gives 128, written "80".
  const long value = std::lrint(clamped * 255.0f);
  out.push_back(kDigits[(value >> 4) & 0xF]);
  out.push_back(kDigits[value & 0xF]);
}

}  // namespace

Log::LogFlag Log::CurLogFlag() {
  // Relaxed order is enough because the set stands alone: no other data is published through it.
  return static_cast<LogFlag>(CurrentFlags().load(std::memory_order_relaxed));
}

void Log::set_CurLogFlag(LogFlag flags) {
  CurrentFlags().store(flags, std::memory_order_relaxed);
}

bool Log::IsOn(LogFlag flag) {
  // One shared bit is enough: SDK | SDK_ERROR (192) against a set of 64 gives 64, so it is
  // written. None shares no bit with any set and is never written.
  return (flag & CurLogFlag()) != 0;
}

void Log::i(std::string_view msg, LogFlag flag) {
  Write(base::LogLevel::Info, msg, flag);
}

void Log::log(std::string_view msg, LogFlag flag) {
  Write(base::LogLevel::Info, msg, flag);
}

void Log::w(std::string_view msg, LogFlag flag) {
  Write(base::LogLevel::Warning, msg, flag);
}

void Log::e(std::string_view msg, LogFlag flag) {
  Write(base::LogLevel::Error, msg, flag);
}

void Log::e(const std::exception& exception, LogFlag flag) {
  // The default channel, Exception (8), is not in the start set: 8 & 7 = 0, so such a line appears
  // only once that bit is turned on.
  Write(base::LogLevel::Error, exception.what(), flag);
}

void Log::log(std::string_view msg, float r, float g, float b, float a, LogFlag flag) {
  WriteColoured(msg, r, g, b, a, flag);
}

void Log::log(std::string_view msg, const engine::Color& colour, LogFlag flag) {
  WriteColoured(msg, colour.r, colour.g, colour.b, colour.a, flag);
}

void Log::logGreen(std::string_view msg, LogFlag flag) {
  WriteColoured(msg, 0, 1, 0, 1, flag);
}

void Log::logRed(std::string_view msg, LogFlag flag) {
  WriteColoured(msg, 1, 0, 0, 1, flag);
}

void Log::logBlue(std::string_view msg, LogFlag flag) {
  WriteColoured(msg, 0, 0, 1, 1, flag);
}

void Log::logYellow(std::string_view msg, LogFlag flag) {
  // Gives the tag FFEB04: 0.92156863 * 255 is 235 (EB) and 0.015686275 * 255 is 4 (04).
  WriteColoured(msg, 1, 0.92156863f, 0.015686275f, 1, flag);
}

void Log::logMagenta(std::string_view msg, LogFlag flag) {
  WriteColoured(msg, 1, 0, 1, 1, flag);
}

void Log::logCyan(std::string_view msg, LogFlag flag) {
  WriteColoured(msg, 0, 1, 1, 1, flag);
}

void Log::Log_TmpEvent(std::string_view msg, float r, float g, float b, float a) {
  WriteColoured(msg, r, g, b, a, TMP_Event);
}

void Log::Log_TmpEvent(std::string_view msg, const engine::Color& colour) {
  WriteColoured(msg, colour.r, colour.g, colour.b, colour.a, TMP_Event);
}

void Log::Log_SDK(std::string_view msg) {
  Write(base::LogLevel::Info, msg, SDK);
}

void Log::ErrorLog_SDK(std::string_view msg) {
  // Errors have a bit of their own, apart from SDK, so either kind can be on without the other;
  // the Net, AD, Framework and Game pairs work alike.
  Write(base::LogLevel::Error, msg, SDK_ERROR);
}

void Log::Log_Net(std::string_view msg) {
  Write(base::LogLevel::Info, msg, Net);
}

void Log::ErrorLog_Net(std::string_view msg) {
  Write(base::LogLevel::Error, msg, Net_ERROR);
}

void Log::Log_AD(std::string_view msg) {
  Write(base::LogLevel::Info, msg, AD);
}

void Log::ErrorLog_AD(std::string_view msg) {
  Write(base::LogLevel::Error, msg, AD_ERROR);
}

void Log::Log_FrameWork(std::string_view msg) {
  Write(base::LogLevel::Info, msg, Framework);
}

void Log::ErrorLog_FrameWork(std::string_view msg) {
  Write(base::LogLevel::Error, msg, Framework_ERROR);
}

void Log::Log_Game(std::string_view msg) {
  Write(base::LogLevel::Info, msg, Game);
}

void Log::ErrorLog_Game(std::string_view msg) {
  Write(base::LogLevel::Error, msg, Game_ERROR);
}

void Log::Log_Editor(std::string_view msg) {
  Write(base::LogLevel::Info, msg, Editor);
}

void Log::Log_Android(std::string_view msg) {
  Write(base::LogLevel::Info, msg, Android);
}

std::string Log::AddColor(std::string_view msg, float r, float g, float b, float /*a*/) {
  std::string out;
  // The tags add 23 characters (8 + 6 + 1 + 8), so 24 spare ones avoid a second allocation.
  out.reserve(msg.size() + 24);
  out += "<color=#";
  AppendHexByte(out, r);
  AppendHexByte(out, g);
  AppendHexByte(out, b);
  out += ">";
  out += msg;
  out += "</color>";
  return out;
}

}  // namespace TesselFramework
