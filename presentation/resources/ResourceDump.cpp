/*
 * Collects the state of the resource system into one JSON object: table packages, resources with
 * their reference counts, loader names and load counters. It reads through const accessors and
 * takes no references, so a dump does not prolong a resource's life.
 */
#include "presentation/resources/ResourceDump.h"

#include "presentation/resources/AssetBundleRes.h"
#include "presentation/resources/AssetDataTable.h"
#include "presentation/resources/ResLoader.h"
#include "presentation/resources/ResMgr.h"

namespace TesselFramework {

nlohmann::json ResourceStateJson() {
  // Started as an array because a default json value is null; an empty list then shows as [].
  nlohmann::json packages = nlohmann::json::array();
  for (const auto& package : AssetDataTable::S().allAssetDataPackages()) {
    packages.push_back({{"key", package->key()},
                        {"bundles", package->GetAllABUnit().size()},
                        {"buildTime", package->buildTime()}});
  }
  nlohmann::json loaded = nlohmann::json::array();
  int running = 0, waiting = 0;
  // Without a live manager none is made: the resource list stays empty and both counters 0.
  if (const ResMgr* mgr = ResMgr::live()) {
    for (const std::shared_ptr<IRes>& res : mgr->resources()) {
      loaded.push_back({{"name", res->name()},
                        {"kind", res->kindName()},
                        {"state", eResState::Name(res->resState())},
                        {"refCount", res->refCount()},
                        {"asset", res->asset().kindName()}});
    }
    running = mgr->runningTaskCount();
    waiting = mgr->waitingTaskCount();
  }
  nlohmann::json loaders = nlohmann::json::array();
  for (const ResLoader* loader : ResLoader::activeLoaders())
    loaders.push_back(loader->loaderName());
  // Pairs that begin with a string become an object.
  return {{"packages", packages},    {"loaded", loaded},
          {"loaders", loaders},      {"runningLoads", running},
          {"waitingLoads", waiting}, {"bundlesLoaded", AssetBundleRes::activeCount()}};
}

}  // namespace TesselFramework
