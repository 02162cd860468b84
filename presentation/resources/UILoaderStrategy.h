#pragma once
// UILoaderStrategy: a loader strategy that, after a bundle finished loading, adds every asset of
// that bundle to the same loader (at the front of its waiting list), so loading a bundle loads
// all it holds. Nothing in the game uses it yet; it is kept for screens that preload a bundle.
#include "framework/app/TSingleton.h"
#include "presentation/resources/IRes.h"

namespace TesselFramework {

class UILoaderStrategy : public IResLoaderStrategy, public TSingleton<UILoaderStrategy> {
 public:
  using IResLoaderStrategy::OnAsyncLoadFinish;
  using IResLoaderStrategy::OnSyncLoadFinish;
  void OnSyncLoadFinish(IResLoader& loader, AssetBundleRes& res) override;
  void OnAsyncLoadFinish(IResLoader& loader, AssetBundleRes& res) override;
};

}  // namespace TesselFramework
