/*
 * Wraps static Java methods for device ids, sharing, the clipboard and saving images, and adds
 * permission checks and a stored device id. The calls pass through CallStatic, which puts the
 * current activity in front of the arguments and gives up quietly when the class or the activity
 * is absent. The small classes at the end are fronts that reorder arguments or choose an overload.
 * GetDevice combines the native id with the preferences, so the id stays the same between calls.
 */
#include "services/BrindleTools.h"

#include <exception>
#include <memory>
#include <utility>

#include "base/Guid.h"
#include "framework/net/AndroidNativeHelper.h"
#include "platform/Permissions.h"
#include "platform/Preferences.h"

namespace Brindle::Tools {
namespace {

using platform::NativeArgs;
using platform::NativeBridge;
using platform::NativeObject;

// Steps 1 to 3 of every call: the class and the activity, or nothing.
std::optional<NativeArgs> Prepare(const char* className) {
  // The class is tested first, so the activity is not fetched on a build that lacks the Java
  // class.
  if (!NativeBridge::S().HasClass(className)) return std::nullopt;
  NativeObject activity = AndroidNativeHelper::GetHalvarContext();
  if (!activity) return std::nullopt;
  return NativeArgs{activity};
}

// The value given as missing is returned when the call could not be made. A bool caller therefore
// cannot tell "not called" from a native false.
template <class T>
T CallStatic(const char* className, const char* method, NativeArgs args, T missing) {
  std::optional<NativeArgs> call = Prepare(className);
  if (!call) return missing;
  // The activity is already the first element, so the arguments follow it in the order given,
  // which must match the Java method's parameters.
  for (auto& arg : args)
    call->push_back(std::move(arg));
  return NativeBridge::S().Call<T>(className, method, *call);
}

// The form for methods without a result; a call that cannot be made is dropped and the caller is
// not told.
void CallStatic(const char* className, const char* method, NativeArgs args) {
  std::optional<NativeArgs> call = Prepare(className);
  if (!call) return;
  for (auto& arg : args)
    call->push_back(std::move(arg));
  NativeBridge::S().Call(className, method, *call);
}

std::optional<std::string> CallText(const char* className, const char* method,
                                    NativeArgs args = {}) {
  return CallStatic<std::optional<std::string>>(className, method, std::move(args), std::nullopt);
}

}  // namespace

// An exception while getting the framework's activity becomes an empty object, which Prepare
// treats as no activity. The calls in this class thus fail softly when the framework is not ready.
NativeObject AndroidNativeHelper::GetHalvarContext() {
  try {
    return TesselFramework::AndroidNativeHelper::S().halvarActivity;
  } catch (const std::exception&) {
    return {};
  }
}

std::optional<std::string> AndroidNativeHelper::getGoogleAdvertisingID() {
  // DeviceTools here is the Java class name as text, a constant in the scope of this class, and
  // not the C++ class of that name further down.
  return CallText(DeviceTools, "getGoogleAdvertisingID");
}
std::optional<std::string> AndroidNativeHelper::getDeviceID() {
  return CallText(DeviceTools, "getDeviceID");
}
// The package name comes before the message. Both are strings, so the compiler would not notice a
// swap.
bool AndroidNativeHelper::ShareToApp(const std::string& packageName, const std::string& message) {
  return CallStatic<bool>(HalvarShareTools, "shareToApp", {packageName, message}, false);
}
bool AndroidNativeHelper::ShareImageToApp(const std::string& packageName,
                                          const std::string& message, const std::string& path) {
  return CallStatic<bool>(HalvarShareTools, "shareImageToApp", {packageName, message, path}, false);
}
void AndroidNativeHelper::ShareToEmail(const std::string& content) {
  CallStatic(HalvarShareTools, "shareToEmail", {content});
}
void AndroidNativeHelper::ShareToSMS(const std::string& content) {
  CallStatic(HalvarShareTools, "shareToSMS", {content});
}
void AndroidNativeHelper::SaveImage(const std::string& path) {
  CallStatic(HalvarShareTools, "saveImage", {path});
}
void AndroidNativeHelper::SaveImage(
    const std::string& path,
    const NativePlugin::Scripts::Utilities::AndroidSaveImageCallback& callback) {
  // The native side calls back through a plain function that holds the object.
  auto holder =
      std::make_shared<NativePlugin::Scripts::Utilities::AndroidSaveImageCallback>(callback);
  // Copies of this function share one holder, which lives as long as the last copy. If the class
  // or the activity is absent, nothing is called and the callback gets no answer.
  std::function<void(bool)> onSave = [holder](bool result) { holder->onSaveImageCallback(result); };
  CallStatic(HalvarShareTools, "saveImage", {path, onSave});
}
std::optional<std::string> AndroidNativeHelper::readClipboard() {
  return CallText(NativeTools, "readClipboard");
}
void AndroidNativeHelper::saveToClipboard(const std::string& content) {
  CallStatic(NativeTools, "saveToClipboard", {content});
}

// --- permissions -------------------------------------------------------------------------------

void AndroidPermissionChecker::CheckPermission(const std::vector<std::string>& permissions,
                                               Callback callback) {
  PermissionCallback = std::move(callback);
  std::vector<std::string> missing;
  // Permissions already held are answered at once, before this method returns; the others are
  // collected and asked for in one request. The callback runs per permission, so a caller may hear
  // from it several times.
  for (const std::string& permission : permissions) {
    if (platform::Permissions::HasUserAuthorizedPermission(permission)) {
      if (PermissionCallback) PermissionCallback(permission, true);
    } else {
      missing.push_back(permission);
    }
  }
  // The handlers keep their own copy of the callback because the answer can come after the checker
  // is gone: CheckAndroidExternalStoragePermission uses a local one.
  Callback answer = PermissionCallback;
  platform::Permissions::Callbacks handlers;
  handlers.granted = [answer](const std::string& p) {
    if (answer) answer(p, true);
  };
  handlers.denied = [answer](const std::string& p) {
    if (answer) answer(p, false);
  };
  // A refusal with "don't ask again" reaches the caller as a plain false, like any other refusal.
  handlers.deniedDontAskAgain = handlers.denied;
  platform::Permissions::RequestUserPermissions(missing, handlers);
}

std::optional<std::string> AndroidNativeTool::getGoogleAdvertisingID() {
  return AndroidNativeHelper::getGoogleAdvertisingID();
}

// Asks for both storage permissions but passes on only the answer for writing. The answer for
// reading is dropped, so a true says nothing about read access.
void AndroidNativeTool::CheckAndroidExternalStoragePermission(std::function<void(bool)> callback) {
  static constexpr const char* kWrite = "android.permission.WRITE_EXTERNAL_STORAGE";
  const std::vector<std::string> permissions{"android.permission.READ_EXTERNAL_STORAGE", kWrite};
  AndroidPermissionChecker checker;
  checker.CheckPermission(permissions, [callback](const std::string& permission, bool granted) {
    if (permission == kWrite && callback) callback(granted);
  });
}

// --- device id -----------------------------------------------------------------------------------

std::string Utilities::Cache::GetCacheDeviceID() {
  return platform::Preferences::S().GetString(SDK_USER_DEVICE_ID, "");
}

// Save writes the preferences out at once, so a newly made id is not lost if the app is killed
// soon after.
void Utilities::Cache::SaveCacheDeviceID(const std::string& id) {
  platform::Preferences& prefs = platform::Preferences::S();
  prefs.SetString(SDK_USER_DEVICE_ID, id);
  prefs.Save();
}

std::string Utilities::Cache::GetRandomDeviceID() {
  return base::Guid::NewGuid().ToString();
}

// Takes the stored id first, then the native one, then a random GUID. Whichever is found is
// stored, so later calls return the same id; once a random one is stored, the native side is not
// asked again.
std::string DeviceTools::GetDevice() {
  std::string id = Utilities::Cache::GetCacheDeviceID();
  if (!id.empty()) return id;
  // An absent native id and an empty one are treated alike, and both lead to the random id.
  id = AndroidNativeHelper::getDeviceID().value_or("");
  if (id.empty()) id = Utilities::Cache::GetRandomDeviceID();
  Utilities::Cache::SaveCacheDeviceID(id);
  return id;
}

// --- fronts --------------------------------------------------------------------------------------

void NativeTools::CopyTextToClipboard(const std::string& content) {
  AndroidNativeHelper::saveToClipboard(content);
}
std::optional<std::string> NativeTools::ReadClipboardText() {
  return AndroidNativeHelper::readClipboard();
}

// This front takes the content first, while ShareToApp takes the package name first, so the
// arguments change places.
bool HalvarShareTools::ShareTextContentToApp(const std::string& content,
                                             const std::string& packageName) {
  return AndroidNativeHelper::ShareToApp(packageName, content);
}
bool HalvarShareTools::ShareTextContent(const std::string& content) {
  return AndroidNativeHelper::ShareToApp("", content);
}
// The path comes first here but last in ShareImageToApp. All three parameters are strings, so the
// order has to be checked by hand when either side changes.
bool HalvarShareTools::ShareImageContent(const std::string& path, const std::string& message) {
  return AndroidNativeHelper::ShareImageToApp("", message, path);
}
bool HalvarShareTools::ShareImageContent(const std::string& packageName, const std::string& path,
                                         const std::string& message) {
  return AndroidNativeHelper::ShareImageToApp(packageName, message, path);
}
void HalvarShareTools::SaveImage(const std::string& path, std::function<void(bool)> callback) {
  // An empty std::function throws when called, so without a callback the overload that passes only
  // the path is used.
  if (callback) {
    AndroidNativeHelper::SaveImage(
        path, NativePlugin::Scripts::Utilities::AndroidSaveImageCallback(std::move(callback)));
  } else {
    AndroidNativeHelper::SaveImage(path);
  }
}

}  // namespace Brindle::Tools
