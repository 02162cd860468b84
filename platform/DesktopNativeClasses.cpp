/*
 * Answers the game's calls to its helper and preference classes with lambdas registered in the
 * NativeBridge under class and method names. Register also sets up the notification helper and the
 * tools, and Unregister undoes all four groups. Two small files in the data folder hold the state:
 * the advertising id and a JSON object of preferences. Both are read from disk on each use instead
 * of being cached, and one mutex covers them.
 */
#include "platform/DesktopNativeClasses.h"

#include <any>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>

#include "base/DebugLog.h"
#include "base/Guid.h"
#include "base/Json.h"
#include "platform/DesktopNativeTools.h"
#include "platform/DesktopNotificationHelper.h"
#include "platform/Device.h"
#include "platform/NativeBridge.h"
#include "platform/Paths.h"
#include "platform/Settings.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Callers hold it across a whole read, change and write, so two saves cannot lose each other's
// key. The file helpers below do not lock: the mutex is not recursive, and taking it again there
// would deadlock.
std::mutex g_FilesMutex;

// A missing file and an empty one look alike: both give "", which the callers treat as nothing
// stored yet.
std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Through a temporary file and a rename, so a crash leaves the old file or the new one.
bool WriteAtomically(const fs::path& file, const std::string& text) {
  std::error_code ec;
  // The error is not looked at here: without the folder, opening the temporary file fails and the
  // function returns false.
  fs::create_directories(file.parent_path(), ec);
  const fs::path temp = file.string() + ".tmp";
  {
    // The enclosing block closes the stream before the rename, so the text is complete under the
    // temporary name first.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << text;
    if (!out.flush()) return false;
  }
  fs::rename(temp, file, ec);
  return !ec;
}

// --- the advertising id --------------------------------------------------------------------

bool LimitAdTracking() {
  const std::string value =
      Settings::Get(DesktopNativeClasses::kLimitAdTrackingSetting).value_or("");
  return value == "1" || value == "true";
}

std::string LoadOrMakeAdId() {
  const fs::path file = Paths::DataDir() / DesktopNativeClasses::kAdIdFileName;
  std::string id = ReadFile(file);
  // The id is written with a newline, 37 characters in all, so it has to be trimmed before the
  // length test.
  while (!id.empty() && std::isspace(static_cast<unsigned char>(id.back())))
    id.pop_back();
  // 36 is the length of a GUID's text, 32 hex digits and 4 hyphens. Text of another length is
  // replaced by a new id.
  if (id.size() == 36) return id;
  id = base::Guid::NewGuid().ToString();
  if (!WriteAtomically(file, id + "\n"))
    base::DebugLogError("cannot keep the advertising id in " + file.string());
  return id;
}

// --- the native key-value store --------------------------------------------------------------

fs::path PrefsFile() {
  return Paths::DataDir() / DesktopNativeClasses::kPrefsFileName;
}

base::Json ReadPrefs() {
  const std::string text = ReadFile(PrefsFile());
  if (text.empty()) return base::Json::object();
  // The false turns exceptions off: broken text gives a discarded value instead of a throw. A
  // valid document such as [1,2] is refused as well, because the callers look values up by key.
  base::Json json = base::Json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    base::DebugLogWarning("native store " + PrefsFile().string() +
                          " does not parse; starting empty");
    return base::Json::object();
  }
  return json;
}

void WritePrefs(const base::Json& json) {
  if (!WriteAtomically(PrefsFile(), json.dump(2) + "\n"))
    base::DebugLogError("cannot write the native store " + PrefsFile().string());
}

// Throws when the argument is missing or is not exactly a std::string. The reference points into
// args and lives no longer than they do.
const std::string& Key(const NativeArgs& args, size_t index) {
  return std::any_cast<const std::string&>(args.at(index));
}

}  // namespace

std::string DesktopNativeClasses::AdvertisingId() {
  // Tested before the file is touched, so no id is made while tracking is limited, and a kept one
  // returns once the setting is lifted.
  if (LimitAdTracking()) return {};
  std::lock_guard lock(g_FilesMutex);
  return LoadOrMakeAdId();
}

void DesktopNativeClasses::Register() {
  RegisterNativeHelper();
  RegisterPreferences();
  DesktopNotificationHelper::Register();
  DesktopNativeTools::Register();
}

void DesktopNativeClasses::Unregister() {
  NativeBridge& bridge = NativeBridge::S();
  bridge.Unregister(kNativeHelper);
  bridge.Unregister(kPrefsUtils);
  DesktopNotificationHelper::Unregister();
  DesktopNativeTools::Unregister();
}

void DesktopNativeClasses::RegisterNativeHelper() {
  NativeBridge& bridge = NativeBridge::S();
  bridge.Register(kNativeHelper, "getUUID",
                  [](const NativeArgs&) -> std::any { return Device::deviceId(); });
  bridge.Register(kNativeHelper, "getAdId",
                  [](const NativeArgs&) -> std::any { return AdvertisingId(); });
  // The desktop posts no notification, so there is none to take back.
  bridge.Register(kNativeHelper, "cleanAllNoti", [](const NativeArgs&) -> std::any { return {}; });
  bridge.Register(kNativeHelper, "getTotalRAM", [](const NativeArgs&) -> std::any {
    std::ifstream in("/proc/meminfo");
    std::string name;
    double kilobytes = 0;
    // A line such as "MemTotal: 16384 kB" gives 16384 * 1024 = 16777216 bytes. For other lines,
    // ignore drops the unit so that the next read starts at a name.
    while (in >> name >> kilobytes) {
      if (name == "MemTotal:") return kilobytes * 1024.0;
      in.ignore(256, '\n');
    }
    return 0.0;
  });
  // No other app of the phone's store runs on this desktop.
  bridge.Register(kNativeHelper, "isAppInstalled",
                  [](const NativeArgs&) -> std::any { return false; });
  bridge.Register(kNativeHelper, "openApp", [](const NativeArgs& args) -> std::any {
    base::DebugLogInfo("open app: " + Key(args, 1) + " is not installed on this device");
    return {};
  });
}

void DesktopNativeClasses::RegisterPreferences() {
  NativeBridge& bridge = NativeBridge::S();
  bridge.Register(kPrefsUtils, "getInstance", [](const NativeArgs&) -> std::any {
    // A null handle is enough: the state is in the file, and the methods below do not look at
    // argument 0.
    return NativeObject{kPrefsUtils, nullptr};
  });
  bridge.Register(kPrefsUtils, "save", [](const NativeArgs& args) -> std::any {
    std::lock_guard lock(g_FilesMutex);
    base::Json prefs = ReadPrefs();
    const std::any& value = args.at(2);
    // A value that is neither int nor std::string throws in the other branch, before WritePrefs,
    // so the file stays as it was.
    if (const int* number = std::any_cast<int>(&value)) {
      prefs[Key(args, 1)] = *number;
    } else {
      prefs[Key(args, 1)] = std::any_cast<const std::string&>(value);
    }
    WritePrefs(prefs);
    return {};
  });
  bridge.Register(kPrefsUtils, "get", [](const NativeArgs& args) -> std::any {
    std::lock_guard lock(g_FilesMutex);
    const base::Json prefs = ReadPrefs();
    const auto found = prefs.find(Key(args, 1));
    if (found == prefs.end()) return {};
    // Texts come back without JSON quotes, and a saved 5 is dumped as "5".
    if (found->is_string()) return found->get<std::string>();
    return found->dump();
  });
  bridge.Register(kPrefsUtils, "clear", [](const NativeArgs& args) -> std::any {
    std::lock_guard lock(g_FilesMutex);
    base::Json prefs = ReadPrefs();
    if (prefs.erase(Key(args, 1)) > 0) WritePrefs(prefs);
    return {};
  });
}

}  // namespace platform
