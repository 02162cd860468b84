#pragma once
// One-shot vibrations. The desktop has no motor: each pulse is a log line with its length and
// strength, so tests and headless runs can see what the game asked for.
#include <cstdint>

namespace platform {

class Haptics {
 public:
  // A pulse of `milliseconds` at `amplitude` (1 to 255 on phones; passed on as given).
  static void Vibrate(int64_t milliseconds, int amplitude);
};

}  // namespace platform
