#pragma once
// The game flow's way into the app's native layer: the native key-value store (NativeMgr), the
// share sheet (the native tools' ShareToApp) and the store page, a setting of the app
// ("app.storePageUrl"; without it the share text goes alone).
//
// The store's vocabulary writes every key as an int except "noti_test_group" and
// "noti_test_clear", which are texts; the flow hands both kinds over as text, so the int keys are
// read back into ints here (a text that is no int is written as it is).
#include <string>

#include "flow/shared/OutsideServices.h"

namespace app {

class GameNativeHost final : public MainGame::NativeHost {
 public:
  static constexpr const char* kStorePageSetting = "app.storePageUrl";

  void SaveNativeProperty(const std::string& key, const std::string& value) override;
  void ClearNativeProperty(const std::string& key) override;
  bool ShareToApp(const std::string& package, const std::string& message) override;
  std::string StorePageLink() const override;
};

}  // namespace app
