#pragma once
// Scene objects by "/"-separated path, optionally building the missing part of the chain.
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

namespace TesselFramework {

class ScenetHelper {
 public:
  // Resolves `path` from the top of the scene (`root` is not consulted). The first segment is
  // found anywhere in the scene among active objects; each later one as a direct child of the
  // one before. With `build`, missing objects are created (the first at the top level, kept
  // across scene changes when `dontDestroy`). Null for an empty path or a missing segment.
  static engine::GameObject* FindScenet(engine::GameObject* root, std::string_view path, bool build,
                                        bool dontDestroy);
  // Resolves segments[index..] starting under `root` (the top of the scene when null).
  static engine::GameObject* FindScenet(engine::GameObject* root,
                                        const std::vector<std::string>& subPath, int index,
                                        bool build, bool dontDestroy);
};

}  // namespace TesselFramework
