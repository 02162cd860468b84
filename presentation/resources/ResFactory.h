#pragma once
// ResFactory: turns a resource name into a new resource object of the right kind.
//
//  1. A name the asset table has decides by the entry's kind (bundle, asset, scene), even when
//     it also begins with a registered prefix.
//  2. Else the prefix creators are tried from the last registered to the first: "LocalMusic:",
//     "HotUpdateRes:", "NetText:", "NetImage:", "Resources/".
//  3. Else "Not Find ResCreate For Res:" + name (error) and null.
//
// Set up once, when first used: the pool limits (bundles 20, assets 40, built-in 40, downloaded
// images 20, local music 5; the others keep every returned object) and the prefix creators.
// Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "presentation/resources/IRes.h"

namespace TesselFramework {

using ResCreator = std::function<std::shared_ptr<IRes>(const std::string& name)>;

class IResCreatorWrap {
 public:
  virtual ~IResCreatorWrap() = default;
  virtual bool CheckResType(const std::string& name) const = 0;
  virtual std::shared_ptr<IRes> CreateRes(const std::string& name) const = 0;
};

// A creator for the names that begin with a key.
class ResCreatorWrap : public IResCreatorWrap {
 public:
  ResCreatorWrap(std::string key, ResCreator creator)
      : m_Key(std::move(key)), m_Creator(std::move(creator)) {}
  bool CheckResType(const std::string& name) const override { return name.starts_with(m_Key); }
  std::shared_ptr<IRes> CreateRes(const std::string& name) const override {
    return m_Creator(name);
  }

 private:
  std::string m_Key;
  ResCreator m_Creator;
};

// The creator for the names of the asset table.
class AssetResCreatorWrap : public IResCreatorWrap {
 public:
  bool CheckResType(const std::string& name) const override;
  std::shared_ptr<IRes> CreateRes(const std::string& name) const override;
};

class ResFactory {
 public:
  static void RegisterResCreate(const std::string& key, ResCreator creator);
  static void RegisterResCreateWarp(std::shared_ptr<IResCreatorWrap> wrap);
  static std::shared_ptr<IRes> Create(const std::string& name);
  // By kind: 0 bundle, 1 asset, 2 scene, 3 built-in, 4 downloaded image, 5 hot-update file.
  static std::shared_ptr<IRes> Create(const std::string& name, int16_t assetType);

 private:
  struct State;
  static State& S();
};

}  // namespace TesselFramework
