#pragma once
// The app's launching intent as far as the game reads it: the integer extra "android_args", the
// start argument that opens a feature or grants a gift (1 .. 9). Only the game's own sources put
// one here: the command line (--start-arg) and the game's own notifications when the player opens
// one. Nothing else can, so a gift argument (1 .. 3) never comes from another caller.
//
//   LaunchIntent::FromCommandLine(2);            // main, before the start-up
//   std::optional<int> value = LaunchIntent::GetIntExtra();
//   LaunchIntent::RemoveExtra();                  // acted on once
// Main thread only.
#include <cstdint>
#include <optional>

namespace MainGame {

class LaunchIntent {
 public:
  static constexpr const char* kExtraName = "android_args";

  static void FromCommandLine(int32_t value) { Extra() = value; }
  // The player opened one of the game's notifications carrying this argument.
  static void FromNotification(int32_t value) { Extra() = value; }
  // The extra, when the intent has one.
  static std::optional<int32_t> GetIntExtra() { return Extra(); }
  static void RemoveExtra() { Extra().reset(); }

 private:
  static std::optional<int32_t>& Extra() {
    static std::optional<int32_t> extra;
    return extra;
  }
};

}  // namespace MainGame
