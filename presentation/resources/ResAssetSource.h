#pragma once
// ResAssetSource: the asset source backed by the resource system. ResMgr::Init installs it as
// the current source, so templates (and everything they name: sprites, pictures, atlases,
// materials, fonts, included templates) come through the asset table the way a panel does.
//
// A name ("UI/Widgets/Button", "btn_green", "Atlas/common:panel") is resolved in this order:
//  1. "<atlas>:<sprite>": the atlas (by the rules below), then its sprite;
//  2. the asset table's entry of the name's file name (AssetTableUtils::AssetPath2Name), when
//     the table has one: the asset from its bundle;
//  3. else the built-in resource "Resources/" + name;
//  4. a bare sprite name that neither knows: the sprites of the loaded atlases (sprites()), which
//     start as the atlases the build packs from the game's art (AddPackedAtlases), as for the
//     default source, so that templates decoded by the resource objects (the effects') find
//     the same bare names as the rest. A bare name that the table does not list and an atlas
//     holds goes to the atlases at once.
// A sprite name that resolves to a picture is the picture's full-size sprite.
//
// Counting: every asset handed out holds a lease on its own loader, which holds the resource and
// its bundles; when the last copy of the asset is gone the loader goes back to its pool, and the
// resource manager frees what nobody else holds in the next frame.
//
// LocateFile (kinds of higher layers that load from files): a built-in file is found in place;
// an asset of a bundle is unpacked once to the cache folder ("bundles/<bundle>/<entry>").
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/AssetSource.h"
#include "presentation/resources/ResAsset.h"

namespace TesselFramework {

class ResAssetSource : public engine::AssetSource {
 public:
  // The process-wide source that resource objects decode templates with.
  static ResAssetSource& Shared();
  static std::shared_ptr<ResAssetSource> SharedPtr();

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
  std::string LocateFile(const std::string& name, const std::vector<std::string>& extensions,
                         std::string* error) override;

  // The resource name that a template's asset name loads as (rules 2 and 3).
  static std::string ResourceName(const std::string& name);
  // How many handed-out assets are still held (their leases not yet released).
  static int heldCount();

 private:
  // The asset with a lease on a loader of its own; the lease is released by whoever keeps the
  // typed result (Hold).
  template <class T>
  std::shared_ptr<T> Acquire(const std::string& name, const char* kind, std::string* error);
};

}  // namespace TesselFramework
