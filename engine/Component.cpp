/*
 * Answers a component's transform, name and tag queries through its game object.
 */
#include "engine/Component.h"

#include "engine/GameObject.h"

namespace engine {

Transform* Component::transform() const {
  return gameObject_ ? gameObject_->transform() : nullptr;
}

// Needs an attached component: unlike transform(), it does not check for null.
const std::string& Component::name() const {
  return gameObject_->name();
}

const std::string& Component::tag() const {
  return gameObject_->tag();
}

bool Component::CompareTag(const std::string& value) const {
  return gameObject_->CompareTag(value);
}

}  // namespace engine
