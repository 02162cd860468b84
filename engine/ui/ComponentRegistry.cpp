/*
 * Stores component types under both their template name and their C++ type, and looks up their
 * fields, methods and events. Add is the single way in and refuses duplicates of either key before
 * it changes anything. Lookups return null for unknown names, leaving the report to the caller.
 */
#include "engine/ui/ComponentRegistry.h"

namespace engine {

const Component& ComponentType::prototype() const {
  // Made on the first request and kept, so types that are never checked construct no instance.
  if (!prototype_) prototype_ = make_();
  return *prototype_;
}

const TemplateFieldCompiler* ComponentType::FindField(const std::string& name) const {
  auto it = fields_.find(name);
  return it == fields_.end() ? nullptr : &it->second;
}

// Names come out sorted, since the map orders its keys, not in order of registration.
std::vector<std::string> ComponentType::fieldNames() const {
  std::vector<std::string> names;
  for (const auto& [name, f] : fields_)
    names.push_back(name);
  return names;
}

// emplace keeps entries that exist, so a field the type set before inheriting wins over the
// base's, and one set afterwards replaces it. The entries are copied: what the base gains later
// does not arrive here.
void ComponentType::InheritFrom(const ComponentType& base) {
  for (const auto& [name, f] : base.fields_)
    fields_.emplace(name, f);
  for (const auto& [name, m] : base.methods_)
    methods_.emplace(name, m);
  for (const auto& [name, e] : base.events_)
    events_.emplace(name, e);
  // A type without a view of its own is bound as its base is.
  if (!view_ && base.view_) view_ = base.view_;
}

const TemplateMethod* ComponentType::FindMethod(const std::string& name) const {
  auto it = methods_.find(name);
  return it == methods_.end() ? nullptr : &it->second;
}

const TemplateEvent* ComponentType::FindEvent(const std::string& name) const {
  auto it = events_.find(name);
  // An exact name wins; "*" is only the fallback, so a type can mix named events with a catch-all.
  if (it == events_.end()) it = events_.find("*");
  return it == events_.end() ? nullptr : &it->second;
}

std::vector<std::string> ComponentType::eventNames() const {
  std::vector<std::string> names;
  for (const auto& [name, e] : events_)
    names.push_back(name);
  return names;
}

ComponentRegistry& ComponentRegistry::Instance() {
  // Never destroyed: its prototypes must not outlive the lists they are registered in.
  static auto* registry = new ComponentRegistry();
  return *registry;
}

ComponentType& ComponentRegistry::Add(std::string name, std::type_index cppType,
                                      const base::SourcePlace& where,
                                      std::function<Component*(GameObject*)> add,
                                      std::function<std::unique_ptr<Component>()> make) {
  std::string place = where.Text();
  // Built before place and name are moved from below, as every error message starts with it.
  std::string what =
      place + ": component type \"" + name + "\" of " + base::TypeName(cppType.name());
  if (name.empty()) throw ComponentRegistrationError(what + ": the name is empty");
  // The C++ type is checked before the name, so registering one type twice is reported as that and
  // not as a name clash.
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
  // name is copied here because it is moved into the map key afterwards.
  auto type = std::make_unique<ComponentType>(name, cppType, std::move(place), std::move(add),
                                              std::move(make));
  ComponentType& out = *type;
  types_.emplace(std::move(name), std::move(type));
  // types_ owns the object and byType_ only points to it. The object sits on the heap, so this
  // pointer and the returned reference stay valid as more types are added.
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
