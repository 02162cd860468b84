#pragma once
// The system's run-time permissions ("android.permission.WRITE_EXTERNAL_STORAGE"), as the game
// asks for them. The desktop grants every permission unless the setting "sdk.permissions.denied"
// lists it (names separated by commas); a denied one answers `denied`, or `deniedDontAskAgain`
// when it is also listed in "sdk.permissions.dontAskAgain". A request shows a system prompt
// (SystemPrompt), even for an empty list, and answers each permission at once, in list order.
// Main thread only.
#include <functional>
#include <string>
#include <vector>

namespace platform {

class Permissions {
 public:
  static constexpr const char* kDeniedSetting = "sdk.permissions.denied";
  static constexpr const char* kDontAskSetting = "sdk.permissions.dontAskAgain";

  struct Callbacks {
    std::function<void(const std::string& permission)> granted;
    std::function<void(const std::string& permission)> denied;
    std::function<void(const std::string& permission)> deniedDontAskAgain;
  };

  static bool HasUserAuthorizedPermission(const std::string& permission);
  static void RequestUserPermissions(const std::vector<std::string>& permissions,
                                     const Callbacks& callbacks);
};

}  // namespace platform
