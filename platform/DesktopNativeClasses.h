#pragma once
// The desktop's answers to the app's own native classes, registered in the NativeBridge under the
// class and method names the game calls (each method takes its arguments in the phone's order;
// methods on an instance take the instance first). Register once at start-up.
//
// NativeHelper ("com.quillane.app.helper.NativeHelper", static):
//   getUUID(activity) -> Device::deviceId();  getAdId(activity) -> the kept advertising id
//   ("advertising_id" in the data folder), the empty text while the setting
//   "sdk.device.limitAdTracking" is "1" or "true";  cleanAllNoti(activity): nothing was posted;
//   getTotalRAM() -> bytes, from /proc/meminfo (0 when unreadable);  isAppInstalled -> false;
//   openApp: logged.
// SharedPreferencesUtils ("...helper.utils.SharedPreferencesUtils"): getInstance(activity) -> the
//   store; save(store, key, int or text), get(store, key, null) -> text or none, clear(store, key).
//   Kept in "native_prefs.json" in the data folder, ints as JSON numbers and texts as strings, so
//   the types the game wrote can be read back; rewritten through a temporary file on each change.
// NotificationHelper ("...helper.notify.NotificationHelper"): DesktopNotificationHelper.h.
// Tools ("com.brindle.halvar.tools.*"): DesktopNativeTools.h.
#include <string>

namespace platform {

class DesktopNativeClasses {
 public:
  static constexpr const char* kNativeHelper = "com.quillane.app.helper.NativeHelper";
  static constexpr const char* kPrefsUtils = "com.quillane.app.helper.utils.SharedPreferencesUtils";
  static constexpr const char* kPrefsFileName = "native_prefs.json";
  static constexpr const char* kAdIdFileName = "advertising_id";
  static constexpr const char* kLimitAdTrackingSetting = "sdk.device.limitAdTracking";

  // Registers every desktop class: these two, the notification helper and the tools.
  static void Register();
  static void Unregister();

  // The kept advertising id, or the empty text while ad tracking is limited (also the tools').
  static std::string AdvertisingId();

 private:
  static void RegisterNativeHelper();
  static void RegisterPreferences();
};

}  // namespace platform
