#pragma once
// AssetBundle: one bundle file of the game, a zip archive that holds the bundle's assets as
// entries named by asset name and extension ("homepanel.template.json", "btn_green.png"), and an
// optional manifest entry "~manifest.json" that makes pictures into sprites:
//
//   {"sprites": {"btn_green": {"border": [20, 20, 20, 20], "pivot": [0.5, 0.5],
//                              "tint": "#3FA34D"}}}
//
// An asset is found by its lower-case name with the extension search order of AssetDecoder.
// While an asset loaded from a bundle is in use, loading its name again gives the same object
// (the bundle remembers it weakly: an asset may hold leases on its own bundle). Bundles come from
// outside (downloads): entry names are checked by the zip reader, and each entry is read with a
// size limit.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/ZipReader.h"
#include "presentation/resources/AssetDecoder.h"
#include "presentation/resources/ResAsset.h"

namespace engine {
class AssetSource;
}

namespace TesselFramework {

class AssetBundle {
 public:
  static constexpr const char* kManifestEntry = "~manifest.json";
  static constexpr size_t kMaxEntryBytes = size_t{64} << 20;

  // The bundle of a file; null with *error when it is no readable bundle.
  static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path, std::string name,
                                                   std::string* error);

  const std::string& name() const { return m_Name; }
  // The asset names the bundle holds (entry names without extension), in entry order.
  std::vector<std::string> GetAllAssetNames() const;
  bool Contains(const std::string& assetName) const;
  // The asset (shared with earlier loads); empty with *error when missing or broken.
  ResAsset LoadAsset(const std::string& assetName, engine::AssetSource& assets, std::string* error);
  // Forgets the loaded assets (unloadAllLoadedObjects) and closes the archive. The assets that
  // others still hold stay valid: they are shared values.
  void Unload(bool unloadAllLoadedObjects);
  bool isUnloaded() const { return !m_Zip; }

 private:
  AssetBundle(std::string name, base::ZipReader zip);

  std::string m_Name;
  std::optional<base::ZipReader> m_Zip;
  std::map<std::string, SpriteSettings> m_Sprites;
  std::map<std::string, ResAsset::Weak> m_Loaded;
};

}  // namespace TesselFramework
