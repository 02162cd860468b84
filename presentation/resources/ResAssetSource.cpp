#include "presentation/resources/ResAssetSource.h"

#include <filesystem>

#include "engine/Font.h"
#include "engine/Texture.h"
#include "engine/ui/Material.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UITemplate.h"
#include "presentation/resources/AssetDataTable.h"
#include "presentation/resources/InternalRes.h"
#include "presentation/resources/ResLoader.h"

namespace TesselFramework {
namespace {

template <class T>
std::shared_ptr<T> Typed(const ResAsset& asset, const std::string& name, const char* kind,
                         std::string* error) {
  std::shared_ptr<T> value = asset.As<T>();
  if (!value && asset && error)
    *error = "\"" + name + "\" is a " + asset.kindName() + ", not " + kind;
  return value;
}

}  // namespace

ResAssetSource& ResAssetSource::Shared() {
  static ResAssetSource* source = new ResAssetSource();  // lives for the whole run
  return *source;
}

void ResAssetSource::Reset() {
  if (m_Loader) m_Loader->Recycle2Cache();
  m_Loader.reset();
}

std::string ResAssetSource::ResourceName(const std::string& name) {
  const std::string assetName = AssetTableUtils::AssetPath2Name(name);
  if (!assetName.empty() && AssetDataTable::S().GetAssetData(assetName) != nullptr) {
    return assetName;
  }
  return InternalRes::kPrefix + name;
}

ResAsset ResAssetSource::Load(const std::string& name, std::string* error) {
  if (!m_Loader) m_Loader = ResLoader::Allocate("TemplateAssets");
  const std::string resource = ResourceName(name);
  ResAsset asset = m_Loader->LoadSync(resource);
  if (!asset && error) *error = "\"" + name + "\" did not load (as " + resource + ")";
  return asset;
}

std::shared_ptr<engine::Texture> ResAssetSource::LoadTexture(const std::string& name,
                                                             std::string* error) {
  ResAsset asset = Load(name, error);
  if (auto sprite = asset.As<engine::Sprite>()) return sprite->texture();
  return Typed<engine::Texture>(asset, name, "a picture", error);
}

std::shared_ptr<engine::SpriteAtlas> ResAssetSource::LoadAtlas(const std::string& name,
                                                               std::string* error) {
  return Typed<engine::SpriteAtlas>(Load(name, error), name, "an atlas", error);
}

std::shared_ptr<engine::Font> ResAssetSource::LoadFont(const std::string& name,
                                                       std::string* error) {
  return Typed<engine::Font>(Load(name, error), name, "a font", error);
}

std::shared_ptr<engine::Material> ResAssetSource::LoadMaterial(const std::string& name,
                                                               std::string* error) {
  return Typed<engine::Material>(Load(name, error), name, "a material", error);
}

std::shared_ptr<engine::UITemplate> ResAssetSource::LoadTemplate(const std::string& name,
                                                                 std::string* error) {
  return Typed<engine::UITemplate>(Load(name, error), name, "a template", error);
}

std::shared_ptr<engine::Sprite> ResAssetSource::LoadSprite(const std::string& name,
                                                           std::string* error) {
  const size_t colon = name.find(':');
  if (colon != std::string::npos) return AssetSource::LoadSprite(name, error);
  ResAsset asset = Load(name, error);
  if (auto sprite = asset.As<engine::Sprite>()) return sprite;
  if (auto texture = asset.As<engine::Texture>()) {
    auto sprite = engine::Sprite::FromTexture(texture);
    sprite->set_name(std::filesystem::path(name).filename().string());
    return sprite;
  }
  return Typed<engine::Sprite>(asset, name, "a sprite", error);
}

}  // namespace TesselFramework
