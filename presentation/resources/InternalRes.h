#pragma once
// InternalRes: a built-in resource, "Resources/" + a path without extension ("Resources/UI/UIRoot"
// loads UI/UIRoot from the content folder; BuiltinResources gives the extension search order).
// A step-wise load that ends after every reference was dropped still becomes ready.
//
// Log lines (errors): "Failed to Load Asset From Resources:" + path, "Failed to Load Resources:"
// + name.
#include <memory>
#include <string>

#include "presentation/resources/AssetRes.h"

namespace TesselFramework {

class InternalRes : public BaseRes {
 public:
  static constexpr const char* kPrefix = "Resources/";
  static std::shared_ptr<InternalRes> Allocate(const std::string& name);

  // The path below the content folder: the name without "Resources/".
  std::string path() const;
  const char* kindName() const override { return "InternalRes"; }

  bool LoadSync() override;
  void LoadAsync() override;
  engine::Routine StartIEnumeratorTask(std::function<void()> finish) override;
  void AcceptLoaderStrategySync(IResLoader& loader, IResLoaderStrategy& strategy) override;
  void AcceptLoaderStrategyAsync(IResLoader& loader, IResLoaderStrategy& strategy) override;
  void Recycle2Cache() override;
};

}  // namespace TesselFramework
