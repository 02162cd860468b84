#include "framework/app/AppConfig.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include "platform/Paths.h"

namespace TesselFramework {
namespace {

// The packaged file of a resource path: the content folder + path + ".json".
std::optional<nlohmann::json> ReadResource(const std::string& path) {
  std::ifstream in(platform::Paths::ContentDir() / (path + ".json"), std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
  if (json.is_discarded() || !json.is_object()) return std::nullopt;
  return json;
}

template <class T>
void ReadMember(const nlohmann::json& json, const char* name, T& field) {
  auto it = json.find(name);
  if (it == json.end()) return;
  if constexpr (std::is_same_v<T, bool>) {
    if (it->is_boolean()) field = it->get<bool>();
  } else {
    if (it->is_number_integer()) field = static_cast<T>(it->get<int64_t>());
  }
}

}  // namespace

std::unique_ptr<AppConfig>& AppConfig::Instance() {
  static std::unique_ptr<AppConfig> instance;
  return instance;
}

AppConfig* AppConfig::S() {
  if (!Instance()) LoadInstance();
  return Instance().get();
}

AppConfig* AppConfig::LoadInstance() {
  const std::string full = kResourcePath;
  const std::string path = full.substr(full.find("Resources/") + std::string("Resources/").size());
  std::optional<nlohmann::json> json = ReadResource(path);
  if (!json) {
    Log::e("Not Find App Config:" + path + ", Please Create First", Log::Framework_ERROR);
    return nullptr;
  }
  auto config = std::make_unique<AppConfig>();
  ReadMember(*json, "appMode", config->appMode);
  ReadMember(*json, "loadInEditor", config->loadInEditor);
  ReadMember(*json, "logFlag", config->logFlag);
  ReadMember(*json, "debugToolMode", config->debugToolMode);
  Instance() = std::move(config);
  Log::i("app config load finish", Log::Framework);
  return Instance().get();
}

void AppConfig::UnloadInstance() {
  // Kept alive: a caller may still hold the old configuration.
  static std::vector<std::unique_ptr<AppConfig>> retired;
  if (Instance()) retired.push_back(std::move(Instance()));
}

void AppConfig::InitAppConfig() const {
  Log::set_CurLogFlag(logFlag);
  Log::i("[AppConfig] init", Log::Framework);
}

}  // namespace TesselFramework
