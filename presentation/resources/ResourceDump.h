#pragma once
// The resources section of the state dump:
//   {"packages": [{"key", "bundles", "buildTime"}...],       the asset table's packages
//    "loaded": [{"name", "kind", "state", "refCount", "asset"}...],   in creation order
//    "loaders": ["<name>"...], "runningLoads": n, "waitingLoads": n, "bundlesLoaded": n}
// Empty lists while the resource manager does not exist.
#include <nlohmann/json.hpp>

namespace TesselFramework {

nlohmann::json ResourceStateJson();

}  // namespace TesselFramework
