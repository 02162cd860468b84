/*
 * Resolves a slash-separated path to a scene object, creating missing links on request. The string
 * overload splits the path and hands the segments to the other overload, which walks down one
 * level per segment, each result being the parent for the next lookup.
 */
#include "framework/app/ScenetHelper.h"

#include "engine/GameObject.h"

namespace TesselFramework {

engine::GameObject* ScenetHelper::FindScenet(engine::GameObject* /*root*/, std::string_view path,
                                             bool build, bool dontDestroy) {
  if (path.empty()) return nullptr;
  std::vector<std::string> segments;
  size_t start = 0;
  while (true) {
    const size_t slash = path.find('/', start);
    // For "[App]/Halvar" the first slash is at 5, giving "[App]"; start becomes 6 and the rest,
    // "Halvar", ends the loop. A doubled or trailing slash yields an empty segment.
    segments.emplace_back(
        path.substr(start, slash == std::string_view::npos ? slash : slash - start));
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return FindScenet(nullptr, segments, 0, build, dontDestroy);
}

engine::GameObject* ScenetHelper::FindScenet(engine::GameObject* root,
                                             const std::vector<std::string>& subPath, int index,
                                             bool build, bool dontDestroy) {
  engine::GameObject* current = root;
  // A negative index counts as 0; one past the end returns root unchanged.
  for (size_t i = index < 0 ? 0 : static_cast<size_t>(index); i < subPath.size(); ++i) {
    const std::string& name = subPath[i];
    engine::GameObject* found = nullptr;
    if (current == nullptr) {
      found = engine::GameObject::Find(name);
    } else if (engine::Transform* child = current->transform()->Find(name)) {
      // Only a direct child: Find walks a path, and a segment holds no "/".
      found = child->gameObject();
    }
    if (found == nullptr && build) {
      found = engine::GameObject::Create(name);
      if (current != nullptr) found->transform()->SetParent(current->transform(), true);
      // Applies only to a newly created first segment; one that was found keeps its own lifetime.
      if (i == 0 && dontDestroy) engine::DontDestroyOnLoad(found);
    }
    if (found == nullptr) return nullptr;
    current = found;
  }
  return current;
}

}  // namespace TesselFramework
