/*
 * Runs a bundle through its life as a pooled resource: Allocate names it and looks up its
 * dependencies, a load opens the archive, and OnReleaseRes closes it again. The immediate and the
 * next-frame load share OpenBundle and the same finishing order: asset, active count, then the
 * ready state. That order matters because becoming ready calls the listeners, which may use the
 * bundle at once.
 */
#include "presentation/resources/AssetBundleRes.h"

#include "framework/logging/Log.h"
#include "framework/pooling/ObjectPool.h"
#include "framework/storage/PathHelper.h"
#include "presentation/resources/AssetDataTable.h"

namespace TesselFramework {

std::shared_ptr<AssetBundleRes> AssetBundleRes::Allocate(const std::string& name) {
  std::shared_ptr<AssetBundleRes> res = ObjectPool<AssetBundleRes>::S().Allocate();
  res->set_name(name);
  res->m_DependResList = AssetDataTable::S().GetAllDependenciesByUrl(name);
  return res;
}

std::shared_ptr<AssetBundle> AssetBundleRes::OpenBundle(std::string* error) const {
  // An unsafe name (from a downloaded table) gives no path at all.
  const std::string path = PathHelper::AssetsBundleName2Path(m_Name);
  // error is written without a test here, so callers must pass a real string.
  if (path.empty()) {
    *error = "not a safe bundle name";
    return nullptr;
  }
  return AssetBundle::LoadFromFile(path, m_Name, error);
}

bool AssetBundleRes::LoadSync() {
  if (!CheckLoadAble()) return false;
  // While this state holds, CheckLoadAble turns away a second load and ReleaseRes refuses.
  m_ResState = eResState::kLoading;
  std::string problem;
  std::shared_ptr<AssetBundle> bundle = OpenBundle(&problem);
  // Drops a choice that UnloadImage made during an earlier load.
  m_UnloadFlag = true;
  if (!bundle) {
    Log::e("Failed Load AssetBundle:" + m_Name + " (" + problem + ")");
    OnResLoadFailed();
    return false;
  }
  m_Asset = bundle;
  ++s_ActiveCount;
  set_resState(eResState::kReady);
  return true;
}

void AssetBundleRes::LoadAsync() {
  if (!CheckLoadAble()) return;
  m_ResState = eResState::kLoading;
  // The work itself happens in StartIEnumeratorTask, once the manager runs it.
  PostToManager();
}

engine::Routine AssetBundleRes::StartIEnumeratorTask(std::function<void()> finish) {
  // Capturing plain this is enough because the routine of LoadNextFrame keeps the object alive.
  return LoadNextFrame(std::move(finish), [this] {
    std::string problem;
    std::shared_ptr<AssetBundle> bundle = OpenBundle(&problem);
    m_LoadSuccess = bundle != nullptr;
    if (m_LoadSuccess) {
      m_Asset = bundle;
      ++s_ActiveCount;
      set_resState(eResState::kReady);
    } else {
      Log::e("AssetBundleCreateRequest Not Done! Path:" + m_Name + " (" + problem + ")");
      OnResLoadFailed();
    }
  });
}

// The flag is kept only while a bundle is loaded and takes effect at release; the answer is true
// either way.
bool AssetBundleRes::UnloadImage(bool flag) {
  if (assetBundle()) m_UnloadFlag = flag;
  return true;
}

void AssetBundleRes::OnReleaseRes() {
  // The test keeps s_ActiveCount balanced: a load that failed never raised it, and clearing
  // m_Asset stops a second call from lowering it again.
  if (std::shared_ptr<AssetBundle> bundle = assetBundle()) {
    bundle->Unload(m_UnloadFlag);
    m_Asset = nullptr;
    --s_ActiveCount;
  }
}

void AssetBundleRes::AcceptLoaderStrategySync(IResLoader& loader, IResLoaderStrategy& strategy) {
  strategy.OnSyncLoadFinish(loader, *this);
}

void AssetBundleRes::AcceptLoaderStrategyAsync(IResLoader& loader, IResLoaderStrategy& strategy) {
  strategy.OnAsyncLoadFinish(loader, *this);
}

void AssetBundleRes::Recycle2Cache() {
  ObjectPool<AssetBundleRes>::S().Recycle(Self<AssetBundleRes>());
}

void AssetBundleRes::OnCacheReset() {
  AbstractRes::OnCacheReset();
  m_DependResList.reset();
  // Back to the default, so the next user of the pooled object does not inherit this one's choice.
  m_UnloadFlag = true;
}

}  // namespace TesselFramework
