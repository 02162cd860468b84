#pragma once
// View bindings: a screen or widget class lists the children of its template that it uses (the
// "+" names) and the handlers of their clicks once, beside its type. The class then never
// searches the tree again, never finds a null and never wires a button by hand.
//
//   class ShopPanel : public Panel {
//    public:
//     static void DescribeView(engine::ViewFields<ShopPanel>& v) {
//       v.Include<Panel>();                                         // the base's bindings first
//       v.Bind<&ShopPanel::m_BuyBtn>("Top/+Buy").OnClick<&ShopPanel::OnBuy>();
//       v.Bind<&ShopPanel::m_PriceText>("Top/+Buy/+Price");
//       v.Bind<&ShopPanel::m_Top>("Top");                           // a Ref<GameObject>
//       v.Bind<&ShopPanel::m_Stars>({"Stars/+1", "Stars/+2"});      // a list, one path each
//     }
//    private:
//     void OnBuy();
//     engine::Ref<engine::Button> m_BuyBtn;
//     engine::Ref<engine::Text> m_PriceText;
//     engine::Ref<engine::GameObject> m_Top;
//     std::vector<engine::Ref<engine::Image>> m_Stars;
//   };
//
// Registering the type (ComponentRegistry::Register<ShopPanel>()) takes the view along; nothing
// else names it. Who binds it and when:
//   a widget  at template load its view is checked against the node that carries it (a fault is
//             a load error), and the build binds it after the fields, before anything wakes; a
//             copy made by Instantiate calls RemapView(*this, map) in its OnCloned
//   a panel   its base binds it before the panel's first hook and refuses the panel on a fault
//             (presentation/panels/AbstractPage.h); the content test checks every panel
// Without the registry: BindView(owner, root, templateName, &error) on a built instance, and
// CheckView<Owner>(loadedTemplate, &error) from the template alone.
//
// A path is a path of child names from the object that carries the class ("" is that object),
// as Transform::Find reads it. A field is a Ref of GameObject, Transform, RectTransform or a
// component type, or a std::vector of such Refs bound to one path per element. OnClick takes a
// void() member of the class (or of a base; on a list also void(int), the element's index) and
// needs a target with onClick() (a Button); the listener is added once the whole view is bound
// and belongs to the bound object.
// Faults name the template, the class, the field and the path, one per line:
//   UI/Panels/ShopPanel: ShopPanel::m_BuyBtn at "Top/+Buy": no child "+Buy" under "Top"
//   UI/Panels/ShopPanel: ShopPanel::m_BuyBtn at "Top/+Buy": the object has no engine::Button
// Every binding is checked and every fault reported; on a fault no field is set and no click
// is wired. A field bound twice is a fault of the class's list: the first use of the list
// throws std::logic_error. tools/viewbind prints a first list from a template's "+" nodes.
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/TypeName.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/ui/UIEvent.h"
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
  static constexpr bool list = false;
  using Owner = Class;
  using Type = Target;
};
template <class Class, class Target>
struct ViewMember<std::vector<Ref<Target>> Class::*> {
  static constexpr bool valid = true;
  static constexpr bool list = true;
  using Owner = Class;
  using Type = Target;
};

template <class Handler>
struct ViewHandler {
  static constexpr bool valid = false;
};
template <class Class>
struct ViewHandler<void (Class::*)()> {
  static constexpr bool valid = true;
  static constexpr bool indexed = false;
  using Owner = Class;
};
template <class Class>
struct ViewHandler<void (Class::*)(int)> {
  static constexpr bool valid = true;
  static constexpr bool indexed = true;
  using Owner = Class;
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

// The fault of one binding at an object or a node, "" when there is none.
std::string ViewFault(const std::string& path, const std::function<bool(std::string_view)>& exists,
                      bool found, bool accepts, const std::string& typeName);

}  // namespace detail

template <class Owner>
class ViewFields {
 public:
  struct Binding {
    std::string path;
    std::string field;     // "ShopPanel::m_BuyBtn", "ShopPanel::m_Stars[1]"
    std::string typeName;  // "engine::Button"
    // Sets the field from the object at path; false when the object lacks the target.
    std::function<bool(Owner&, GameObject&)> set;
    std::function<void(Owner&)> clear;
    // Moves the field of a copy to the copied object (Instantiate of a live object).
    std::function<void(Owner&, const CloneMap&)> remap;
    std::function<bool(const TemplateNode&)> acceptsNode;
    // The bound target's click event (a target with onClick()), else null.
    std::function<UIEvent<>*(Owner&)> click;
    // Adds the click listener, when the binding has one.
    std::function<void(Owner&)> wire;
  };

  // One binding just made (a list: one binding per element): its click handler may follow.
  template <class Target>
  class Field {
   public:
    Field(ViewFields& fields, size_t first, size_t count)
        : fields_(fields), first_(first), count_(count) {}

    // Runs Handler (a void() member of Owner or of a base) when the bound button is clicked;
    // on a list, when any of them is. On a list Handler may take the element's index instead
    // (void(int)).
    template <auto Handler>
    Field& OnClick() {
      using Traits = detail::ViewHandler<decltype(Handler)>;
      using Class = typename Traits::Owner;
      static_assert(Traits::valid, "a click handler is a void() or void(int) member function");
      static_assert(std::is_base_of_v<Class, Owner>,
                    "a click handler belongs to the class or one of its bases");
      static_assert(
          requires(Target & t) { t.onClick(); }, "OnClick needs a target with onClick()");
      for (size_t i = first_; i < first_ + count_; ++i) {
        Binding& b = fields_.bindings_[i];
        if (b.wire) throw std::logic_error("the click of " + b.field + " is handled twice");
        if constexpr (Traits::indexed) {
          static_assert(std::is_base_of_v<Object, Owner>,
                        "an indexed handler's class is an Object");
          b.wire = [click = b.click, index = static_cast<int>(i - first_)](Owner& owner) {
            if (UIEvent<>* event = click(owner)) {
              event->AddListener([self = Ref<Owner>(&owner), index] {
                if (Owner* o = self.get()) (static_cast<Class*>(o)->*Handler)(index);
              });
            }
          };
        } else {
          b.wire = [click = b.click](Owner& owner) {
            if (UIEvent<>* event = click(owner))
              event->AddListener({static_cast<Class*>(&owner), Handler});
          };
        }
      }
      return *this;
    }

   private:
    ViewFields& fields_;
    size_t first_;
    size_t count_;
  };

  // Binds the member (a Ref of the target type, of Owner or a base of it) to the object at path.
  template <auto Member>
  Field<typename detail::ViewMember<decltype(Member)>::Type> Bind(std::string path) {
    using Traits = detail::ViewMember<decltype(Member)>;
    static_assert(Traits::valid && !Traits::list, "a view field is a Ref<T> data member");
    static_assert(std::is_base_of_v<typename Traits::Owner, Owner>,
                  "a view field belongs to the class or one of its bases");
    using Target = typename Traits::Type;
    const size_t first = bindings_.size();
    Binding b = Make<Target>(std::move(path), FieldName<Member>());
    b.set = [](Owner& owner, GameObject& go) {
      Target* target = detail::ViewTarget<Target>(go);
      if (!target) return false;
      owner.*Member = Ref<Target>(target);
      return true;
    };
    b.clear = [](Owner& owner) { owner.*Member = Ref<Target>(); };
    b.remap = [](Owner& owner, const CloneMap& map) { owner.*Member = map.Remap(owner.*Member); };
    SetClick<Target>(b, [](Owner& owner) { return (owner.*Member).get(); });
    Add(std::move(b));
    return Field<Target>(*this, first, 1);
  }

  // Binds the list member (a std::vector of Refs) to one object per path, in order.
  template <auto Member>
  Field<typename detail::ViewMember<decltype(Member)>::Type> Bind(
      std::initializer_list<std::string> paths) {
    using Traits = detail::ViewMember<decltype(Member)>;
    static_assert(Traits::valid && Traits::list, "a view list is a std::vector<Ref<T>> member");
    static_assert(std::is_base_of_v<typename Traits::Owner, Owner>,
                  "a view field belongs to the class or one of its bases");
    using Target = typename Traits::Type;
    const size_t first = bindings_.size();
    const size_t count = paths.size();
    size_t i = 0;
    for (const std::string& path : paths) {
      Binding b = Make<Target>(path, FieldName<Member>() + "[" + std::to_string(i) + "]");
      b.set = [i, count](Owner& owner, GameObject& go) {
        Target* target = detail::ViewTarget<Target>(go);
        if (!target) return false;
        (owner.*Member).resize(count);
        (owner.*Member)[i] = Ref<Target>(target);
        return true;
      };
      b.clear = [](Owner& owner) { (owner.*Member).clear(); };
      b.remap = [i](Owner& owner, const CloneMap& map) {
        if (i < (owner.*Member).size()) (owner.*Member)[i] = map.Remap((owner.*Member)[i]);
      };
      SetClick<Target>(b, [i](Owner& owner) -> Target* {
        return i < (owner.*Member).size() ? (owner.*Member)[i].get() : nullptr;
      });
      Add(std::move(b));
      ++i;
    }
    return Field<Target>(*this, first, count);
  }

  // The bindings of Base (a base class of Owner with a DescribeView of its own), here.
  template <class Base>
  ViewFields& Include() {
    static_assert(std::is_base_of_v<Base, Owner> && !std::is_same_v<Base, Owner>,
                  "Include<Base>() takes a base class");
    ViewFields<Base> base;
    Base::DescribeView(base);
    for (auto& b : base.bindings_) {
      Binding mine{b.path,
                   b.field,
                   b.typeName,
                   [set = b.set](Owner& o, GameObject& go) { return set(o, go); },
                   [clear = b.clear](Owner& o) { clear(o); },
                   [remap = b.remap](Owner& o, const CloneMap& map) { remap(o, map); },
                   b.acceptsNode,
                   {},
                   {}};
      if (b.click) mine.click = [click = b.click](Owner& o) { return click(o); };
      if (b.wire) mine.wire = [wire = b.wire](Owner& o) { wire(o); };
      Add(std::move(mine));
    }
    return *this;
  }

  const std::vector<Binding>& bindings() const { return bindings_; }

 private:
  template <class>
  friend class ViewFields;

  template <class Target>
  Binding Make(std::string path, std::string field) {
    Binding b;
    b.path = std::move(path);
    b.field = std::move(field);
    b.typeName = base::TypeName<Target>();
    b.acceptsNode = &detail::ViewTargetIn<Target>;
    return b;
  }

  template <auto Member>
  static std::string FieldName() {
    return base::ShortTypeName(typeid(Owner)) + "::" + std::string(base::MemberName<Member>());
  }

  template <class Target, class Get>
  static void SetClick(Binding& b, Get get) {
    if constexpr (requires(Target & t) { t.onClick(); }) {
      b.click = [get](Owner& owner) -> UIEvent<>* {
        Target* target = get(owner);
        return target ? &target->onClick() : nullptr;
      };
    }
  }

  void Add(Binding b) {
    for (const Binding& other : bindings_) {
      if (other.field == b.field)
        throw std::logic_error("the view of " + b.field + " is bound twice");
    }
    bindings_.push_back(std::move(b));
  }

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

// Sets every field of Owner's view from root, a built instance of the template templateName
// (or the object in it that carries owner), then wires the clicks. False, with every fault in
// *error and no field set, when a child or a component is missing.
template <class Owner>
bool BindView(Owner& owner, GameObject& root, std::string_view templateName, std::string* error) {
  const auto& bindings = ViewFieldsOf<Owner>().bindings();
  std::string faults;
  for (const auto& b : bindings) {
    Transform* t = b.path.empty() ? root.transform() : root.transform()->Find(b.path);
    std::string fault = detail::ViewFault(
        b.path,
        [&root](std::string_view prefix) {
          return root.transform()->Find(std::string(prefix)) != nullptr;
        },
        t != nullptr, t && b.set(owner, *t->gameObject()), b.typeName);
    if (fault.empty()) continue;
    if (!faults.empty()) faults += "\n";
    faults += std::string(templateName) + ": " + b.field + " at \"" + b.path + "\": " + fault;
  }
  if (!faults.empty()) {
    for (const auto& b : bindings)
      b.clear(owner);
    if (error) *error = faults;
    return false;
  }
  for (const auto& b : bindings) {
    if (b.wire) b.wire(owner);
  }
  return true;
}

// A copy's view, after Instantiate copied a live object: every field moves to the copied object
// and the clicks are wired again (a copied button starts without listeners). Call it from the
// class's OnCloned.
template <class Owner>
void RemapView(Owner& owner, const CloneMap& map) {
  for (const auto& b : ViewFieldsOf<Owner>().bindings()) {
    b.remap(owner, map);
    if (b.wire) b.wire(owner);
  }
}

// Checks Owner's view against a loaded template without building it (what BindView would
// find), for the object at path at of the template's root ("" is the root). Paths in the
// faults are from that root.
template <class Owner>
bool CheckViewAt(const TemplateNode& root, std::string_view at, std::string_view where,
                 std::string* error) {
  std::string faults;
  for (const auto& b : ViewFieldsOf<Owner>().bindings()) {
    std::string path = at.empty()       ? b.path
                       : b.path.empty() ? std::string(at)
                                        : std::string(at) + "/" + b.path;
    const TemplateNode* found = root.Find(path);
    std::string fault = detail::ViewFault(
        path, [&root](std::string_view prefix) { return root.Find(prefix) != nullptr; },
        found != nullptr, found && b.acceptsNode(*found), b.typeName);
    if (fault.empty()) continue;
    if (!faults.empty()) faults += "\n";
    faults += std::string(where) + ": " + b.field + " at \"" + path + "\": " + fault;
  }
  if (faults.empty()) return true;
  if (error) *error = faults;
  return false;
}

// Checks Owner's view against a loaded template whose root carries Owner.
template <class Owner>
bool CheckView(const UITemplate& source, std::string* error) {
  return CheckViewAt<Owner>(source.root(), "", source.sourceName(), error);
}

// The registry's part (ComponentRegistry::Register<T>() of a type with a DescribeView).
template <class T>
ComponentView MakeComponentView() {
  ComponentView view;
  view.bind = [](Component& c, GameObject& root, std::string_view where, std::string* error) {
    return BindView(static_cast<T&>(c), root, where, error);
  };
  view.check = [](const TemplateNode& root, std::string_view at, std::string_view where,
                  std::string* error) { return CheckViewAt<T>(root, at, where, error); };
  return view;
}

}  // namespace engine
