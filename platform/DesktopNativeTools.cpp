/*
 * Maps the phone's device, share and clipboard tools to desktop services through lambdas in the
 * NativeBridge. Shared text goes through ShareText to the clipboard and a toast, and pictures go
 * through KeepImage into a folder under the data directory. Argument 0 is the activity, so the
 * lambdas read their own arguments from index 1 on.
 */
#include "platform/DesktopNativeTools.h"

#include <any>
#include <functional>
#include <string>
#include <system_error>

#include "base/DebugLog.h"
#include "platform/Clipboard.h"
#include "platform/DesktopNativeClasses.h"
#include "platform/Device.h"
#include "platform/NativeBridge.h"
#include "platform/Paths.h"
#include "platform/Toast.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Lenient on purpose of the callers' optional arguments: a missing one, or one that is not exactly
// a std::string, reads as "" instead of throwing.
std::string Text(const NativeArgs& args, size_t index) {
  if (index >= args.size()) return {};
  if (const std::string* text = std::any_cast<std::string>(&args[index])) return *text;
  return {};
}

void ShareText(const std::string& text) {
  Clipboard::SetText(text);
  Toast::Show(text);
}

}  // namespace

bool DesktopNativeTools::KeepImage(const fs::path& image) {
  std::error_code ec;
  // The error-code overload keeps a failed lookup from throwing; it counts as no picture.
  if (image.empty() || !fs::is_regular_file(image, ec)) {
    base::DebugLogWarning("share image: no picture at " + image.string());
    return false;
  }
  const fs::path folder = Paths::DataDir() / kSharedFolder;
  fs::create_directories(folder, ec);
  // copy_file sets ec afresh, so a folder that could not be made shows up here as a failed copy. A
  // kept picture of the same file name is replaced.
  fs::copy_file(image, folder / image.filename(), fs::copy_options::overwrite_existing, ec);
  if (ec) {
    base::DebugLogError("share image: cannot copy " + image.string() + ": " + ec.message());
    return false;
  }
  return true;
}

void DesktopNativeTools::Register() {
  NativeBridge& bridge = NativeBridge::S();
  bridge.Register(kDeviceTools, "getGoogleAdvertisingID", [](const NativeArgs&) -> std::any {
    return DesktopNativeClasses::AdvertisingId();
  });
  bridge.Register(kDeviceTools, "getDeviceID",
                  [](const NativeArgs&) -> std::any { return Device::deviceId(); });
  bridge.Register(kShareTools, "shareToApp", [](const NativeArgs& args) -> std::any {
    ShareText(Text(args, 2));
    return true;
  });
  bridge.Register(kShareTools, "shareImageToApp", [](const NativeArgs& args) -> std::any {
    // The message goes out first, so it reaches the clipboard even when the picture cannot be
    // kept; the result speaks for the picture alone.
    ShareText(Text(args, 2));
    return KeepImage(Text(args, 3));
  });
  for (const char* method : {"shareToEmail", "shareToSMS"}) {
    bridge.Register(kShareTools, method, [](const NativeArgs& args) -> std::any {
      ShareText(Text(args, 1));
      return {};
    });
  }
  bridge.Register(kShareTools, "saveImage", [](const NativeArgs& args) -> std::any {
    const bool saved = KeepImage(Text(args, 1));
    if (args.size() > 2) {
      using Callback = std::function<void(bool)>;
      // The cast matches only a std::function<void(bool)>, not a bare lambda. The second test
      // skips an empty function, which would throw when called. The callback runs before saveImage
      // returns.
      if (const Callback* callback = std::any_cast<Callback>(&args[2]); callback && *callback)
        (*callback)(saved);
    }
    return {};
  });
  bridge.Register(kNativeTools, "readClipboard",
                  [](const NativeArgs&) -> std::any { return Clipboard::GetText(); });
  bridge.Register(kNativeTools, "saveToClipboard", [](const NativeArgs& args) -> std::any {
    Clipboard::SetText(Text(args, 1));
    return {};
  });
}

void DesktopNativeTools::Unregister() {
  NativeBridge& bridge = NativeBridge::S();
  bridge.Unregister(kDeviceTools);
  bridge.Unregister(kNativeTools);
  bridge.Unregister(kShareTools);
}

}  // namespace platform
