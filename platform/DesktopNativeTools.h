#pragma once
// The desktop's "com.brindle.halvar.tools" classes (all static, the activity first):
//   DeviceTools.getGoogleAdvertisingID -> DesktopNativeClasses::AdvertisingId();
//   DeviceTools.getDeviceID -> Device::deviceId();
//   HalvarShareTools.shareToApp(package, message) -> true: the desktop's share sheet is the
//       clipboard, so the message goes there, and a toast shows what was copied;
//   shareImageToApp(package, message, path) -> true when the image could be copied: the message as
//       above, the image copied into "shared/" in the data folder;
//   shareToEmail(content), shareToSMS(content): as shareToApp;
//   saveImage(path [, callback]): the image copied into "shared/"; the callback (a
//       std::function<void(bool)>, the desktop's ShareCallback object) gets the outcome;
//   NativeTools.readClipboard / saveToClipboard: the Clipboard.
#include <filesystem>

namespace platform {

class DesktopNativeTools {
 public:
  static constexpr const char* kDeviceTools = "com.brindle.halvar.tools.DeviceTools";
  static constexpr const char* kNativeTools = "com.brindle.halvar.tools.NativeTools";
  static constexpr const char* kShareTools = "com.brindle.halvar.tools.HalvarShareTools";
  static constexpr const char* kSharedFolder = "shared";

  static void Register();
  static void Unregister();

  // Copies the picture into the data folder's "shared/" under its own file name; false when it
  // is no readable file or cannot be copied.
  static bool KeepImage(const std::filesystem::path& image);
};

}  // namespace platform
