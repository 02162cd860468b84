/*
 * Finds an asset's bundle in the table when the object is set up, then takes the asset out of that
 * bundle on loading. The bundle is looked up in ResMgr and not loaded here, so it must be ready
 * first. LoadSync does the work at once, while LoadAsync marks the state and posts the object,
 * leaving the work to the routine from StartIEnumeratorTask. SceneRes shares the setup and the
 * bundle check but stores no asset.
 */
#include "presentation/resources/AssetRes.h"

#include "framework/logging/Log.h"
#include "framework/pooling/ObjectPool.h"
#include "presentation/resources/AssetBundleRes.h"
#include "presentation/resources/AssetDataTable.h"
#include "presentation/resources/ResAssetSource.h"
#include "presentation/resources/ResMgr.h"

namespace TesselFramework {

std::shared_ptr<AssetRes> AssetRes::Allocate(const std::string& name) {
  std::shared_ptr<AssetRes> res = ObjectPool<AssetRes>::S().Allocate();
  // A pooled object may have served another asset, so name and bundle are set anew each time.
  res->SetUp(name);
  return res;
}

void AssetRes::SetUp(const std::string& name) {
  set_name(name);
  m_AssetBundleArray.reset();
  const AssetDataTable& table = AssetDataTable::S();
  // Searches the active packages only, so the table must be loaded and its language set before
  // this. On either failure below the bundle stays unset, and both load methods then refuse.
  const AssetData* entry = table.GetAssetData(name);
  if (entry == nullptr) {
    Log::e("Not Find AssetData For Asset:" + name);
    return;
  }
  std::string bundle = table.GetAssetBundleName(entry->assetName(), entry->assetBundleIndex());
  if (bundle.empty()) {
    Log::e("Not Find AssetBundle In Config:" + std::to_string(entry->assetBundleIndex()));
    return;
  }
  m_AssetBundleArray = std::vector<std::string>{std::move(bundle)};
}

// Returns a reference into the object, valid until the next SetUp or OnCacheReset; the static
// empty string serves when there is no bundle.
const std::string& AssetRes::assetBundleName() const {
  static const std::string kNone;
  return m_AssetBundleArray && !m_AssetBundleArray->empty() ? m_AssetBundleArray->front() : kNone;
}

std::shared_ptr<AssetBundle> AssetRes::LoadedBundle() const {
  ResMgr* mgr = ResMgr::S();
  std::shared_ptr<IRes> res = mgr ? mgr->GetRes(assetBundleName(), false) : nullptr;
  // A missing manager, a missing entry, an entry of another kind and a bundle not yet loaded all
  // end as null with the same log line.
  auto bundleRes = std::dynamic_pointer_cast<AssetBundleRes>(res);
  std::shared_ptr<AssetBundle> bundle = bundleRes ? bundleRes->assetBundle() : nullptr;
  if (!bundle) Log::e("Failed to Load Asset, Not Find AssetBundleImage:" + assetBundleName());
  return bundle;
}

bool AssetRes::LoadSync() {
  if (!CheckLoadAble() || assetBundleName().empty()) return false;
  // Looked up before the state changes, so a missing bundle leaves the state untouched.
  std::shared_ptr<AssetBundle> bundle = LoadedBundle();
  if (!bundle) return false;
  m_ResState = eResState::kLoading;
  HoldDependRes();
  std::string problem;
  ResAsset asset = bundle->LoadAsset(m_Name, ResAssetSource::Shared(), &problem);
  // Released before the result is tested, so that success and failure both balance the hold.
  UnHoldDependRes();
  if (!asset) {
    Log::e("Failed Load Asset:" + m_Name + " (" + problem + ")");
    OnResLoadFailed();
    return false;
  }
  // The asset is stored before the state turns ready, so whoever reacts to kReady finds it.
  m_Asset = std::move(asset);
  set_resState(eResState::kReady);
  return true;
}

void AssetRes::LoadAsync() {
  if (!CheckLoadAble() || assetBundleName().empty()) return;
  m_ResState = eResState::kLoading;
  PostToManager();
}

engine::Routine AssetRes::StartIEnumeratorTask(std::function<void()> finish) {
  // The bundle is found, and the dependencies held, before the frame passes.
  auto bundle = std::make_shared<std::shared_ptr<AssetBundle>>();
  // Fills the slot it shares with steps. Without a bundle it returns false before anything is
  // held, so there is nothing to release.
  auto prepare = [this, bundle] {
    *bundle = LoadedBundle();
    if (!*bundle) return false;
    HoldDependRes();
    return true;
  };
  auto steps = [this, bundle] {
    std::string problem;
    // With no references left the load is skipped, but the hold taken in prepare is still released
    // below.
    ResAsset asset = refCount() > 0
                         ? (*bundle)->LoadAsset(m_Name, ResAssetSource::Shared(), &problem)
                         : ResAsset();
    UnHoldDependRes();
    m_LoadSuccess = refCount() > 0 && asset;
    if (m_LoadSuccess) {
      m_Asset = std::move(asset);
      set_resState(eResState::kReady);
    } else {
      // Dropping every reference is not logged as an error, though OnResLoadFailed runs in both
      // cases.
      if (refCount() > 0) Log::e("Failed Load Asset:" + m_Name + " (" + problem + ")");
      OnResLoadFailed();
    }
  };
  return LoadNextFrame(std::move(finish), std::move(steps), std::move(prepare));
}

// Passes itself as an AssetRes, and SceneRes inherits this, so a strategy receives scenes as
// AssetRes too.
void AssetRes::AcceptLoaderStrategySync(IResLoader& loader, IResLoaderStrategy& strategy) {
  strategy.OnSyncLoadFinish(loader, *this);
}

void AssetRes::AcceptLoaderStrategyAsync(IResLoader& loader, IResLoaderStrategy& strategy) {
  strategy.OnAsyncLoadFinish(loader, *this);
}

void AssetRes::Recycle2Cache() {
  ObjectPool<AssetRes>::S().Recycle(Self<AssetRes>());
}

void AssetRes::OnCacheReset() {
  AbstractRes::OnCacheReset();
  m_AssetBundleArray.reset();
}

std::shared_ptr<SceneRes> SceneRes::Allocate(const std::string& name) {
  std::shared_ptr<SceneRes> res = ObjectPool<SceneRes>::S().Allocate();
  res->SetUp(name);
  return res;
}

// Sets kReady without filling m_Asset, so code that waits for a scene must not expect an asset.
bool SceneRes::LoadSync() {
  if (!CheckLoadAble() || assetBundleName().empty()) return false;
  if (!LoadedBundle()) return false;
  set_resState(eResState::kReady);
  return true;
}

// Scenes need their own pool; the inherited method would put them where AssetRes::Allocate takes
// its objects from.
void SceneRes::Recycle2Cache() {
  ObjectPool<SceneRes>::S().Recycle(Self<SceneRes>());
}

}  // namespace TesselFramework
