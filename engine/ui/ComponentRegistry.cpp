#include "engine/ui/ComponentRegistry.h"

#include <string_view>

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

std::string ComponentRegistry::PlaceText(const std::source_location& where) {
  // The compiler names the file from the build folder: absolutely, or relative to the build
  // folder when that lies inside the project ("../engine/...").
  std::string_view file = where.file_name();
  constexpr std::string_view kSourceDir = WORDGAME_SOURCE_DIR "/";
  if (file.substr(0, kSourceDir.size()) == kSourceDir) file.remove_prefix(kSourceDir.size());
  while (file.substr(0, 3) == "../" || file.substr(0, 2) == "./")
    file.remove_prefix(file[1] == '/' ? 2 : 3);
  return std::string(file) + ":" + std::to_string(where.line());
}

ComponentType& ComponentRegistry::Add(std::string name, std::type_index cppType,
                                      const std::source_location& where,
                                      std::function<Component*(GameObject*)> add,
                                      std::function<std::unique_ptr<Component>()> make) {
  std::string place = PlaceText(where);
  std::string what =
      place + ": component type \"" + name + "\" of " + base::TypeName(cppType.name());
  if (name.empty()) throw ComponentRegistrationError(what + ": the name is empty");
  if (auto it = byType_.find(cppType); it != byType_.end()) {
    throw ComponentRegistrationError(what + ": the type is registered already, as \"" +
                                     it->second->name() + "\" at " + it->second->place());
  }
  if (auto it = types_.find(name); it != types_.end()) {
    const ComponentType& other = *it->second;
    throw ComponentRegistrationError(what + ": the name is registered already, for " +
                                     base::TypeName(other.cppType().name()) + " at " +
                                     other.place() + " (each type declares a name of its own)");
  }
  auto type = std::make_unique<ComponentType>(name, cppType, std::move(place), std::move(add),
                                              std::move(make));
  ComponentType& out = *type;
  types_.emplace(std::move(name), std::move(type));
  byType_.emplace(cppType, &out);
  return out;
}

const ComponentType* ComponentRegistry::Find(const std::string& name) const {
  auto it = types_.find(name);
  return it == types_.end() ? nullptr : it->second.get();
}

const ComponentType* ComponentRegistry::Find(std::type_index cppType) const {
  auto it = byType_.find(cppType);
  return it == byType_.end() ? nullptr : it->second;
}

std::vector<std::string> ComponentRegistry::typeNames() const {
  std::vector<std::string> names;
  for (const auto& [name, t] : types_)
    names.push_back(name);
  return names;
}

}  // namespace engine
