#pragma once
// AssetRes: an asset named in the asset table ("HomePanel", any case), loaded from its bundle,
// which must be loaded first (the bundle is the asset's one dependency, so a loader adds it
// before the asset). SceneRes: a scene named in the table; loading it only checks that its
// bundle is loaded (the scene opens from the bundle).
//
// A step-wise load that ends after every reference was dropped fails (the asset is not kept).
//
// Log lines (errors): "Not Find AssetBundle In Config:" + index, "Not Find AssetData For Asset:"
// + name, "Failed to Load Asset, Not Find AssetBundleImage:" + bundle, "Failed Load Asset:" +
// name.
#include <memory>
#include <string>

#include "presentation/resources/AbstractRes.h"

namespace TesselFramework {

class AssetBundle;

// The base of the assets: releasing drops the asset.
class BaseRes : public AbstractRes {
 protected:
  void OnReleaseRes() override { m_Asset = nullptr; }
};

class AssetRes : public BaseRes {
 public:
  static std::shared_ptr<AssetRes> Allocate(const std::string& name);

  // The bundle that holds the asset, or empty.
  const std::string& assetBundleName() const;
  const char* kindName() const override { return "AssetRes"; }

  bool LoadSync() override;
  void LoadAsync() override;
  engine::Routine StartIEnumeratorTask(std::function<void()> finish) override;
  const DependList& GetDependResList() const override { return m_AssetBundleArray; }
  void AcceptLoaderStrategySync(IResLoader& loader, IResLoaderStrategy& strategy) override;
  void AcceptLoaderStrategyAsync(IResLoader& loader, IResLoaderStrategy& strategy) override;
  void Recycle2Cache() override;
  void OnCacheReset() override;

 protected:
  void SetUp(const std::string& name);
  // The loaded bundle of the asset, or null (logged).
  std::shared_ptr<AssetBundle> LoadedBundle() const;

  DependList m_AssetBundleArray;  // one name: the bundle holding the asset
  bool m_LoadSuccess = false;
};

class SceneRes : public AssetRes {
 public:
  static std::shared_ptr<SceneRes> Allocate(const std::string& name);
  const char* kindName() const override { return "SceneRes"; }
  bool LoadSync() override;
  void LoadAsync() override { LoadSync(); }
  void Recycle2Cache() override;
};

}  // namespace TesselFramework
