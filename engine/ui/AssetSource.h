#pragma once
// AssetSource: where templates and game code find the assets they name. It is the one interface
// that a resource manager backs (bundles with reference counts); FileAssetSource backs it with a
// folder (the content folder by default, a temporary folder in tests).
//
// Names are relative, "/"-separated and without extension ("UI/ShopPanel", "Sprites/coin").
// Sprites are named three ways:
//   "btn_green"                a bare name: the sprite of that name in the loaded atlases
//                              (sprites(), see SpriteCatalog.h), else the picture at the root
//   "Atlas/common:btn_green"   the sprite of one atlas file
//   "Sprites/coin"             a whole picture
//
// Kinds. The six kinds this layer knows have their own calls (LoadTexture ... LoadSprite). Kinds
// of higher layers (skeletons, clips, particle settings, sounds) declare an AssetKind<T> next to
// their registration (engine/setup/AssetKinds.h) and load with Load<T>(name); a source finds
// their files with LocateFile.
//
// Lifetime: an asset stays loaded exactly as long as something holds its shared_ptr (a
// template, a built object, a panel). Sources cache weakly: loading a name that is in use gives
// the same object, one that nobody holds any more is read again. Nothing stays loaded only
// because it was once shown. The loaded atlases of sprites() are the exception by design: they
// are added and removed explicitly (AddAtlas / RemoveAtlas), like a bundle that is loaded.
//
// Reference counts of a backing store. A source that must know when an asset it handed out is
// no longer used (a bundle manager that unloads a bundle once none of its assets is held) counts
// up when it hands the asset out and gives the count back through a lease:
//
//   ++bundle->users;                                              // acquire
//   return Hold(sprite, AssetLease([bundle] { --bundle->users; })); // release, once, when the
//                                                                   // last holder lets go
//
// Every call runs on the main thread (workers only fetch bytes for a source to use later).
// Every load returns null and sets *error (naming what failed) when the asset is missing or
// broken; nothing throws.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/ui/SpriteCatalog.h"

namespace engine {

class Font;
class Material;
class Sprite;
class SpriteAtlas;
class Texture;
class UITemplate;
class AssetSource;

// Describes an asset kind of a higher layer; specialise it for each such type T:
//   template <> struct AssetKind<AudioClip> {
//     static constexpr const char* kWhat = "a sound";                 // for messages
//     static std::string Locate(AssetSource& assets, const std::string& name, std::string* e) {
//       return assets.LocateFile(name, {".wav", ".ogg"}, e);          // the kind's file names
//     }
//     static std::shared_ptr<AudioClip> Load(const std::string& file, AssetSource& assets,
//                                            std::string* error);
//   };
template <class T>
struct AssetKind;

template <class T>
concept AssetKindType = requires(const std::string& file, AssetSource& assets, std::string* e) {
  { AssetKind<T>::kWhat } -> std::convertible_to<const char*>;
  { AssetKind<T>::Locate(assets, file, e) } -> std::convertible_to<std::string>;
  { AssetKind<T>::Load(file, assets, e) } -> std::convertible_to<std::shared_ptr<T>>;
};

// The release of one acquired asset: runs once, when the lease is destroyed. Move-only.
class AssetLease {
 public:
  AssetLease() = default;
  explicit AssetLease(std::function<void()> release) : release_(std::move(release)) {}
  AssetLease(AssetLease&& other) noexcept : release_(std::exchange(other.release_, nullptr)) {}
  AssetLease& operator=(AssetLease&& other) noexcept {
    if (this != &other) {
      Release();
      release_ = std::exchange(other.release_, nullptr);
    }
    return *this;
  }
  AssetLease(const AssetLease&) = delete;
  AssetLease& operator=(const AssetLease&) = delete;
  ~AssetLease() { Release(); }

 private:
  void Release() {
    if (auto release = std::exchange(release_, nullptr)) release();
  }
  std::function<void()> release_;
};

class AssetSource {
 public:
  virtual ~AssetSource() = default;

  virtual std::shared_ptr<Texture> LoadTexture(const std::string& name, std::string* error) = 0;
  virtual std::shared_ptr<SpriteAtlas> LoadAtlas(const std::string& name, std::string* error) = 0;
  virtual std::shared_ptr<Font> LoadFont(const std::string& name, std::string* error) = 0;
  virtual std::shared_ptr<Material> LoadMaterial(const std::string& name, std::string* error) = 0;
  virtual std::shared_ptr<UITemplate> LoadTemplate(const std::string& name, std::string* error) = 0;
  // A sprite by any of the three forms at the top of this file.
  virtual std::shared_ptr<Sprite> LoadSprite(const std::string& name, std::string* error);
  // A readable file on disk that holds the asset of that name with one of the extensions (a
  // bundle-backed source unpacks it to its cache folder first); empty with *error otherwise.
  // The default has no files: such kinds then fail to load, naming the source's limit.
  virtual std::string LocateFile(const std::string& name,
                                 const std::vector<std::string>& extensions, std::string* error);

  // An asset of a higher layer's kind (see AssetKind above), cached weakly like the rest.
  template <AssetKindType T>
  std::shared_ptr<T> Load(const std::string& name, std::string* error) {
    auto loaded = LoadOther(std::type_index(typeid(T)), name, error, [&](std::string* e) {
      std::string file = AssetKind<T>::Locate(*this, name, e);
      return file.empty() ? nullptr
                          : std::static_pointer_cast<void>(AssetKind<T>::Load(file, *this, e));
    });
    return std::static_pointer_cast<T>(loaded);
  }

  // The atlases whose sprites answer bare names.
  SpriteCatalog& sprites() { return catalog_; }
  // Adds the atlases the build packs from the game's art (their names only, see SpriteCatalog.h)
  // when that folder exists; current() does it for the program. False with *error when an
  // atlas cannot be read or two share a sprite name.
  bool AddPackedAtlases(std::string* error);
  const SpriteCatalog& sprites() const { return catalog_; }

  // Wraps asset so that lease is released when the last copy of the result is gone.
  template <class T>
  static std::shared_ptr<T> Hold(std::shared_ptr<T> asset, AssetLease lease) {
    if (!asset) return nullptr;
    T* raw = asset.get();
    auto keep = std::make_shared<std::pair<std::shared_ptr<T>, AssetLease>>(std::move(asset),
                                                                            std::move(lease));
    return std::shared_ptr<T>(std::move(keep), raw);
  }

  // The source templates load from (a file source over the content folder until set).
  static AssetSource& current();
  static void SetCurrent(std::shared_ptr<AssetSource> source);

 protected:
  // Loads an asset of a higher layer's kind; load reads it when it is not cached. The default
  // caches weakly by (kind, name); a counting source overrides it to Hold what it returns.
  virtual std::shared_ptr<void> LoadOther(
      std::type_index kind, const std::string& name, std::string* error,
      const std::function<std::shared_ptr<void>(std::string* error)>& load);
  // How many assets that LoadOther cached are still held.
  int loadedOtherCount() const;

 private:
  SpriteCatalog catalog_;
  std::map<std::pair<std::type_index, std::string>, std::weak_ptr<void>> others_;
};

class FileAssetSource : public AssetSource {
 public:
  // root: the folder that names are relative to.
  explicit FileAssetSource(std::string root);

  std::shared_ptr<Texture> LoadTexture(const std::string& name, std::string* error) override;
  std::shared_ptr<SpriteAtlas> LoadAtlas(const std::string& name, std::string* error) override;
  std::shared_ptr<Font> LoadFont(const std::string& name, std::string* error) override;
  std::shared_ptr<Material> LoadMaterial(const std::string& name, std::string* error) override;
  std::shared_ptr<UITemplate> LoadTemplate(const std::string& name, std::string* error) override;
  std::shared_ptr<Sprite> LoadSprite(const std::string& name, std::string* error) override;
  std::string LocateFile(const std::string& name, const std::vector<std::string>& extensions,
                         std::string* error) override {
    return Resolve(name, extensions, error);
  }

  const std::string& root() const { return root_; }
  // The file of a name with one of the extensions, or empty (with *error) when there is none or
  // the name is unsafe.
  std::string Resolve(const std::string& name, const std::vector<std::string>& extensions,
                      std::string* error) const;
  // How many assets of this source are loaded now (held by someone), for tests and the dump.
  int loadedCount() const;

 private:
  template <class T>
  using Cache = std::map<std::string, std::weak_ptr<T>>;

  std::string root_;
  Cache<Texture> textures_;
  Cache<SpriteAtlas> atlases_;
  Cache<Sprite> sprites_;
  Cache<Material> materials_;
  Cache<UITemplate> templates_;
  // Templates being loaded, to refuse one that includes itself.
  std::map<std::string, bool> loading_;
};

}  // namespace engine
