/*
 * Loads the packaged configuration on first use and keeps one shared instance, with its mutex, in
 * a function-local static. The public static functions take that mutex and work on the same state,
 * while the helpers in the unnamed namespace expect it to be held already. A load goes from
 * ReadResource through Load to LoadLocked, which applies the debug-tool override before it
 * installs the result. When a load fails, LoadInstance returns null but an earlier instance stays
 * installed, and S keeps returning it.
 */
#include "framework/app/AppConfig.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

#include "base/DebugLog.h"
#include "base/JsonNesting.h"
#include "platform/Paths.h"

namespace TesselFramework {
namespace {

// The packaged file of a resource path: the content folder + path + ".json". A file that is there
// but holds no JSON object is logged with its name and the fault once (*reported).
std::optional<nlohmann::json> ReadResource(const std::string& path, bool& reported) {
  const std::filesystem::path file = platform::Paths::ContentDir() / (path + ".json");
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  std::string why;
  nlohmann::json json = base::ParseJsonText<nlohmann::json>(text.view(), &why);
  // A discarded value is no object either, so it is tested first; otherwise this text would
  // replace the parser's own fault.
  if (!json.is_discarded() && !json.is_object()) why = "not a JSON object";
  if (why.empty()) return json;
  if (!std::exchange(reported, true)) {
    base::DebugLogError(file.string() + ": " + why + "; the app configuration is not loaded");
  }
  return std::nullopt;
}

void Ignored(const char* name, const nlohmann::json& value) {
  // With the replace handler, invalid UTF-8 in the value cannot make dump throw while a mere
  // warning is being built.
  std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (text.size() > 80) text = text.substr(0, 80) + "...";
  Log::e(std::string("[AppConfig] ") + name + " ignored: " + text,
         Log::Error | Log::Framework_ERROR);
}

// An integer member within [low, high]; anything else keeps the field as it is.
template <class T>
void ReadInteger(const nlohmann::json& json, const char* name, T& field, int64_t low,
                 int64_t high) {
  auto it = json.find(name);
  if (it == json.end()) return;
  bool inRange = false;
  int64_t value = 0;
  // The unsigned case is compared before the cast, since a number above the int64_t range would
  // turn negative. It needs high to be 0 or more. With the range 0..1, a 2 fails here and a -1
  // fails in the signed branch; 1.0 is a float, matches neither and is ignored.
  if (it->is_number_unsigned()) {
    const auto raw = it->get<uint64_t>();
    inRange = raw <= static_cast<uint64_t>(high);
    value = inRange ? static_cast<int64_t>(raw) : 0;
    inRange = inRange && value >= low;
  } else if (it->is_number_integer()) {
    value = it->get<int64_t>();
    inRange = value >= low && value <= high;
  }
  if (!inRange) {
    Ignored(name, *it);
    return;
  }
  field = static_cast<T>(value);
}

void ReadBool(const nlohmann::json& json, const char* name, bool& field) {
  auto it = json.find(name);
  if (it == json.end()) return;
  if (!it->is_boolean()) {
    Ignored(name, *it);
    return;
  }
  field = it->get<bool>();
}

struct Loaded {
  std::mutex lock;
  std::shared_ptr<AppConfig> instance;                         // m_Instance
  bool damageReported = false;                                 // a damaged file is logged once
  std::optional<AppConfig::DebugTool_MODE> debugToolOverride;  // --debug-tools
};

// The static is built on the first call, and the language makes that safe when several threads
// arrive together.
Loaded& Instance() {
  static Loaded loaded;
  return loaded;
}

// The file, read into a new configuration; none when it is missing or not a JSON object.
std::shared_ptr<AppConfig> Load(const std::string& path, bool& damageReported) {
  std::optional<nlohmann::json> json = ReadResource(path, damageReported);
  if (!json) return nullptr;
  auto config = std::make_shared<AppConfig>();
  using Mode = AppConfig::APP_MODE;
  using Tool = AppConfig::DebugTool_MODE;
  // A range check is enough to reject unknown modes because the enumerators are consecutive, 0 and
  // 1.
  ReadInteger(*json, "appMode", config->appMode, static_cast<int64_t>(Mode::DebugMode),
              static_cast<int64_t>(Mode::ReleaseMode));
  ReadBool(*json, "loadInEditor", config->loadInEditor);
  ReadInteger(*json, "logFlag", config->logFlag, 0, Log::ALL);
  ReadInteger(*json, "debugToolMode", config->debugToolMode, static_cast<int64_t>(Tool::Open),
              static_cast<int64_t>(Tool::Off));
  return config;
}

std::string ResourcePath() {
  // Drops everything up to and including "Resources/": "Resources/Config/AppConfig" gives
  // "Config/AppConfig", which ReadResource looks up under the content folder.
  const std::string full = AppConfig::kResourcePath;
  return full.substr(full.find("Resources/") + std::string("Resources/").size());
}

// LoadInstance with the lock held.
std::shared_ptr<AppConfig> LoadLocked(Loaded& loaded) {
  // The mutex is not recursive, so code that already holds it must come here and not through S.
  const std::string path = ResourcePath();
  std::shared_ptr<AppConfig> config = Load(path, loaded.damageReported);
  if (!config) {
    Log::e("Not Find App Config:" + path + ", Please Create First", Log::Framework_ERROR);
    return nullptr;
  }
  if (loaded.debugToolOverride) config->debugToolMode = *loaded.debugToolOverride;
  loaded.instance = std::move(config);
  Log::i("app config load finish", Log::Framework);
  return loaded.instance;
}

}  // namespace

std::shared_ptr<AppConfig> AppConfig::S() {
  Loaded& loaded = Instance();
  std::lock_guard lock(loaded.lock);
  if (!loaded.instance) return LoadLocked(loaded);
  return loaded.instance;
}

std::shared_ptr<AppConfig> AppConfig::LoadInstance() {
  Loaded& loaded = Instance();
  std::lock_guard lock(loaded.lock);
  return LoadLocked(loaded);
}

void AppConfig::OverrideDebugToolMode(std::optional<DebugTool_MODE> mode) {
  Loaded& loaded = Instance();
  std::lock_guard lock(loaded.lock);
  loaded.debugToolOverride = mode;
  // A loaded instance is changed in place, so callers already holding it see the new mode. Passing
  // none only clears the override; the instance keeps its mode until LoadInstance, or
  // UnloadInstance followed by S, reads the file again.
  if (loaded.instance && mode) loaded.instance->debugToolMode = *mode;
}

void AppConfig::UnloadInstance() {
  Loaded& loaded = Instance();
  std::lock_guard lock(loaded.lock);
  loaded.instance.reset();
  // Lets a file that is still damaged be logged again. The override is kept and applies to the
  // next load.
  loaded.damageReported = false;
}

void AppConfig::InitAppConfig() const {
  Log::set_CurLogFlag(logFlag);
  Log::i("[AppConfig] init", Log::Framework);
}

}  // namespace TesselFramework
