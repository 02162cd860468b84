#pragma once
// The overlays find their template parts by path below their own object.
//
//   tipBtn = FindPart<engine::Button>(transform(), "Cheats/tipBtn");   // null when missing
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace MainGame {

template <class T>
engine::Ref<T> FindPart(const engine::Transform* root, std::string_view path) {
  engine::Transform* t = root ? root->Find(path) : nullptr;
  return t ? engine::Ref<T>(t->gameObject()->GetComponent<T>()) : engine::Ref<T>();
}

}  // namespace MainGame
