#include "platform/Settings.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "base/DebugLog.h"
#include "base/JsonNesting.h"
#include "platform/Paths.h"

namespace platform {
namespace {

struct State {
  std::mutex mutex;
  bool loaded = false;
  std::map<std::string, std::string, std::less<>> fileValues;
  std::map<std::string, std::string, std::less<>> overrides;
};

State& Shared() {
  static State state;
  return state;
}

// Every leaf of the file's objects under its dotted path. A value that is no setting (a list,
// null) is left out with a line naming its key; the recursion is bounded by the nesting limit
// that the text was checked against.
void Flatten(const nlohmann::json& node, const std::string& prefix, const std::string& file,
             std::map<std::string, std::string, std::less<>>& out) {
  for (auto it = node.begin(); it != node.end(); ++it) {
    const std::string key = prefix.empty() ? it.key() : prefix + "." + it.key();
    const nlohmann::json& value = *it;
    if (value.is_object()) {
      Flatten(value, key, file, out);
    } else if (value.is_string()) {
      out[key] = value.get<std::string>();
    } else if (value.is_number() || value.is_boolean()) {
      out[key] = value.dump();
    } else {
      base::DebugLogError(file + ": the setting \"" + key +
                          "\" is neither a text, a number nor true or false; it is ignored");
    }
  }
}

// With the lock held. Nothing here quotes the file's text: a value may be a secret, and the
// parser's own messages quote what they stopped at.
void LoadFile(State& state) {
  state.loaded = true;
  state.fileValues.clear();
  const std::filesystem::path path = Paths::DataDir() / Settings::kFileName;
  std::ifstream in(path, std::ios::binary);
  if (!in) return;
  std::stringstream text;
  text << in.rdbuf();
  const std::string file = path.string();
  auto refuse = [&](const std::string& why) {
    base::DebugLogError(file + ": " + why + "; its settings are ignored");
  };
  if (std::string deep = base::JsonNestingError(text.view()); !deep.empty()) return refuse(deep);
  nlohmann::json json;
  try {
    json = nlohmann::json::parse(text.view());
  } catch (const nlohmann::json::parse_error& e) {
    return refuse("not valid JSON at byte " + std::to_string(e.byte));
  } catch (const nlohmann::json::exception&) {
    return refuse("a number beyond the range of a double");  // the one other fault of parsing
  }
  if (!json.is_object()) return refuse("not a JSON object");
  Flatten(json, "", file, state.fileValues);
}

bool IsSmall(char c) {
  return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

}  // namespace

std::string Settings::EnvironmentName(std::string_view key) {
  std::string name = kEnvironmentPrefix;
  for (size_t i = 0; i < key.size(); ++i) {
    const char c = key[i];
    if (c == '.') {
      name += '_';
    } else if (c >= 'A' && c <= 'Z') {
      if (i > 0 && IsSmall(key[i - 1])) name += '_';
      name += c;
    } else if (c >= 'a' && c <= 'z') {
      name += static_cast<char>(c - 'a' + 'A');
    } else {
      name += c;
    }
  }
  return name;
}

std::optional<std::string> Settings::Get(std::string_view key) {
  State& state = Shared();
  std::lock_guard lock(state.mutex);
  if (auto it = state.overrides.find(key); it != state.overrides.end() && !it->second.empty()) {
    return it->second;
  }
  if (const char* value = std::getenv(EnvironmentName(key).c_str()); value && *value) {
    return std::string(value);
  }
  if (!state.loaded) LoadFile(state);
  if (auto it = state.fileValues.find(key); it != state.fileValues.end() && !it->second.empty()) {
    return it->second;
  }
  return std::nullopt;
}

void Settings::SetOverride(std::string_view key, std::string value) {
  State& state = Shared();
  std::lock_guard lock(state.mutex);
  state.overrides[std::string(key)] = std::move(value);
}

void Settings::Reset() {
  State& state = Shared();
  std::lock_guard lock(state.mutex);
  state.loaded = false;
  state.fileValues.clear();
  state.overrides.clear();
}

}  // namespace platform
