#pragma once
// Binding a panel's children once, by path below its object, in AutoUIInit: a missing child or
// component throws, which the page's creation step catches and logs with the object's name (the
// look-ups after it are skipped, as the template is broken).
#include <stdexcept>
#include <string>

#include "base/TypeName.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace TesselFramework {

template <class T>
T* BindChild(const engine::GameObject* owner, const std::string& path) {
  engine::Transform* node = owner->transform()->Find(path);
  if (!node) throw std::runtime_error("no child \"" + path + "\"");
  T* found = node->gameObject()->GetComponent<T>();
  if (!found) throw std::runtime_error("no " + base::TypeName<T>() + " on \"" + path + "\"");
  return found;
}

}  // namespace TesselFramework
