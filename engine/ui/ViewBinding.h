#pragma once
// View bindings: a panel or page class lists the children of its template that it binds (the
// "+" names) once, beside its type, and its base binds them on the built instance before the
// panel's first hook. The class then never searches the tree again, and never finds a null.
//
//   class ShopPanel : public Panel {
//    public:
//     static void DescribeView(engine::ViewFields<ShopPanel>& v) {
//       v.Include<Panel>();                               // the base's bindings first
//       v.Bind<&ShopPanel::m_BuyBtn>("Top/+Buy");
//       v.Bind<&ShopPanel::m_PriceText>("Top/+Buy/+Price");
//       v.Bind<&ShopPanel::m_Top>("Top");                 // a Ref<GameObject> binds the object
//     }
//    private:
//     engine::Ref<engine::Button> m_BuyBtn;
//     engine::Ref<engine::Text> m_PriceText;
//     engine::Ref<engine::GameObject> m_Top;
//   };
//
//   // In the base, once the template is built and before the panel's first hook:
//   std::string error;
//   if (!engine::BindView(*panel, *root, "UI/Panels/ShopPanel", &error)) { /* refuse to open */ }
//   // At load, without building:
//   engine::CheckView<ShopPanel>(*loadedTemplate, &error);
//
// A path is a path of child names from the template's root, as Transform::Find reads it ("" is
// the root itself). A field is a Ref of GameObject, Transform, RectTransform or a component
// type. Faults name the template, the class, the field and the path, one per line:
//   UI/Panels/ShopPanel: ShopPanel::m_BuyBtn at "Top/+Buy": no child "+Buy" under "Top"
//   UI/Panels/ShopPanel: ShopPanel::m_BuyBtn at "Top/+Buy": the object has no engine::Button
// Every binding is checked and every fault reported; on a fault no field is set. A field bound
// twice is a fault of the class's list: the first use of the list throws std::logic_error.
// tools/viewbind prints a starting list from a template's "+" nodes.
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/TypeName.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/ui/UITemplate.h"

namespace engine {

namespace detail {

template <class Member>
struct ViewMember {
  static constexpr bool valid = false;
};
template <class Class, class Target>
struct ViewMember<Ref<Target> Class::*> {
  static constexpr bool valid = true;
  using Owner = Class;
  using Type = Target;
};

// What a binding finds at its object: the object itself, its transform or a component.
template <class T>
T* ViewTarget(GameObject& go) {
  if constexpr (std::is_same_v<T, GameObject>) {
    return &go;
  } else if constexpr (std::is_same_v<T, Transform>) {
    return go.transform();
  } else if constexpr (std::is_same_v<T, RectTransform>) {
    return go.rectTransform();
  } else {
    return go.GetComponent<T>();
  }
}

// Whether a node of a template will have what a binding of T takes.
template <class T>
bool ViewTargetIn(const TemplateNode& node) {
  if constexpr (std::is_same_v<T, GameObject> || std::is_same_v<T, Transform>) {
    return true;
  } else if constexpr (std::is_same_v<T, RectTransform>) {
    return node.isRect;
  } else {
    return node.HasComponent([](const Component& c) { return dynamic_cast<const T*>(&c); });
  }
}

// "no child "+Buy" under "Top"": the first step of path that root lacks.
std::string MissingStep(std::string_view path,
                        const std::function<bool(std::string_view prefix)>& exists);

}  // namespace detail

template <class Owner>
class ViewFields {
 public:
  struct Binding {
    std::string path;
    std::string field;     // "ShopPanel::m_BuyBtn"
    std::string typeName;  // "engine::Button"
    // Sets the field from the object at path; false when the object lacks the target.
    std::function<bool(Owner&, GameObject&)> set;
    std::function<void(Owner&)> clear;
    std::function<bool(const TemplateNode&)> acceptsNode;
  };

  // Binds the member (a Ref of the target type, of Owner or a base of it) to the object at path.
  template <auto Member>
  ViewFields& Bind(std::string path) {
    using Traits = detail::ViewMember<decltype(Member)>;
    static_assert(Traits::valid, "a view field is a Ref<T> data member");
    static_assert(std::is_base_of_v<typename Traits::Owner, Owner>,
                  "a view field belongs to the class or one of its bases");
    using Target = typename Traits::Type;
    Binding b;
    b.path = std::move(path);
    b.field = base::ShortTypeName(typeid(Owner)) + "::" + std::string(base::MemberName<Member>());
    b.typeName = base::TypeName<Target>();
    b.set = [](Owner& owner, GameObject& go) {
      Target* target = detail::ViewTarget<Target>(go);
      if (!target) return false;
      owner.*Member = Ref<Target>(target);
      return true;
    };
    b.clear = [](Owner& owner) { owner.*Member = Ref<Target>(); };
    b.acceptsNode = &detail::ViewTargetIn<Target>;
    for (const Binding& other : bindings_) {
      if (other.field == b.field)
        throw std::logic_error("the view of " + b.field + " is bound twice");
    }
    bindings_.push_back(std::move(b));
    return *this;
  }

  // The bindings of Base (a base class of Owner with a DescribeView of its own), here.
  template <class Base>
  ViewFields& Include() {
    static_assert(std::is_base_of_v<Base, Owner> && !std::is_same_v<Base, Owner>,
                  "Include<Base>() takes a base class");
    ViewFields<Base> base;
    Base::DescribeView(base);
    for (auto& b : base.bindings_) {
      for (const Binding& other : bindings_) {
        if (other.field == b.field) {
          throw std::logic_error("the view of " + b.field + " is bound twice");
        }
      }
      bindings_.push_back({b.path, b.field, b.typeName,
                           [set = b.set](Owner& o, GameObject& go) { return set(o, go); },
                           [clear = b.clear](Owner& o) { clear(o); }, b.acceptsNode});
    }
    return *this;
  }

  const std::vector<Binding>& bindings() const { return bindings_; }

 private:
  template <class>
  friend class ViewFields;
  std::vector<Binding> bindings_;
};

// Owner's list, made once from Owner::DescribeView.
template <class Owner>
const ViewFields<Owner>& ViewFieldsOf() {
  static const ViewFields<Owner> fields = [] {
    ViewFields<Owner> f;
    Owner::DescribeView(f);
    return f;
  }();
  return fields;
}

// Sets every field of Owner's view from root, a built instance of the template templateName.
// False, with every fault in *error and no field set, when a child or a component is missing.
template <class Owner>
bool BindView(Owner& owner, GameObject& root, std::string_view templateName, std::string* error) {
  const auto& bindings = ViewFieldsOf<Owner>().bindings();
  std::string faults;
  for (const auto& b : bindings) {
    Transform* t = b.path.empty() ? root.transform() : root.transform()->Find(b.path);
    std::string fault;
    if (!t) {
      fault = detail::MissingStep(b.path, [&root](std::string_view prefix) {
        return root.transform()->Find(std::string(prefix)) != nullptr;
      });
    } else if (!b.set(owner, *t->gameObject())) {
      fault = "the object has no " + b.typeName;
    }
    if (fault.empty()) continue;
    if (!faults.empty()) faults += "\n";
    faults += std::string(templateName) + ": " + b.field + " at \"" + b.path + "\": " + fault;
  }
  if (faults.empty()) return true;
  for (const auto& b : bindings)
    b.clear(owner);
  if (error) *error = faults;
  return false;
}

// Checks Owner's view against a loaded template without building it: what BindView would find.
template <class Owner>
bool CheckView(const UITemplate& source, std::string* error) {
  std::string faults;
  const TemplateNode& root = source.root();
  for (const auto& b : ViewFieldsOf<Owner>().bindings()) {
    std::string where = source.sourceName() + ": " + b.field + " at \"" + b.path + "\": ";
    const TemplateNode* node = root.Find(b.path);
    std::string fault;
    if (!node) {
      fault = detail::MissingStep(
          b.path, [&root](std::string_view prefix) { return root.Find(prefix) != nullptr; });
    } else if (!b.acceptsNode(*node)) {
      fault = "the object has no " + b.typeName;
    }
    if (fault.empty()) continue;
    if (!faults.empty()) faults += "\n";
    faults += where + fault;
  }
  if (faults.empty()) return true;
  if (error) *error = faults;
  return false;
}

}  // namespace engine
