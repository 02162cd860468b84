#pragma once
// The social network's app events on this desktop: every call is appended as one JSON line to
// "social.jsonl" in the data folder.
//
//   {"time":1798502400000,"call":"LogAppEvent","name":"game_succeed_level_10"}
//   {"time":...,"call":"LogAppEvent","name":"purchase","valueToSum":1.99}
//   {"time":...,"call":"LogAppEvent","name":"AdImpression","valueToSum":0.02,"params":{...}}
//   {"time":...,"call":"ActivateApp"}
//
// Init answers its callback at once (the desktop service has nothing to wait for); IsInitialized
// tells whether it ran. Safe on any thread.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class SocialSdk {
 public:
  static constexpr const char* kFileName = "social.jsonl";

  static bool IsInitialized();
  static void Init(std::function<void()> done);
  // Reports that the app was started or came back to the front.
  static void ActivateApp();
  static void LogAppEvent(std::string_view name, std::optional<double> valueToSum = std::nullopt);
  // The same with text parameters ({"fb_currency": "USD"}), written as "params".
  static void LogAppEvent(std::string_view name, std::optional<double> valueToSum,
                          const std::map<std::string, std::string>& params);
  // Forgets the start-up (tests).
  static void Reset();
};

}  // namespace platform
