/*
 * Turns the flow's text-only requests into calls on the native store and share sheet, choosing the
 * stored type from the key and the text.
 */
#include "app/services/GameNativeHost.h"

#include <charconv>

#include "platform/Settings.h"
#include "services/BrindleTools.h"
#include "services/NativeMgr.h"

namespace app {

void GameNativeHost::SaveNativeProperty(const std::string& key, const std::string& value) {
  SdkAdapter::NativeMgr& native = SdkAdapter::NativeMgr::S();
  if (key != "noti_test_group" && key != "noti_test_clear") {
    int number = 0;
    const char* end = value.data() + value.size();
    const auto [at, error] = std::from_chars(value.data(), end, number);
    // Both tests are needed: "12" is stored as the int 12, but "12a" stops at the a and stays
    // text, as do an empty text and a number too large for an int.
    if (error == std::errc() && at == end) {
      native.SaveProperty(key, number);
      return;
    }
  }
  native.SaveProperty(key, value);
}

void GameNativeHost::ClearNativeProperty(const std::string& key) {
  SdkAdapter::NativeMgr::S().ClearProperty(key);
}

bool GameNativeHost::ShareToApp(const std::string& package, const std::string& message) {
  return Brindle::Tools::AndroidNativeHelper::ShareToApp(package, message);
}

std::string GameNativeHost::StorePageLink() const {
  const std::string url = platform::Settings::Get(kStorePageSetting).value_or("");
  // The leading space lets the link be appended straight to a message; without a link nothing is
  // added, not even the space.
  return url.empty() ? std::string() : " " + url;
}

}  // namespace app
