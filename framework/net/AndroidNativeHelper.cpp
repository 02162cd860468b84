/*
 * Answers the game's phone-system questions from platform::Device and platform::Toast. Country and
 * language lookups go through Lookup, which upper-cases the code and turns an exception into a
 * logged error and an empty text. Notices are guarded in the same way, so a failing toast does not
 * reach the caller. The activity handle is filled in when the singleton is initialised.
 */
#include "framework/net/AndroidNativeHelper.h"

#include <exception>

#include "base/DebugLog.h"
#include "platform/Device.h"
#include "platform/Toast.h"

namespace TesselFramework {
namespace {

std::string UpperAscii(std::string text) {
  for (char& c : text) {
    // Only a to z change, whatever the C locale is, so "de" becomes "DE" and other bytes stay as
    // they are.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

// Runs a lookup; a failure is logged and gives the empty text.
template <class F>
std::string Lookup(F lookup) {
  try {
    // The lookup must be called inside the try, which is why callers pass a function and not a
    // finished text.
    return UpperAscii(lookup());
  } catch (const std::exception& e) {
    base::DebugLogError(e.what());
  }
  return {};
}

}  // namespace

void AndroidNativeHelper::OnSingletonInit() {
  InitAndroid();
}

void AndroidNativeHelper::InitAndroid() {
  // The handle carries the class name with a null object; calling this again replaces it.
  halvarActivity = platform::NativeObject{"android.app.Activity", nullptr};
}

int AndroidNativeHelper::GetAppVersionCode() {
  return platform::Device::versionCode();
}

void AndroidNativeHelper::ShowToast(std::string_view msg) {
  ShowAndroidToast(msg, 0);
}

void AndroidNativeHelper::ShowAndroidToast(std::string_view msg, int longStr) {
  try {
    // Only 1 asks for the long time; any other value counts as short.
    platform::Toast::Show(msg, longStr == 1);
  } catch (const std::exception& e) {
    base::DebugLogError(std::string("android toast:") + e.what());
  }
}

std::string AndroidNativeHelper::GetCountryFormResources() {
  return GetAndroidCountryFromResources();
}

std::string AndroidNativeHelper::GetAndroidCountryFromResources() {
  return Lookup([] { return platform::Device::country(); });
}

std::string AndroidNativeHelper::GetLanguageFromResources() {
  return GetAndroidLanguageFromResources();
}

std::string AndroidNativeHelper::GetAndroidLanguageFromResources() {
  return Lookup([] { return platform::Device::language(); });
}

std::string AndroidNativeHelper::GetCountryFromSim() {
  return GetAndroidCountryFromSim();
}

std::string AndroidNativeHelper::GetAndroidCountryFromSim() {
  // A desktop is never registered on a mobile network.
  return {};
}

int AndroidNativeHelper::GetSdkVersion() {
  return 0;
}

}  // namespace TesselFramework
