#include "presentation/resources/InternalRes.h"

#include "framework/logging/Log.h"
#include "framework/pooling/ObjectPool.h"
#include "presentation/resources/BuiltinResources.h"
#include "presentation/resources/ResAssetSource.h"

namespace TesselFramework {

std::shared_ptr<InternalRes> InternalRes::Allocate(const std::string& name) {
  std::shared_ptr<InternalRes> res = ObjectPool<InternalRes>::S().Allocate();
  res->set_name(name);
  return res;
}

std::string InternalRes::path() const {
  constexpr size_t kPrefixLength = 10;  // "Resources/"
  return m_Name.size() > kPrefixLength ? m_Name.substr(kPrefixLength) : std::string();
}

bool InternalRes::LoadSync() {
  if (!CheckLoadAble() || m_Name.empty()) return false;
  m_ResState = eResState::kLoading;
  std::string problem;
  ResAsset asset = BuiltinResources::Load(path(), ResAssetSource::Shared(), &problem);
  if (!asset) {
    Log::e("Failed to Load Asset From Resources:" + path() + " (" + problem + ")");
    OnResLoadFailed();
    return false;
  }
  m_Asset = std::move(asset);
  set_resState(eResState::kReady);
  return true;
}

void InternalRes::LoadAsync() {
  if (!CheckLoadAble() || m_Name.empty()) return;
  m_ResState = eResState::kLoading;
  PostToManager();
}

engine::Routine InternalRes::StartIEnumeratorTask(std::function<void()> finish) {
  return LoadNextFrame(std::move(finish), [this] {
    std::string problem;
    ResAsset asset = BuiltinResources::Load(path(), ResAssetSource::Shared(), &problem);
    // Nothing loaded is a failure, never a ready resource without its asset.
    if (asset) {
      m_Asset = std::move(asset);
      set_resState(eResState::kReady);
    } else {
      Log::e("Failed to Load Resources:" + m_Name + " (" + problem + ")");
      OnResLoadFailed();
    }
  });
}

void InternalRes::AcceptLoaderStrategySync(IResLoader& loader, IResLoaderStrategy& strategy) {
  strategy.OnSyncLoadFinish(loader, *this);
}

void InternalRes::AcceptLoaderStrategyAsync(IResLoader& loader, IResLoaderStrategy& strategy) {
  strategy.OnAsyncLoadFinish(loader, *this);
}

void InternalRes::Recycle2Cache() {
  ObjectPool<InternalRes>::S().Recycle(Self<InternalRes>());
}

}  // namespace TesselFramework
