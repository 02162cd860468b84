#pragma once
// AssetBundleRes: a bundle named in the asset table ("ui/panels"), loaded from the downloaded
// copy in "Res/export_bundles/<name>" when there is one, else from the packaged bundle folder
// (PathHelper::AssetsBundleName2Path). Its dependencies are the bundles the table lists for it.
//
// Log lines (errors): "Failed Load AssetBundle:" + name, "AssetBundleCreateRequest Not Done!
// Path:" + name.
#include <memory>
#include <string>

#include "presentation/resources/AbstractRes.h"
#include "presentation/resources/AssetBundle.h"

namespace TesselFramework {

class AssetBundleRes : public AbstractRes {
 public:
  static std::shared_ptr<AssetBundleRes> Allocate(const std::string& name);
  // Bundles loaded now, over all bundle resources.
  static int activeCount() { return s_ActiveCount; }

  std::shared_ptr<AssetBundle> assetBundle() const { return m_Asset.As<AssetBundle>(); }
  const char* kindName() const override { return "AssetBundleRes"; }

  bool LoadSync() override;
  void LoadAsync() override;
  engine::Routine StartIEnumeratorTask(std::function<void()> finish) override;
  const DependList& GetDependResList() const override { return m_DependResList; }
  bool UnloadImage(bool flag) override;
  void AcceptLoaderStrategySync(IResLoader& loader, IResLoaderStrategy& strategy) override;
  void AcceptLoaderStrategyAsync(IResLoader& loader, IResLoaderStrategy& strategy) override;
  void Recycle2Cache() override;
  void OnCacheReset() override;

 protected:
  void OnReleaseRes() override;

 private:
  std::shared_ptr<AssetBundle> OpenBundle(std::string* error) const;

  static inline int s_ActiveCount = 0;
  bool m_UnloadFlag = true;
  DependList m_DependResList;
  bool m_LoadSuccess = false;
};

}  // namespace TesselFramework
