#pragma once
// AssetSource: where templates find the pictures, sprites, fonts, materials and other templates
// they name. Names are relative, "/"-separated and without extension ("UI/ShopPanel",
// "Sprites/coin"); a sprite of an atlas is "<atlas>:<sprite>" ("Atlas/common:btn_green").
//
// FileAssetSource reads them from a folder (the content folder by default):
//   template  <name>.template.json      picture   <name>.png, .jpg or .jpeg
//   atlas     <name>.atlas.json         font      <name>.ttf or .otf
//   material  <name>.material.json      sprite    a picture (whole) or an atlas entry
// and keeps what it loaded for the rest of the run. Other sources (bundles) derive from
// AssetSource and are installed with SetCurrent.
//
// Every load returns null and sets *error (naming what failed) when the asset is missing or
// broken; nothing throws.
#include <map>
#include <memory>
#include <string>

namespace engine {

class Font;
class Material;
class Sprite;
class SpriteAtlas;
class Texture;
class UITemplate;

class AssetSource {
 public:
  virtual ~AssetSource() = default;

  virtual std::shared_ptr<Texture> LoadTexture(const std::string& name, std::string* error) = 0;
  virtual std::shared_ptr<SpriteAtlas> LoadAtlas(const std::string& name, std::string* error) = 0;
  virtual std::shared_ptr<Font> LoadFont(const std::string& name, std::string* error) = 0;
  virtual std::shared_ptr<Material> LoadMaterial(const std::string& name, std::string* error) = 0;
  virtual std::shared_ptr<UITemplate> LoadTemplate(const std::string& name, std::string* error) = 0;
  // "<atlas>:<sprite>" from an atlas, else the whole picture of that name.
  virtual std::shared_ptr<Sprite> LoadSprite(const std::string& name, std::string* error);

  // The source templates load from (a file source over the content folder until set).
  static AssetSource& current();
  static void SetCurrent(std::shared_ptr<AssetSource> source);
};

class FileAssetSource : public AssetSource {
 public:
  explicit FileAssetSource(std::string root);

  std::shared_ptr<Texture> LoadTexture(const std::string& name, std::string* error) override;
  std::shared_ptr<SpriteAtlas> LoadAtlas(const std::string& name, std::string* error) override;
  std::shared_ptr<Font> LoadFont(const std::string& name, std::string* error) override;
  std::shared_ptr<Material> LoadMaterial(const std::string& name, std::string* error) override;
  std::shared_ptr<UITemplate> LoadTemplate(const std::string& name, std::string* error) override;
  std::shared_ptr<Sprite> LoadSprite(const std::string& name, std::string* error) override;

  const std::string& root() const { return root_; }
  // The file of a name with one of the extensions, or empty (with *error) when there is none or
  // the name is unsafe.
  std::string Resolve(const std::string& name, std::initializer_list<const char*> extensions,
                      std::string* error) const;

 private:
  std::string root_;
  std::map<std::string, std::shared_ptr<Texture>> textures_;
  std::map<std::string, std::shared_ptr<SpriteAtlas>> atlases_;
  std::map<std::string, std::shared_ptr<Sprite>> sprites_;
  std::map<std::string, std::shared_ptr<Material>> materials_;
  std::map<std::string, std::shared_ptr<UITemplate>> templates_;
  // Templates being loaded, to refuse one that includes itself.
  std::map<std::string, bool> loading_;
};

}  // namespace engine
