#include "engine/ui/AssetSource.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include "engine/ui/TemplateJson.h"

#include "engine/Font.h"
#include "engine/Texture.h"
#include "engine/ui/Material.h"
#include "engine/ui/MaterialFile.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/TemplateLoader.h"
#include "engine/ui/UITemplate.h"
#include "platform/Paths.h"

namespace engine {
namespace {

std::shared_ptr<AssetSource>& Current() {
  static std::shared_ptr<AssetSource> source;
  return source;
}

// Fonts are loaded at this size; texts ask for their own sizes of the same file.
constexpr int kFontLoadSize = 32;

}  // namespace

std::shared_ptr<Sprite> AssetSource::LoadSprite(const std::string& name, std::string* error) {
  size_t colon = name.find(':');
  if (colon != std::string::npos) {
    std::shared_ptr<SpriteAtlas> atlas = LoadAtlas(name.substr(0, colon), error);
    if (!atlas) return nullptr;
    std::shared_ptr<Sprite> sprite = atlas->GetSprite(name.substr(colon + 1));
    if (!sprite && error) *error = "sprite \"" + name + "\": the atlas has no such sprite";
    return sprite;
  }
  std::shared_ptr<Texture> texture = LoadTexture(name, error);
  if (!texture) return nullptr;
  auto sprite = Sprite::FromTexture(texture);
  std::filesystem::path p(name);
  sprite->set_name(p.filename().string());
  return sprite;
}

AssetSource& AssetSource::current() {
  auto& source = Current();
  if (!source) source = std::make_shared<FileAssetSource>(platform::Paths::ContentDir().string());
  return *source;
}

void AssetSource::SetCurrent(std::shared_ptr<AssetSource> source) {
  Current() = std::move(source);
}

// --- files -----------------------------------------------------------------------------------

FileAssetSource::FileAssetSource(std::string root) : root_(std::move(root)) {}

std::string FileAssetSource::Resolve(const std::string& name,
                                     std::initializer_list<const char*> extensions,
                                     std::string* error) const {
  auto base = platform::Paths::JoinSafe(root_, name);
  if (!base) {
    if (error) *error = "\"" + name + "\" is not a valid asset name";
    return {};
  }
  std::error_code ec;
  for (const char* ext : extensions) {
    std::filesystem::path candidate = base->string() + ext;
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate.string();
  }
  if (error) {
    std::string tried;
    for (const char* ext : extensions)
      tried += (tried.empty() ? "" : ", ") + std::string(ext);
    *error = "\"" + name + "\" not found (" + tried + ") under " + root_;
  }
  return {};
}

std::shared_ptr<Texture> FileAssetSource::LoadTexture(const std::string& name, std::string* error) {
  if (auto it = textures_.find(name); it != textures_.end()) return it->second;
  std::string path = Resolve(name, {".png", ".jpg", ".jpeg"}, error);
  if (path.empty()) return nullptr;
  std::shared_ptr<Texture> texture = Texture::Load(path);
  if (!texture) {
    if (error) *error = "picture " + path + " is not a readable PNG or JPEG";
    return nullptr;
  }
  textures_[name] = texture;
  return texture;
}

std::shared_ptr<SpriteAtlas> FileAssetSource::LoadAtlas(const std::string& name,
                                                        std::string* error) {
  if (auto it = atlases_.find(name); it != atlases_.end()) return it->second;
  std::string path = Resolve(name, {".atlas.json"}, error);
  if (path.empty()) return nullptr;
  std::shared_ptr<SpriteAtlas> atlas = SpriteAtlas::Load(path, error);
  if (!atlas) return nullptr;
  atlas->set_name(std::filesystem::path(name).filename().string());
  atlases_[name] = atlas;
  return atlas;
}

std::shared_ptr<Sprite> FileAssetSource::LoadSprite(const std::string& name, std::string* error) {
  if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
  std::shared_ptr<Sprite> sprite = AssetSource::LoadSprite(name, error);
  if (sprite) sprites_[name] = sprite;
  return sprite;
}

std::shared_ptr<Font> FileAssetSource::LoadFont(const std::string& name, std::string* error) {
  std::string path = Resolve(name, {".ttf", ".otf"}, error);
  if (path.empty()) return nullptr;
  std::shared_ptr<Font> font = Font::Load(path, kFontLoadSize);
  if (!font && error) *error = "font " + path + " cannot be opened";
  return font;
}

std::shared_ptr<Material> FileAssetSource::LoadMaterial(const std::string& name,
                                                        std::string* error) {
  if (auto it = materials_.find(name); it != materials_.end()) return it->second;
  std::string path = Resolve(name, {".material.json"}, error);
  if (path.empty()) return nullptr;
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  TemplateJson doc = TemplateJson::parse(text.str(), nullptr, false);
  if (doc.is_discarded()) {
    if (error) *error = path + ": not valid JSON";
    return nullptr;
  }
  std::string problem;
  std::shared_ptr<Material> material = MaterialFile::FromJson(doc, &problem);
  if (!material) {
    if (error) *error = path + ": " + problem;
    return nullptr;
  }
  if (material->name().empty() || material->name() == "UI/Default") {
    material->set_name(std::filesystem::path(name).filename().string());
  }
  materials_[name] = material;
  return material;
}

std::shared_ptr<UITemplate> FileAssetSource::LoadTemplate(const std::string& name,
                                                          std::string* error) {
  if (auto it = templates_.find(name); it != templates_.end()) return it->second;
  if (loading_[name]) {
    if (error) *error = "\"" + name + "\" includes itself";
    return nullptr;
  }
  std::string path = Resolve(name, {".template.json"}, error);
  if (path.empty()) return nullptr;
  loading_[name] = true;
  std::shared_ptr<UITemplate> loaded = TemplateLoader::LoadFile(path, *this, error);
  loading_.erase(name);
  if (loaded) templates_[name] = loaded;
  return loaded;
}

}  // namespace engine
