#pragma once
// The device services that the game reaches through the phone's system: the app's version code,
// short on-screen notices, the locale's language and country, the mobile network's country and
// the system's API level. On this platform they answer from the device facts of platform/: the
// language and country of the locale, no mobile network (so no network country), notices handed
// to the toast handler.
//
// Main thread only; the singleton is made by its first caller.
#include <string>
#include <string_view>

#include "framework/app/TSingleton.h"
#include "platform/NativeBridge.h"

namespace TesselFramework {

class AndroidNativeHelper : public TSingleton<AndroidNativeHelper> {
 public:
  void OnSingletonInit() override;

  // The handle of the app's current activity, which other services pass as the context of their
  // own native calls. Set once, when the singleton is made.
  platform::NativeObject halvarActivity;
  static constexpr const char* m_HalvarActivityName = "com.halvar.player.HalvarPlayer";

  void InitAndroid();

  int GetAppVersionCode();

  // A short notice; ShowAndroidToast's `longStr` 1 shows it for the long time, 0 the short.
  void ShowToast(std::string_view msg);
  void ShowAndroidToast(std::string_view msg, int longStr);

  // Upper-case codes, or the empty text when none is known.
  std::string GetCountryFormResources();
  std::string GetAndroidCountryFromResources();
  std::string GetLanguageFromResources();
  std::string GetAndroidLanguageFromResources();
  std::string GetCountryFromSim();
  std::string GetAndroidCountryFromSim();

  // The system's API level; a desktop has none and answers 0.
  int GetSdkVersion();
};

}  // namespace TesselFramework
