/*
 * Queues a finished bundle's assets on the loader that loaded it, in the same way for synchronous
 * and asynchronous loads.
 */
#include "presentation/resources/UILoaderStrategy.h"

#include "framework/storage/PathHelper.h"
#include "presentation/resources/AssetBundleRes.h"

namespace TesselFramework {
namespace {

void AddBundleAssets(IResLoader& loader, AssetBundleRes& res) {
  std::shared_ptr<AssetBundle> bundle = res.assetBundle();
  if (!bundle) return;
  const std::vector<std::string> names = bundle->GetAllAssetNames();
  // Runs backwards because each name goes to the front: adding c, b, a leaves a, b, c waiting.
  for (size_t i = names.size(); i-- > 0;) {
    loader.Add2Load(PathHelper::PathLastFolderName(names[i]), nullptr, false);
  }
}

}  // namespace

void UILoaderStrategy::OnSyncLoadFinish(IResLoader& loader, AssetBundleRes& res) {
  AddBundleAssets(loader, res);
}

void UILoaderStrategy::OnAsyncLoadFinish(IResLoader& loader, AssetBundleRes& res) {
  AddBundleAssets(loader, res);
}

}  // namespace TesselFramework
