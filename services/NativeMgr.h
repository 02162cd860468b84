#pragma once
// The game's one entry to the app's own native layer: the device id, the advertising id, the
// posted notifications, and the native key-value store that the notification code reads (also
// while the game is not running; it is not the engine's preference store).
//
//   NativeMgr::S().SaveProperty("game_play_level", 12);   // an int
//   NativeMgr::S().SaveProperty("noti_test_group", "1");  // a text
//   std::string id = NativeMgr::S().GetDeviceId();
//
// Calls go through platform::NativeBridge to "com.quillane.app.helper.NativeHelper" (static,
// the activity first) and "com.quillane.app.helper.utils.SharedPreferencesUtils" (an instance).
// Creating the singleton takes the activity and the helper's handle and calls nothing.
//
// The store: each property call first asks `getInstance(activity)` while it holds no instance;
// while the answer is none the call does nothing (GetProperty: nullopt) and the next call asks
// again. Then save(key, value) / get(key, null) / clear(key) on the instance.
//
// Failures: GetDeviceId answers "default" when the native call throws (logged "get device id:"
// + message), GetAdId nullopt (the exception logged); every other call lets a native exception
// reach its caller. Main thread only.
#include <optional>
#include <string>

#include "framework/app/TSingleton.h"
#include "platform/NativeBridge.h"

namespace SdkAdapter {

class NativeMgr : public TesselFramework::TSingleton<NativeMgr> {
 public:
  void OnSingletonInit() override;

  std::string GetDeviceId();
  std::optional<std::string> GetAdId();
  void SaveProperty(const std::string& key, const std::string& value);
  void SaveProperty(const std::string& key, int value);
  std::optional<std::string> GetProperty(const std::string& key);
  void ClearProperty(const std::string& key);
  void ClearAllNoti();
  double GetRAM();
  bool IsAppInstalled(const std::string& packageName);
  void OpenApp(const std::string& packageName);

  // The activity that the native calls take first (the notification manager's too).
  const platform::NativeObject& activity() const { return halvarActivity; }

  static constexpr const char* m_HalvarActivityName = "com.halvar.player.HalvarPlayer";
  static constexpr const char* m_NativeHelperName = "com.quillane.app.helper.NativeHelper";
  static constexpr const char* android_prefs_utils =
      "com.quillane.app.helper.utils.SharedPreferencesUtils";

 private:
  std::string GetAndroidDeviceId();
  // The store instance, asked for while missing; false while the native side gives none.
  bool EnsurePrefs();

  // Class handles are their names on the bridge: set means "made".
  std::string androidHelperClass;
  platform::NativeObject halvarActivity;
  std::string androidPrefsUtilsClass;
  platform::NativeObject androidPrefsUtilsObj;
};

}  // namespace SdkAdapter
