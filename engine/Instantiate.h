#pragma once
// Instantiate: copies of live objects, and objects built from templates.
//
// A copy of a live object has the original's name with " (Clone)" added for the root (children
// keep their names), the same active flags, layers, tags and placement, and a copy of every
// component that can be copied (see Cloneable in Behaviour.h; others are left out with a
// warning). Handles inside the copied tree can be moved to the copies in Component::OnCloned.
// The copy wakes (Awake, OnEnable) only once it is complete.
#include "engine/GameObject.h"
#include "engine/Template.h"

namespace engine {

// At the root, the copy keeps the original's world placement. Under parent it keeps the
// original's local values, unless instantiateInWorldSpace.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr,
                        bool instantiateInWorldSpace = false);

// The copy's counterpart of a component: Instantiate(button) copies button's object.
template <class T>
T* Instantiate(const T* original, Transform* parent = nullptr,
               bool instantiateInWorldSpace = false) {
  static_assert(std::is_base_of_v<Component, T>);
  if (!original) return nullptr;
  const GameObject* go = original->gameObject();
  const auto& comps = go->components();
  size_t index = 0;
  while (index < comps.size() && comps[index].get() != original)
    ++index;
  GameObject* copy = Instantiate(go, parent, instantiateInWorldSpace);
  if (!copy) return nullptr;
  // Components that could not be copied are missing, so match by position among the same type.
  size_t sameBefore = 0;
  for (size_t i = 0; i < index; ++i) {
    if (dynamic_cast<const T*>(comps[i].get())) ++sameBefore;
  }
  std::vector<T*> found = copy->GetComponents<T>();
  return sameBefore < found.size() ? found[sameBefore] : nullptr;
}

GameObject* Instantiate(const Template& source, Transform* parent = nullptr);

}  // namespace engine
