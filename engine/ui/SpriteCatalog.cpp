/*
 * Maps bare sprite names to atlases and loads folder atlases on demand. Add and AddFolder both
 * register through AddNames, which keeps two maps in step: every atlas name in bySprite_ is a key
 * of atlases_, and Find relies on that. Find follows sprite name to atlas name to entry, then uses
 * the held atlas, the one still in use, or a fresh load from the entry's file.
 */
#include "engine/ui/SpriteCatalog.h"

#include <algorithm>
#include <filesystem>

#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"

namespace engine {
namespace {

constexpr std::string_view kAtlasSuffix = ".atlas.json";

}  // namespace

bool SpriteCatalog::AddNames(const std::string& atlasName, Entry entry,
                             const std::vector<std::string>& names, std::string* error) {
  if (atlases_.count(atlasName)) {
    if (error) *error = "an atlas named \"" + atlasName + "\" is already loaded";
    return false;
  }
  // All names are checked before the first one is stored, so a refusal leaves both maps as they
  // were.
  for (const std::string& name : names) {
    if (auto it = bySprite_.find(name); it != bySprite_.end()) {
      if (error) {
        *error = "sprite \"" + name + "\" is in two atlases, \"" + it->second + "\" and \"" +
                 atlasName + "\"; sprite names must be unique across atlases";
      }
      return false;
    }
  }
  for (const std::string& name : names)
    bySprite_[name] = atlasName;
  atlases_[atlasName] = std::move(entry);
  return true;
}

bool SpriteCatalog::Add(std::shared_ptr<SpriteAtlas> atlas, std::string* error) {
  if (!atlas) return true;
  if (auto it = atlases_.find(atlas->name()); it != atlases_.end() && it->second.held == atlas) {
    return true;
  }
  std::vector<std::string> names;
  for (const auto& sprite : atlas->GetSprites())
    names.push_back(sprite->name());
  // Copied first because the atlas pointer is moved away in the next call.
  std::string name = atlas->name();
  return AddNames(name, Entry{{}, std::move(atlas), {}}, names, error);
}

bool SpriteCatalog::AddFolder(const std::string& folder, std::string* error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  std::vector<fs::path> files;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string file = it->path().filename().string();
    // The strict size test skips a file called just ".atlas.json", which would give an empty atlas
    // name.
    if (file.size() > kAtlasSuffix.size() && file.ends_with(kAtlasSuffix)) {
      files.push_back(it->path());
    }
  }
  if (ec) {
    if (error) *error = folder + ": cannot list the atlas folder (" + ec.message() + ")";
    return false;
  }
  // Directory order is unspecified; sorting makes the same file fail first on every run.
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    std::string problem;
    std::vector<std::string> names = SpriteAtlas::ReadNames(file.string(), &problem);
    std::string name = file.filename().string();
    name.resize(name.size() - kAtlasSuffix.size());
    if (!problem.empty() || !AddNames(name, Entry{file.string(), {}, {}}, names, &problem)) {
      // ReadNames puts the file path in front of its messages and AddNames does not, so the path
      // is added only where it is absent.
      if (error)
        *error = problem.starts_with(file.string()) ? problem : file.string() + ": " + problem;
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

std::shared_ptr<Sprite> SpriteCatalog::Find(const std::string& spriteName,
                                            std::string* error) const {
  auto it = bySprite_.find(spriteName);
  if (it == bySprite_.end()) return nullptr;
  const Entry& entry = atlases_.at(it->second);
  // An entry has either held or file set. The weak pointer finds a folder atlas that some sprite
  // still keeps alive, which avoids a second copy of its pictures.
  std::shared_ptr<SpriteAtlas> atlas = entry.held ? entry.held : entry.loaded.lock();
  if (!atlas) {
    atlas = SpriteAtlas::Load(entry.file, error);
    if (!atlas) return nullptr;
    // The file form has no atlas name, so the loaded atlas gets the one it was registered under.
    atlas->set_name(it->second);
    entry.loaded = atlas;
  }
  std::shared_ptr<Sprite> sprite = atlas->GetSprite(spriteName);
  if (!sprite) {
    // The file changed since its names were read.
    if (error) *error = entry.file + ": no longer holds sprite \"" + spriteName + "\"";
    return nullptr;
  }
  // Shares the atlas's ownership: while the sprite is held, so are its atlas and pictures.
  return std::shared_ptr<Sprite>(atlas, sprite.get());
}

std::string SpriteCatalog::AtlasOf(const std::string& spriteName) const {
  auto it = bySprite_.find(spriteName);
  return it == bySprite_.end() ? std::string() : it->second;
}

std::vector<std::string> SpriteCatalog::atlasNames() const {
  std::vector<std::string> names;
  for (const auto& [name, entry] : atlases_)
    names.push_back(name);
  return names;
}

bool SpriteCatalog::IsLoaded(const std::string& atlasName) const {
  auto it = atlases_.find(atlasName);
  return it != atlases_.end() && (it->second.held || !it->second.loaded.expired());
}

}  // namespace engine
