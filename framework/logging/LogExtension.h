#pragma once
// Bit operations on a channel set held by the caller.
#include <initializer_list>

#include "framework/logging/Log.h"

namespace TesselFramework {

class LogExtension {
 public:
  // Each changes `set` in place and returns the new set.
  static Log::LogFlag AddFlag(Log::LogFlag& set, Log::LogFlag flag);
  static Log::LogFlag AddFlag(Log::LogFlag& set, std::initializer_list<Log::LogFlag> flags);
  static Log::LogFlag RemoveFlag(Log::LogFlag& set, Log::LogFlag flag);

  static bool IsHasFlag(Log::LogFlag set, Log::LogFlag flag);
  // True when at least one of `flags` is in the set; an empty list gives false.
  static bool IsHasFlag(Log::LogFlag set, std::initializer_list<Log::LogFlag> flags);
};

}  // namespace TesselFramework
