#include "engine/ui/SpriteCatalog.h"

#include <algorithm>
#include <filesystem>

#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"

namespace engine {

bool SpriteCatalog::Add(std::shared_ptr<SpriteAtlas> atlas, std::string* error) {
  if (!atlas) return true;
  const std::string& name = atlas->name();
  if (auto it = atlases_.find(name); it != atlases_.end()) {
    if (it->second == atlas) return true;
    if (error) *error = "an atlas named \"" + name + "\" is already loaded";
    return false;
  }
  std::vector<std::shared_ptr<Sprite>> sprites = atlas->GetSprites();
  for (const auto& sprite : sprites) {
    if (auto it = bySprite_.find(sprite->name()); it != bySprite_.end()) {
      if (error) {
        *error = "sprite \"" + sprite->name() + "\" is in two atlases, \"" + it->second +
                 "\" and \"" + name + "\"; sprite names must be unique across atlases";
      }
      return false;
    }
  }
  for (const auto& sprite : sprites)
    bySprite_[sprite->name()] = name;
  atlases_[name] = std::move(atlas);
  return true;
}

bool SpriteCatalog::AddFolder(const std::string& folder, std::string* error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  std::vector<fs::path> files;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string file = it->path().filename().string();
    constexpr std::string_view kSuffix = ".atlas.json";
    if (file.size() > kSuffix.size() && file.ends_with(kSuffix)) files.push_back(it->path());
  }
  if (ec) {
    if (error) *error = folder + ": cannot list the atlas folder (" + ec.message() + ")";
    return false;
  }
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    std::shared_ptr<SpriteAtlas> atlas = SpriteAtlas::Load(file.string(), error);
    if (!atlas) return false;
    std::string name = file.filename().string();
    atlas->set_name(name.substr(0, name.size() - std::string_view(".atlas.json").size()));
    if (!Add(std::move(atlas), error)) {
      if (error) *error = file.string() + ": " + *error;
      return false;
    }
  }
  return true;
}

void SpriteCatalog::Remove(const std::string& atlasName) {
  if (atlases_.erase(atlasName) == 0) return;
  std::erase_if(bySprite_, [&](const auto& entry) { return entry.second == atlasName; });
}

void SpriteCatalog::Clear() {
  atlases_.clear();
  bySprite_.clear();
}

std::shared_ptr<Sprite> SpriteCatalog::Find(const std::string& spriteName) const {
  auto it = bySprite_.find(spriteName);
  if (it == bySprite_.end()) return nullptr;
  return atlases_.at(it->second)->GetSprite(spriteName);
}

std::string SpriteCatalog::AtlasOf(const std::string& spriteName) const {
  auto it = bySprite_.find(spriteName);
  return it == bySprite_.end() ? std::string() : it->second;
}

std::vector<std::string> SpriteCatalog::atlasNames() const {
  std::vector<std::string> names;
  for (const auto& [name, atlas] : atlases_)
    names.push_back(name);
  return names;
}

}  // namespace engine
