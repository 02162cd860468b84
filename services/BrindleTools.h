#pragma once
// The native tools library (the package "com.brindle.halvar.tools"): the advertising id, a device
// id with its cache, sharing text and pictures, saving a picture, the clipboard and a check of the
// storage permissions. The game uses the advertising id (the start-up's "user_adid") and the text
// share (GameUtility::DoShare); the rest is there for whoever needs it.
//
//   std::string adid = Brindle::Tools::AndroidNativeTool::getGoogleAdvertisingID();
//   Brindle::Tools::AndroidNativeHelper::ShareToApp("", text);
//
// Every native call: the class must be on the bridge and the activity at hand, else the text
// calls answer nullopt, the bool calls false and the others do nothing; then the static method
// gets the activity first and its arguments in order. A native exception reaches the caller.
// (This AndroidNativeHelper is not the framework's, which serves the toast and the locale.)
// Main thread.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/NativeBridge.h"

namespace NativePlugin::Scripts::Utilities {

// The object handed to the native save: its onSaveImageCallback passes the outcome on.
class AndroidSaveImageCallback {
 public:
  explicit AndroidSaveImageCallback(std::function<void(bool)> callback)
      : callback(std::move(callback)) {}
  void onSaveImageCallback(bool result) const {
    if (callback) callback(result);
  }
  std::function<void(bool)> callback;
};

}  // namespace NativePlugin::Scripts::Utilities

namespace Brindle::Tools {

class AndroidNativeHelper {
 public:
  static constexpr const char* DeviceTools = "com.brindle.halvar.tools.DeviceTools";
  static constexpr const char* NativeTools = "com.brindle.halvar.tools.NativeTools";
  static constexpr const char* HalvarShareTools = "com.brindle.halvar.tools.HalvarShareTools";

  static std::optional<std::string> getGoogleAdvertisingID();
  static std::optional<std::string> getDeviceID();
  static bool ShareToApp(const std::string& packageName, const std::string& message);
  static bool ShareImageToApp(const std::string& packageName, const std::string& message,
                              const std::string& path);
  static void ShareToEmail(const std::string& content);
  static void ShareToSMS(const std::string& content);
  static void SaveImage(const std::string& path);
  static void SaveImage(const std::string& path,
                        const NativePlugin::Scripts::Utilities::AndroidSaveImageCallback& callback);
  static std::optional<std::string> readClipboard();
  static void saveToClipboard(const std::string& content);
  // The current activity; null when there is none.
  static platform::NativeObject GetHalvarContext();
};

class AndroidPermissionChecker {
 public:
  using Callback = std::function<void(const std::string& permission, bool granted)>;
  // Answers the granted ones at once, then asks for the rest in one request (even none).
  void CheckPermission(const std::vector<std::string>& permissions, Callback callback);

  Callback PermissionCallback;
};

class AndroidNativeTool {
 public:
  static std::optional<std::string> getGoogleAdvertisingID();
  // The write permission's answer; the read permission's is dropped.
  static void CheckAndroidExternalStoragePermission(std::function<void(bool)> callback);
};

namespace Utilities {
class Cache {
 public:
  static constexpr const char* SDK_USER_DEVICE_ID = "sdk_user_base_device_id";
  static std::string GetCacheDeviceID();
  // Stores the id and saves the preference store at once.
  static void SaveCacheDeviceID(const std::string& id);
  // A new random UUID, 8-4-4-4-12 lower-case hex.
  static std::string GetRandomDeviceID();
};
}  // namespace Utilities

class DeviceTools {
 public:
  // The cached id, else the native one (cached), else a new random one (cached); never empty.
  static std::string GetDevice();
};

class NativeTools {
 public:
  static void CopyTextToClipboard(const std::string& content);
  static std::optional<std::string> ReadClipboardText();
};

class HalvarShareTools {
 public:
  static bool ShareTextContentToApp(const std::string& content, const std::string& packageName);
  static bool ShareTextContent(const std::string& content);
  static bool ShareImageContent(const std::string& path, const std::string& message);
  static bool ShareImageContent(const std::string& packageName, const std::string& path,
                                const std::string& message);
  static void SaveImage(const std::string& path, std::function<void(bool)> callback);
};

}  // namespace Brindle::Tools
