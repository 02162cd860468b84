#pragma once
// Component: a piece of a GameObject (its transform, a behaviour, a graphic ...).
//
// A component belongs to exactly one game object for its whole life; the object owns it. Copying
// for Instantiate goes through Clone(): derive from Cloneable<YourType> (below) to make a component
// copyable with its fields, and override OnCloned to point handles at the copied objects.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Object.h"
#include "engine/Ref.h"

namespace engine {

class GameObject;
class Renderer;
class Transform;
class UIBehaviour;

// Original → copy, for every object and component of a tree that Instantiate copied.
class CloneMap {
 public:
  void Add(const Object* original, Object* copy) { map_[original] = copy; }

  // The copy of original, or null when original was not part of the copied tree.
  template <class T>
  T* Find(const T* original) const {
    auto it = map_.find(original);
    return it == map_.end() ? nullptr : static_cast<T*>(it->second);
  }
  // A handle into the copied tree becomes a handle to the copy; others stay as they are.
  template <class T>
  Ref<T> Remap(const Ref<T>& handle) const {
    T* original = handle.get();
    if (!original) return handle;
    T* copy = Find<T>(original);
    return copy ? Ref<T>(copy) : handle;
  }

 private:
  std::unordered_map<const Object*, Object*> map_;
};

class Component : public Object {
 public:
  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  // The name and tag of the game object.
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(const std::string& tag) const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;

  // A fresh copy for Instantiate, or null when this kind of component cannot be copied (it is
  // then left out of the copy, with a warning). See Cloneable.
  virtual std::unique_ptr<Component> Clone() const { return nullptr; }
  // Called on each copy once the whole tree is copied and before any of it wakes.
  virtual void OnCloned(const CloneMap& map) { (void)map; }

  // Non-null for a Renderer; the scene's render pass asks each component this way.
  virtual Renderer* AsRenderer() { return nullptr; }
  // Non-null for the UI toolkit's components; its canvas and layout passes ask this way.
  virtual UIBehaviour* AsUIBehaviour() { return nullptr; }

 protected:
  Component() = default;
  // A copy belongs to no object until Instantiate attaches it.
  Component(const Component& other) : Object(other) {}

 private:
  friend class GameObject;
  friend class Engine;
  GameObject* gameObject_ = nullptr;
};

}  // namespace engine
