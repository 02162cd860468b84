/*
 * Turns each pulse into one info log line, with neither value clamped or checked.
 */
#include "platform/Haptics.h"

#include <string>

#include "base/DebugLog.h"

namespace platform {

void Haptics::Vibrate(int64_t milliseconds, int amplitude) {
  base::DebugLogInfo("haptic: " + std::to_string(milliseconds) + " ms, amplitude " +
                     std::to_string(amplitude));
}

}  // namespace platform
