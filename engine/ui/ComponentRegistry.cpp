#include "engine/ui/ComponentRegistry.h"

namespace engine {

const Component& ComponentType::prototype() const {
  if (!prototype_) prototype_ = make_();
  return *prototype_;
}

const TemplateFieldCompiler* ComponentType::FindField(const std::string& name) const {
  auto it = fields_.find(name);
  return it == fields_.end() ? nullptr : &it->second;
}

std::vector<std::string> ComponentType::fieldNames() const {
  std::vector<std::string> names;
  for (const auto& [name, f] : fields_)
    names.push_back(name);
  return names;
}

void ComponentType::InheritFrom(const ComponentType& base) {
  for (const auto& [name, f] : base.fields_)
    fields_.emplace(name, f);
}

ComponentRegistry& ComponentRegistry::Instance() {
  // Never destroyed: its prototypes must not outlive the lists they are registered in.
  static auto* registry = new ComponentRegistry();
  return *registry;
}

const ComponentType* ComponentRegistry::Find(const std::string& name) const {
  auto it = types_.find(name);
  return it == types_.end() ? nullptr : it->second.get();
}

std::vector<std::string> ComponentRegistry::typeNames() const {
  std::vector<std::string> names;
  for (const auto& [name, t] : types_)
    names.push_back(name);
  return names;
}

}  // namespace engine
