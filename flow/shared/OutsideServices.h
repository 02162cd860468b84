#pragma once
// What the game flow needs of the outside services wired above it: the remote configuration and
// the app's native layer (its key-value store, the share sheet, the store page). Each is read
// through its slot (base/Service.h).
//
//   RemoteConfigHost::Current().RemoteConfigValue("level_clean_coins_config");
//   NativeHost::Current().SaveNativeProperty("game_play_level", "12");
// Main thread only.
#include <string>

#include "base/Service.h"

namespace MainGame {

// RemoteConfigMgr.
class RemoteConfigHost {
 public:
  virtual ~RemoteConfigHost() = default;
  static RemoteConfigHost& Current() { return base::Service<RemoteConfigHost>::Get(); }

  // RemoteConfigMgr.GetValue: the key's text; empty when there is none.
  virtual std::string RemoteConfigValue(const std::string& key) const = 0;
  // The built-in default of a remote configuration key ("level_clean_coins_config"); empty for
  // a key without one. What the game plays with until the remote answer has arrived.
  static std::string RemoteConfigDefault(const std::string& key);
};

// NativeMgr, the native tools' share and the app's store page.
class NativeHost {
 public:
  virtual ~NativeHost() = default;
  static NativeHost& Current() { return base::Service<NativeHost>::Get(); }

  // NativeMgr.SaveProperty / ClearProperty: the app's native key-value store, read by the
  // notification code.
  virtual void SaveNativeProperty(const std::string& key, const std::string& value) = 0;
  virtual void ClearNativeProperty(const std::string& key) = 0;
  // AndroidNativeHelper.ShareToApp: hands the message to the share sheet (empty package: any
  // target); false when sharing is unavailable.
  virtual bool ShareToApp(const std::string& package, const std::string& message) = 0;
  // The app's store page link, a setting of the app.
  virtual std::string StorePageLink() const = 0;
};

}  // namespace MainGame
