#pragma once
// ComponentRegistry: the component types that templates can name, and their fields.
//
// Registering a type (the toolkit's own are registered on first use; later code adds its own
// at start-up, before loading templates that use them):
//
//   ComponentRegistry::Instance().Register<RoundedImage>("RoundedImage")
//       .Inherit("Image")                         // every field of Image too
//       .Member("Radius", &RoundedImage::Radius)  // a public data member
//       .Field("triangleNum", &RoundedImage::set_triangleNum);  // a setter
//
// Fields are set in the order the template lists them, after every object and component of
// the template exists (so references between them resolve) and before any of them wakes.
// Field value types are those TemplateValue.h can read: plain values, enumerations (with an
// EnumNames table next to them, base/EnumNames.h), assets, lists, and pointers or Ref handles to
// objects and components (a reference by path). Custom() takes a parser for anything else.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/TemplateValue.h"

namespace engine {

// Sets one field on one component while a template builds.
using TemplateFieldApplier = std::function<void(Component&, const TemplateBuildContext&)>;
// Reads a field's value at load time and returns what sets it.
using TemplateFieldCompiler =
    std::function<TemplateFieldApplier(const TemplateJson&, TemplateParseContext&)>;

class ComponentType {
 public:
  ComponentType(std::string name, std::function<Component*(GameObject*)> add,
                std::function<std::unique_ptr<Component>()> make)
      : name_(std::move(name)), add_(std::move(add)), make_(std::move(make)) {}

  const std::string& name() const { return name_; }
  // Adds the component to an object (the object's transform for RectTransform and Transform).
  Component* AddTo(GameObject* go) const { return add_(go); }
  // An instance that belongs to no object, for type checks.
  const Component& prototype() const;
  const TemplateFieldCompiler* FindField(const std::string& name) const;
  std::vector<std::string> fieldNames() const;
  void SetField(const std::string& name, TemplateFieldCompiler compiler) {
    fields_[name] = std::move(compiler);
  }
  void InheritFrom(const ComponentType& base);

 private:
  std::string name_;
  std::function<Component*(GameObject*)> add_;
  std::function<std::unique_ptr<Component>()> make_;
  mutable std::unique_ptr<Component> prototype_;
  std::map<std::string, TemplateFieldCompiler> fields_;
};

// The typed face of a registration, for adding fields.
template <class T>
class ComponentTypeBuilder {
 public:
  explicit ComponentTypeBuilder(ComponentType& type) : type_(type) {}

  // A setter (of T or of a base of T).
  template <class C, class V>
  ComponentTypeBuilder& Field(const std::string& name, void (C::*setter)(V)) {
    static_assert(std::is_base_of_v<C, T>, "the setter must belong to the type or a base");
    using Value = std::decay_t<V>;
    type_.SetField(name, [setter](const TemplateJson& j, TemplateParseContext& ctx) {
      return Compile<Value>(j, ctx, [setter](T& c, Value v) { (c.*setter)(std::move(v)); });
    });
    return *this;
  }
  // A public data member (of T or of a base of T).
  template <class C, class V>
  ComponentTypeBuilder& Member(const std::string& name, V C::*member) {
    static_assert(std::is_base_of_v<C, T>, "the member must belong to the type or a base");
    type_.SetField(name, [member](const TemplateJson& j, TemplateParseContext& ctx) {
      return Compile<V>(j, ctx, [member](T& c, V v) { c.*member = std::move(v); });
    });
    return *this;
  }
  // A value read by parse (at load) and applied by apply (at build).
  template <class V>
  ComponentTypeBuilder& Custom(const std::string& name,
                               std::function<V(const TemplateJson&, TemplateParseContext&)> parse,
                               std::function<void(T&, const V&)> apply) {
    type_.SetField(name, [parse, apply](const TemplateJson& j, TemplateParseContext& ctx) {
      V value = parse(j, ctx);
      return TemplateFieldApplier([apply, value](Component& c, const TemplateBuildContext&) {
        if (auto* t = dynamic_cast<T*>(&c)) apply(*t, value);
      });
    });
    return *this;
  }
  // Every field registered for base (registered earlier under that name).
  ComponentTypeBuilder& Inherit(const std::string& base);

 private:
  template <class Value, class Set>
  static TemplateFieldApplier Compile(const TemplateJson& j, TemplateParseContext& ctx, Set set) {
    using Traits = TemplateRefTraits<Value>;
    if constexpr (Traits::isRef) {
      using Target = typename Traits::Target;
      std::optional<std::string> path = ParseTemplateRef<Target>(j, ctx);
      return [set, path](Component& c, const TemplateBuildContext& build) {
        auto* t = dynamic_cast<T*>(&c);
        if (!t) return;
        Target* target = path ? build.Resolve<Target>(*path) : nullptr;
        set(*t, Value(target));
      };
    } else if constexpr (IsRefList<Value>::value) {
      using Target = typename IsRefList<Value>::Target;
      if (!j.is_array()) throw TemplateError("expected a list");
      std::vector<std::optional<std::string>> paths;
      for (size_t i = 0; i < j.size(); ++i) {
        try {
          paths.push_back(ParseTemplateRef<Target>(j[i], ctx));
        } catch (const TemplateError& e) {
          throw TemplateError("item " + std::to_string(i) + ": " + e.what());
        }
      }
      return [set, paths](Component& c, const TemplateBuildContext& build) {
        auto* t = dynamic_cast<T*>(&c);
        if (!t) return;
        Value list;
        for (const auto& p : paths)
          list.emplace_back(p ? build.Resolve<Target>(*p) : nullptr);
        set(*t, std::move(list));
      };
    } else {
      Value v = TemplateValue<Value>::Parse(j, ctx);
      return [set, v](Component& c, const TemplateBuildContext&) {
        if (auto* t = dynamic_cast<T*>(&c)) set(*t, v);
      };
    }
  }
  template <class V>
  struct IsRefList {
    static constexpr bool value = false;
  };
  template <class V>
  struct IsRefList<std::vector<V>> {
    static constexpr bool value = TemplateRefTraits<V>::isRef;
    using Target = typename TemplateRefTraits<V>::Target;
  };

  ComponentType& type_;
};

class ComponentRegistry {
 public:
  // The registry, with the toolkit's component types registered.
  static ComponentRegistry& Instance();

  // Registers (or replaces) a type under name.
  template <class T>
  ComponentTypeBuilder<T> Register(const std::string& name) {
    auto add = [](GameObject* go) -> Component* { return go->AddComponent<T>(); };
    auto make = []() -> std::unique_ptr<Component> {
      if constexpr (std::is_base_of_v<Transform, T>) {
        return std::make_unique<RectTransform>();
      } else {
        return std::make_unique<T>();
      }
    };
    // A name registered again keeps its entry, so templates loaded before still point at it.
    auto& slot = types_[name];
    if (slot) {
      *slot = ComponentType(name, add, make);
    } else {
      slot = std::make_unique<ComponentType>(name, add, make);
    }
    return ComponentTypeBuilder<T>(*slot);
  }
  const ComponentType* Find(const std::string& name) const;
  std::vector<std::string> typeNames() const;

 private:
  ComponentRegistry() = default;
  std::map<std::string, std::unique_ptr<ComponentType>> types_;
};

template <class T>
ComponentTypeBuilder<T>& ComponentTypeBuilder<T>::Inherit(const std::string& base) {
  if (const ComponentType* b = ComponentRegistry::Instance().Find(base)) type_.InheritFrom(*b);
  return *this;
}

}  // namespace engine
