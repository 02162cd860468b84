#include "engine/Instantiate.h"

#include <typeinfo>

#include "base/DebugLog.h"
#include "engine/Behaviour.h"
#include "engine/Engine.h"

namespace engine {

// The steps need the engine's and the object's internals; they live in GameObject.
GameObject* Instantiate(const GameObject* original, Transform* parent,
                        bool instantiateInWorldSpace) {
  if (!original) return nullptr;
  return GameObject::CloneTree(*original, parent, instantiateInWorldSpace);
}

GameObject* Instantiate(const Template& source, Transform* parent) {
  return source.Build(parent);
}

}  // namespace engine
