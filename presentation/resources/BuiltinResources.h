#pragma once
// BuiltinResources: the resources that ship inside the program, read from the content folder by
// path without extension ("UI/UIRoot", "Config/AppConfig"), with AssetDecoder's extension search
// order. Paths go through platform::Paths::JoinSafe: an unsafe one is never found.
//
// What was loaded is not kept here: the resource object that loaded it holds it.
#include <memory>
#include <string>

#include "presentation/resources/ResAsset.h"

namespace engine {
class AssetSource;
}

namespace TesselFramework {

class BuiltinResources {
 public:
  // The file of the path with the first extension found (or as it is, when it has one), or
  // empty with *error.
  static std::string Resolve(const std::string& path, std::string* error);
  static ResAsset Load(const std::string& path, engine::AssetSource& assets, std::string* error);
};

}  // namespace TesselFramework
