/*
 * Holds the process-wide tables of shaders by name and of property names by id, built on first use
 * with "UI/Default" already in place.
 */
#include "engine/ui/Shader.h"

#include <map>
#include <unordered_map>
#include <vector>

namespace engine {
namespace {

struct Registry {
  std::map<std::string, std::shared_ptr<Shader>> shaders;
  std::unordered_map<std::string, int> ids;
  std::vector<std::string> names;
  Registry() { shaders["UI/Default"] = std::make_shared<Shader>("UI/Default"); }
};

Registry& R() {
  static Registry registry;
  return registry;
}

}  // namespace

std::shared_ptr<Shader> Shader::Find(const std::string& name) {
  auto& shaders = R().shaders;
  auto it = shaders.find(name);
  return it == shaders.end() ? nullptr : it->second;
}

// Indexing the map adds an empty slot for a new name, which is filled here; a known name gets its
// existing shader back.
std::shared_ptr<Shader> Shader::Register(const std::string& name) {
  auto& slot = R().shaders[name];
  if (!slot) slot = std::make_shared<Shader>(name);
  return slot;
}

int Shader::PropertyToID(const std::string& name) {
  Registry& r = R();
  // The next id is the current count of names, so ids index names directly: the first name gets 0,
  // the second 1.
  auto [it, added] = r.ids.emplace(name, static_cast<int>(r.names.size()));
  if (added) r.names.push_back(name);
  return it->second;
}

const std::string& Shader::PropertyName(int id) {
  static const std::string empty;
  const auto& names = R().names;
  return id >= 0 && id < static_cast<int>(names.size()) ? names[static_cast<size_t>(id)] : empty;
}

}  // namespace engine
