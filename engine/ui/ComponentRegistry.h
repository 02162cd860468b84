#pragma once
// ComponentRegistry: the component types that templates can name, and their fields.
//
// A type declares its template name once, on the type, and registers by type at start-up, in
// the program's one place of registration (engine::RegisterEngineTypes for the engine's own
// types; later code adds its own the same way, before loading templates that use them):
//
//   class RoundedImage : public Cloneable<RoundedImage, Image> {
//    public:
//     static constexpr std::string_view kComponentName = "RoundedImage";
//     ...
//   };
//
//   registry.Register<RoundedImage>()
//       .Inherit<Image>()                         // every field of Image too
//       .Member("Radius", &RoundedImage::Radius)  // a public data member
//       .Field("triangleNum", &RoundedImage::set_triangleNum);  // a setter
//
// Faults of registration are programming errors and throw ComponentRegistrationError naming
// the place of the registration ("engine/setup/UIComponents.cpp:120: ..."): a name that another
// type has (a derived type that forgot its own kComponentName has its base's), a type registered
// twice, Inherit<Base>() of a base that is not registered yet. Inherit<Base>() of a type that is
// not a base does not compile.
//
// Fields are set in the order the template lists them, after every object and component of
// the template exists (so references between them resolve) and before any of them wakes.
// Field value types are those TemplateValue.h can read: plain values, enumerations (with an
// EnumNames table next to them, base/EnumNames.h), assets, lists, and pointers or Ref handles to
// objects and components (a reference by path). Custom() takes a parser for anything else.
//
// Method() and Event() declare the two sides of the templates' event bindings
// (TemplateEvents.h): the methods a binding may call and the events it may listen to.
//
// A type with a view (a static DescribeView, ViewBinding.h) brings it along: Register<T>() keeps
// it on the type, where the template loader checks it and the build binds it. Its header
// includes engine/ui/ViewBinding.h, which defines what Register<T>() takes from the view.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <typeindex>
#include <vector>

#include "base/SourcePlace.h"
#include "base/TypeName.h"
#include "engine/ui/TemplateEvents.h"
#include "engine/ui/TemplateValue.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class ComponentRegistry;

// A fault in registering component types, with the place of the registration.
class ComponentRegistrationError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// A component type that templates can name: it declares its name on itself.
template <class T>
concept NamedComponent = std::is_base_of_v<Component, T> && requires {
  { T::kComponentName } -> std::convertible_to<std::string_view>;
};

class TemplateNode;
template <class Owner>
class ViewFields;

// The view of a registered type (ViewBinding.h): how to bind it on the built object that carries
// it, and how to check it against the object at path at of a loaded template's root. where
// names the template in the faults ("UI/Panels/ShopPanel").
struct ComponentView {
  std::function<bool(Component&, GameObject& carrier, std::string_view where, std::string* error)>
      bind;
  std::function<bool(const TemplateNode& root, std::string_view at, std::string_view where,
                     std::string* error)>
      check;
  // Widgets bind when their template builds (and are checked when it loads); a type whose base
  // binds it itself (a panel) clears this.
  bool bindOnBuild = true;
};

// A type that lists its view (ViewBinding.h).
template <class T>
concept HasDescribeView = requires(ViewFields<T>& v) {
  T::DescribeView(v);
};

// Defined in ViewBinding.h, which every header of a type with a view includes.
template <class T>
ComponentView MakeComponentView();

// Reads a field's value at load time and returns what sets it.
using TemplateFieldCompiler =
    std::function<TemplateFieldApplier(const TemplateJson&, TemplateParseContext&)>;

class ComponentType {
 public:
  ComponentType(std::string name, std::type_index cppType, std::string place,
                std::function<Component*(GameObject*)> add,
                std::function<std::unique_ptr<Component>()> make)
      : name_(std::move(name)),
        cppType_(cppType),
        place_(std::move(place)),
        add_(std::move(add)),
        make_(std::move(make)) {}

  const std::string& name() const { return name_; }
  std::type_index cppType() const { return cppType_; }
  // Where it was registered ("engine/setup/UIComponents.cpp:120").
  const std::string& place() const { return place_; }
  // Adds the component to an object (the object's transform for RectTransform and Transform).
  Component* AddTo(GameObject* go) const { return add_(go); }
  // An instance that belongs to no object, for type checks.
  const Component& prototype() const;
  const TemplateFieldCompiler* FindField(const std::string& name) const;
  std::vector<std::string> fieldNames() const;
  void SetField(const std::string& name, TemplateFieldCompiler compiler) {
    fields_[name] = std::move(compiler);
  }
  const TemplateMethod* FindMethod(const std::string& name) const;
  // The event of that name, else the type's "*" event (any name), else null.
  const TemplateEvent* FindEvent(const std::string& name) const;
  std::vector<std::string> eventNames() const;
  void SetMethod(const std::string& name, TemplateMethod method) {
    methods_[name] = std::move(method);
  }
  void SetEvent(const std::string& name, TemplateEvent event) { events_[name] = std::move(event); }
  void InheritFrom(const ComponentType& base);
  // The type's view, or null when it lists none.
  const ComponentView* view() const { return view_ ? &*view_ : nullptr; }
  ComponentView* view() { return view_ ? &*view_ : nullptr; }
  void SetView(ComponentView view) { view_ = std::move(view); }

 private:
  std::string name_;
  std::type_index cppType_;
  std::string place_;
  std::function<Component*(GameObject*)> add_;
  std::function<std::unique_ptr<Component>()> make_;
  mutable std::unique_ptr<Component> prototype_;
  std::map<std::string, TemplateFieldCompiler> fields_;
  std::map<std::string, TemplateMethod> methods_;
  std::map<std::string, TemplateEvent> events_;
  std::optional<ComponentView> view_;
};

// The typed face of a registration, for adding fields.
template <class T>
class ComponentTypeBuilder {
 public:
  ComponentTypeBuilder(ComponentRegistry& registry, ComponentType& type)
      : registry_(registry), type_(type) {}

  // The registration itself (its view, for one).
  ComponentType& type() { return type_; }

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
  // A method that template event bindings can call: void() or void(V) (of T or a base of T).
  template <class C>
  ComponentTypeBuilder& Method(const std::string& name, void (C::*method)()) {
    static_assert(std::is_base_of_v<C, T>, "the method must belong to the type or a base");
    type_.SetMethod(name,
                    {std::nullopt, "nothing", Accepts(), [method](Component& c, const std::any&) {
                       if (auto* t = dynamic_cast<T*>(&c)) (t->*method)();
                     }});
    return *this;
  }
  template <class C, class V>
  ComponentTypeBuilder& Method(const std::string& name, void (C::*method)(V)) {
    static_assert(std::is_base_of_v<C, T>, "the method must belong to the type or a base");
    using Value = std::decay_t<V>;
    type_.SetMethod(name, {std::type_index(typeid(Value)), base::TypeName<Value>(), Accepts(),
                           [method](Component& c, const std::any& value) {
                             auto* t = dynamic_cast<T*>(&c);
                             const Value* v = std::any_cast<Value>(&value);
                             if (t && v) (t->*method)(*v);
                           }});
    return *this;
  }
  // An event of T that template bindings can listen to: a UIEvent with nothing or one value.
  template <class C, class... Args>
  ComponentTypeBuilder& Event(const std::string& name, UIEvent<Args...>& (C::*accessor)()) {
    static_assert(std::is_base_of_v<C, T>, "the event must belong to the type or a base");
    static_assert(sizeof...(Args) <= 1, "bindings pass one value at most");
    TemplateEvent event;
    if constexpr (sizeof...(Args) == 1) {
      using Value = std::decay_t<std::tuple_element_t<0, std::tuple<Args...>>>;
      event.arg = std::type_index(typeid(Value));
      event.argName = base::TypeName<Value>();
    } else {
      event.argName = "nothing";
    }
    event.subscribe = [accessor](Component& source, const std::string&,
                                 std::function<void(const std::any&)> handler) {
      auto* t = dynamic_cast<T*>(&source);
      if (!t) return;
      (t->*accessor)().AddListener([handler](Args... args) { handler(std::any(args...)); });
    };
    type_.SetEvent(name, std::move(event));
    return *this;
  }
  // An event subscribed by a function of its own: subscribe(component, key, handler) arranges
  // for handler(value) to run when the event named key happens. Name "*" takes every key.
  template <class V>
  ComponentTypeBuilder& EventHook(
      const std::string& name,
      std::function<void(T&, const std::string& key, std::function<void(const V&)> handler)>
          subscribe) {
    TemplateEvent event{std::type_index(typeid(V)), base::TypeName<V>(), nullptr};
    event.subscribe = [subscribe](Component& source, const std::string& key,
                                  std::function<void(const std::any&)> handler) {
      if (auto* t = dynamic_cast<T*>(&source))
        subscribe(*t, key, [handler](const V& v) { handler(std::any(v)); });
    };
    type_.SetEvent(name, std::move(event));
    return *this;
  }
  // Every field registered for Base, a registered base class of T.
  template <NamedComponent Base>
  requires(std::is_base_of_v<Base, T> &&
           !std::is_same_v<Base, T>) ComponentTypeBuilder& Inherit(base::SourcePlace where = {});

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
  static std::function<bool(const Component&)> Accepts() {
    return [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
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

  ComponentRegistry& registry_;
  ComponentType& type_;
};

class ComponentRegistry {
 public:
  // The program's registry (empty until the start-up registers its types).
  static ComponentRegistry& Instance();

  ComponentRegistry() = default;
  ComponentRegistry(const ComponentRegistry&) = delete;
  ComponentRegistry& operator=(const ComponentRegistry&) = delete;

  // Registers T under T::kComponentName (see the top of this file for the faults it refuses).
  template <NamedComponent T>
  ComponentTypeBuilder<T> Register(base::SourcePlace where = {}) {
    auto add = [](GameObject* go) -> Component* { return go->AddComponent<T>(); };
    auto make = []() -> std::unique_ptr<Component> {
      if constexpr (std::is_base_of_v<Transform, T>) {
        return std::make_unique<RectTransform>();
      } else {
        return std::make_unique<T>();
      }
    };
    ComponentType& type =
        Add(std::string(T::kComponentName), std::type_index(typeid(T)), where, add, make);
    if constexpr (HasDescribeView<T>) type.SetView(MakeComponentView<T>());
    return ComponentTypeBuilder<T>(*this, type);
  }

  const ComponentType* Find(const std::string& name) const;
  template <class T>
  const ComponentType* Find() const {
    return Find(std::type_index(typeid(T)));
  }
  const ComponentType* Find(std::type_index cppType) const;
  std::vector<std::string> typeNames() const;

 private:
  ComponentType& Add(std::string name, std::type_index cppType, const base::SourcePlace& where,
                     std::function<Component*(GameObject*)> add,
                     std::function<std::unique_ptr<Component>()> make);

  std::map<std::string, std::unique_ptr<ComponentType>> types_;
  std::map<std::type_index, ComponentType*> byType_;
};

template <class T>
template <NamedComponent Base>
requires(std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>) ComponentTypeBuilder<T>
&ComponentTypeBuilder<T>::Inherit(base::SourcePlace where) {
  const ComponentType* base = registry_.Find<Base>();
  if (!base) {
    throw ComponentRegistrationError(where.Text() + ": component type \"" + type_.name() +
                                     "\" inherits the fields of " + base::TypeName<Base>() +
                                     ", which is not registered (register it first)");
  }
  type_.InheritFrom(*base);
  return *this;
}

}  // namespace engine
