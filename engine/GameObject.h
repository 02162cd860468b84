#pragma once
// GameObject: a node of the scene tree with a name, an active flag, a layer, a tag, its
// components and its children.
//
// The scene owns every object: a root belongs to the engine, a child to its parent. Create them
// with GameObject::Create / CreateUI (or Instantiate) and get rid of them with Destroy; hold them
// across frames through Ref<GameObject>.
//
//   GameObject* panel = GameObject::CreateUI("Panel", canvas->transform());
//   auto* spinner = panel->AddComponent<Spinner>(90.0f);   // Awake (and OnEnable) run here
//   panel->SetActive(false);                                // OnDisable runs here
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"

namespace engine {

class Behaviour;
class Engine;

class GameObject final : public Object {
 public:
  // A new object in the scene under parent (null: a root), as its last child, with a plain
  // Transform.
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
  // The same with a RectTransform (anchors centred, pivot centred, size 100 x 100).
  static GameObject* CreateUI(std::string name = "GameObject", Transform* parent = nullptr);

  ~GameObject() override;

  // The first object with that name that is active in the hierarchy, anywhere in the scene (roots
  // in order, each depth first); inactive objects are not seen. Null when there is none.
  static GameObject* Find(std::string_view name);
  // The first component of type T on an object active in the hierarchy, searched the same way.
  template <class T>
  static T* FindObjectOfType();

  const std::string& name() const { return name_; }
  void set_name(std::string value) { name_ = std::move(value); }
  int layer() const { return layer_; }
  void set_layer(int value);
  // Bit i set: the object or something below it is on layer i (layers 0 to 31). Drawing passes
  // compare it with a camera's culling mask to skip parked subtrees without visiting them. May
  // keep the bit of a child destroyed since: a subtree is at worst visited for nothing.
  uint32_t subtreeLayers() const;
  const std::string& tag() const { return tag_; }
  void set_tag(std::string value) { tag_ = std::move(value); }
  bool CompareTag(const std::string& value) const { return tag_ == value; }

  // Its own flag, and whether it and all its parents are active.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Runs Awake/OnEnable or OnDisable on the behaviours below that change state, parents first.
  void SetActive(bool value);

  Transform* transform() const { return transform_; }
  // Null when the object has a plain Transform.
  RectTransform* rectTransform() const { return transform_->AsRect(); }

  // Adds a component, constructed from args. A behaviour wakes (Awake, then OnEnable) inside
  // this call when the object is active. AddComponent<RectTransform>() turns the transform into
  // a rect transform (keeping placement and children); any other transform type returns the one
  // already there.
  template <class T, class... Args>
  T* AddComponent(Args&&... args);

  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // Itself first, then its children depth-first in sibling order. Without includeInactive,
  // objects that are not active in the hierarchy are skipped.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // Itself first, then its parents.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // A bit set that a higher layer works out from the components' types (the UI toolkit's layout
  // roles), kept until a component is added or removed: per-frame passes then skip objects with
  // nothing for them without a type test per component.
  template <class Compute>
  uint32_t componentRoles(Compute&& compute) const {
    if (componentRolesStale_) {
      componentRoles_ = compute(*this);
      componentRolesStale_ = false;
    }
    return componentRoles_;
  }

  // --- hierarchy (the Transform functions are the usual interface)
  GameObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  // True when its root is kept across scene changes (DontDestroyOnLoad).
  bool persistent() const;

  struct PassKey {
   private:
    PassKey() = default;
    friend class GameObject;
    friend class Engine;
  };
  GameObject(PassKey, std::string name, bool rect);

 private:
  friend class Engine;
  friend class Transform;
  friend void DontDestroyOnLoad(GameObject* object);

  // The engine's roots; empty without an engine.
  static const std::vector<std::unique_ptr<GameObject>>& SceneRoots();
  static GameObject* CreateWith(std::string name, Transform* parent, bool rect);
  friend GameObject* Instantiate(const GameObject*, Transform*, bool);
  static GameObject* CloneTree(const GameObject& original, Transform* parent, bool worldSpace);
  static std::unique_ptr<GameObject> CopyNode(const GameObject& original, CloneMap& map,
                                              std::vector<Component*>& copies);
  void AttachComponent(std::unique_ptr<Component> component);
  Component* AddTransformComponent(bool rect);
  void PropagateActive();
  // Its subtree's layers changed: it and the parents above it recount when next asked.
  void InvalidateSubtreeLayers();
  // The container that owns this object: its parent's children or the engine's roots.
  std::vector<std::unique_ptr<GameObject>>& Siblings() const;
  // How CollectInChildren searches.
  struct ChildSearch {
    bool includeInactive = false;  // also objects that are not active in the hierarchy
    bool firstOnly = false;        // stop at the first match
  };
  template <class T>
  void CollectInChildren(std::vector<T*>& out, const ChildSearch& search) const;

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  // Cached subtreeLayers(). Invariant: a stale object's parents are all stale, so invalidating
  // stops at the first one already stale.
  mutable uint32_t subtreeLayers_ = 0;
  mutable bool subtreeLayersStale_ = true;
  // Cached componentRoles(); stale whenever components_ changes.
  mutable uint32_t componentRoles_ = 0;
  mutable bool componentRolesStale_ = true;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool persistent_ = false;      // roots only
  bool destroyStarted_ = false;  // tear-down under way: never active again
  bool freePending_ = false;     // torn down; freed when the engine's destroy step ends
  bool building_ = false;        // Instantiate is filling it in; not active yet
  Transform* transform_ = nullptr;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;  // [0] is the transform
  std::vector<std::unique_ptr<GameObject>> children_;
};

// Keeps the object's root (and so the object) across scene changes.
void DontDestroyOnLoad(GameObject* object);

// ---------------------------------------------------------------------------------------------
// Template definitions

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
  if constexpr (std::is_base_of_v<Transform, T>) {
    if constexpr (std::is_same_v<T, RectTransform>) {
      return static_cast<RectTransform*>(AddTransformComponent(true));
    } else {
      return dynamic_cast<T*>(transform_);
    }
  } else {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    AttachComponent(std::move(component));
    return raw;
  }
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_) {
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_) {
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
  return out;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, const ChildSearch& search) const {
  if (!search.includeInactive && !activeInHierarchy_) return;
  for (const auto& c : components_) {
    if (auto* t = dynamic_cast<T*>(c.get())) {
      out.push_back(t);
      if (search.firstOnly) return;
    }
  }
  for (const auto& child : children_) {
    child->CollectInChildren(out, search);
    if (search.firstOnly && !out.empty()) return;
  }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren(out, {.includeInactive = includeInactive, .firstOnly = true});
  return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren(out, {.includeInactive = includeInactive, .firstOnly = false});
  return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (const GameObject* go = this; go; go = go->parent_) {
    if (!includeInactive && !go->activeInHierarchy_) continue;
    if (T* t = go->GetComponent<T>()) return t;
  }
  return nullptr;
}

template <class T>
T* GameObject::FindObjectOfType() {
  for (const auto& root : SceneRoots()) {
    if (T* found = root->GetComponentInChildren<T>(false)) return found;
  }
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return gameObject_->GetComponentInParent<T>(includeInactive);
}

}  // namespace engine
