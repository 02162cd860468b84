/*
 * Adds, removes and tests bits in the caller's own set; the logger's current set changes only when
 * the result is passed to Log::set_CurLogFlag.
 */
#include "framework/logging/LogExtension.h"

namespace TesselFramework {

Log::LogFlag LogExtension::AddFlag(Log::LogFlag& set, Log::LogFlag flag) {
  set = set | flag;
  return set;
}

Log::LogFlag LogExtension::AddFlag(Log::LogFlag& set, std::initializer_list<Log::LogFlag> flags) {
  for (Log::LogFlag flag : flags)
    set = set | flag;
  return set;
}

Log::LogFlag LogExtension::RemoveFlag(Log::LogFlag& set, Log::LogFlag flag) {
  // Clears each bit named in flag and keeps the rest: 7 & ~2 = 5.
  set = set & ~flag;
  return set;
}

bool LogExtension::IsHasFlag(Log::LogFlag set, Log::LogFlag flag) {
  // Any shared bit counts, not all of them: 5 against 6 shares 4 and gives true.
  return (set & flag) != 0;
}

bool LogExtension::IsHasFlag(Log::LogFlag set, std::initializer_list<Log::LogFlag> flags) {
  for (Log::LogFlag flag : flags) {
    if ((set & flag) != 0) return true;
  }
  return false;
}

}  // namespace TesselFramework
