#pragma once
// ResAssetSource: the asset source that templates loaded through the resource system resolve
// their names with (a template's sprites, pictures, atlases, materials, fonts and included
// templates), so that everything a panel's template names comes through the asset table as the
// panel itself does.
//
// A name ("UI/Widgets/Button", "btn_green", "Atlas/common:panel") is resolved in this order:
//  1. "<atlas>:<sprite>": the atlas (by the rules below), then its sprite;
//  2. the asset table's entry of the name's file name (AssetTableUtils::AssetPath2Name), when
//     the table has one: the asset from its bundle;
//  3. else the built-in resource "Resources/" + name.
// A sprite name that resolves to a picture is the picture's full-size sprite.
//
// What it loaded stays held by its own loader ("TemplateAssets") for the rest of the run:
// templates keep what they name.
#include <memory>
#include <string>

#include "engine/ui/AssetSource.h"
#include "presentation/resources/ResAsset.h"

namespace TesselFramework {

class ResLoader;

class ResAssetSource : public engine::AssetSource {
 public:
  // The process-wide source the resource objects decode templates with.
  static ResAssetSource& Shared();

  std::shared_ptr<engine::Texture> LoadTexture(const std::string& name,
                                               std::string* error) override;
  std::shared_ptr<engine::SpriteAtlas> LoadAtlas(const std::string& name,
                                                 std::string* error) override;
  std::shared_ptr<engine::Font> LoadFont(const std::string& name, std::string* error) override;
  std::shared_ptr<engine::Material> LoadMaterial(const std::string& name,
                                                 std::string* error) override;
  std::shared_ptr<engine::UITemplate> LoadTemplate(const std::string& name,
                                                   std::string* error) override;
  std::shared_ptr<engine::Sprite> LoadSprite(const std::string& name, std::string* error) override;

  // Lets go of what it holds (a new resource manager starts with nothing held).
  void Reset();

  // The resource name that a template's asset name loads as (rules 2 and 3).
  static std::string ResourceName(const std::string& name);

 private:
  ResAsset Load(const std::string& name, std::string* error);
  std::shared_ptr<ResLoader> m_Loader;
};

}  // namespace TesselFramework
