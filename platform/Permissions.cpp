/*
 * Answers permission checks from two comma-separated settings, looked up again on each check. A
 * request calls the matching callback for each permission before it returns, so callbacks run
 * inside the caller's own call.
 */
#include "platform/Permissions.h"

#include <string_view>

#include "platform/Settings.h"
#include "platform/SystemPrompt.h"

namespace platform {
namespace {

// Names must match exactly once the spaces around them are trimmed: "A, B" holds "A" and "B". An
// unset setting reads as one empty item, which matches only an empty name.
bool Listed(const char* setting, const std::string& permission) {
  const std::string list = Settings::Get(setting).value_or("");
  size_t start = 0;
  while (start <= list.size()) {
    size_t end = list.find(',', start);
    if (end == std::string::npos) end = list.size();
    std::string_view item(list.data() + start, end - start);
    while (!item.empty() && item.front() == ' ')
      item.remove_prefix(1);
    while (!item.empty() && item.back() == ' ')
      item.remove_suffix(1);
    if (item == permission) return true;
    start = end + 1;
  }
  return false;
}

}  // namespace

bool Permissions::HasUserAuthorizedPermission(const std::string& permission) {
  return !Listed(kDeniedSetting, permission);
}

void Permissions::RequestUserPermissions(const std::vector<std::string>& permissions,
                                         const Callbacks& callbacks) {
  SystemPrompt::Shown();
  for (const std::string& permission : permissions) {
    if (HasUserAuthorizedPermission(permission)) {
      if (callbacks.granted) callbacks.granted(permission);
    } else if (Listed(kDontAskSetting, permission)) {
      // When this callback is empty the answer is dropped; it does not fall back to denied.
      if (callbacks.deniedDontAskAgain) callbacks.deniedDontAskAgain(permission);
    } else if (callbacks.denied) {
      callbacks.denied(permission);
    }
  }
}

}  // namespace platform
