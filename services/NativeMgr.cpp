/*
 * Forwards the game's requests to the app's Java classes over NativeBridge, by class and method
 * name. Helper calls are static and rely on the class name and activity that OnSingletonInit
 * stores, so that must run first. Property calls go to a store object instead, which EnsurePrefs
 * fetches on first use and keeps for later calls.
 */
#include "services/NativeMgr.h"

#include <exception>

#include "framework/logging/Log.h"
#include "framework/net/AndroidNativeHelper.h"

namespace SdkAdapter {

using platform::NativeArgs;
using platform::NativeBridge;
using TesselFramework::Log;

void NativeMgr::OnSingletonInit() {
  halvarActivity = TesselFramework::AndroidNativeHelper::S().halvarActivity;
  androidHelperClass = m_NativeHelperName;
}

std::string NativeMgr::GetDeviceId() {
  try {
    return GetAndroidDeviceId();
  } catch (const std::exception& e) {
    // The fallback is the same text on every device, so a caller must not take the result as
    // unique.
    Log::e(std::string("get device id:") + e.what());
    return "default";
  }
}

std::string NativeMgr::GetAndroidDeviceId() {
  return NativeBridge::S().Call<std::string>(androidHelperClass, "getUUID", {halvarActivity});
}

std::optional<std::string> NativeMgr::GetAdId() {
  try {
    // Only an exception turns into nullopt; an empty id from the native side is passed on as it
    // is.
    return NativeBridge::S().Call<std::string>(androidHelperClass, "getAdId", {halvarActivity});
  } catch (const std::exception& e) {
    Log::e(e);
    return std::nullopt;
  }
}

bool NativeMgr::EnsurePrefs() {
  if (androidPrefsUtilsClass.empty()) androidPrefsUtilsClass = android_prefs_utils;
  if (!androidPrefsUtilsObj) {
    androidPrefsUtilsObj = NativeBridge::S().Call<platform::NativeObject>(
        androidPrefsUtilsClass, "getInstance", {halvarActivity});
  }
  return static_cast<bool>(androidPrefsUtilsObj);
}

void NativeMgr::SaveProperty(const std::string& key, const std::string& value) {
  if (!EnsurePrefs()) return;
  NativeBridge::S().CallOn(androidPrefsUtilsObj, "save", {key, value});
}

void NativeMgr::SaveProperty(const std::string& key, int value) {
  if (!EnsurePrefs()) return;
  NativeBridge::S().CallOn(androidPrefsUtilsObj, "save", {key, value});
}

std::optional<std::string> NativeMgr::GetProperty(const std::string& key) {
  if (!EnsurePrefs()) return std::nullopt;
  // The empty any is the null default that the native get takes, and the optional result leaves
  // room for a null answer.
  return NativeBridge::S().CallOn<std::optional<std::string>>(androidPrefsUtilsObj, "get",
                                                              {key, std::any()});
}

void NativeMgr::ClearProperty(const std::string& key) {
  if (!EnsurePrefs()) return;
  NativeBridge::S().CallOn(androidPrefsUtilsObj, "clear", {key});
}

void NativeMgr::ClearAllNoti() {
  NativeBridge::S().Call(androidHelperClass, "cleanAllNoti", {halvarActivity});
}

double NativeMgr::GetRAM() {
  // The one helper call that passes no activity. The figure is handed on in the native side's
  // unit, without conversion.
  return NativeBridge::S().Call<double>(androidHelperClass, "getTotalRAM");
}

bool NativeMgr::IsAppInstalled(const std::string& packageName) {
  return NativeBridge::S().Call<bool>(androidHelperClass, "isAppInstalled",
                                      {halvarActivity, packageName});
}

void NativeMgr::OpenApp(const std::string& packageName) {
  NativeBridge::S().Call(androidHelperClass, "openApp", {halvarActivity, packageName});
}

}  // namespace SdkAdapter
