/*
 * Turns asset names into loaded objects. The base class splits sprite names, asks the catalog for
 * bare ones and keeps a weak cache for the kinds of higher layers. FileAssetSource maps a name to
 * a file under its root by trying extensions. Its cached loaders share one path: look in the weak
 * cache, resolve the file, read it, and store the result only on success, so a failed load is
 * tried again next time. One process-wide source is created on first use unless another was set.
 */
#include "engine/ui/AssetSource.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/DebugLog.h"
#include "base/JsonNesting.h"
#include "engine/Font.h"
#include "engine/Texture.h"
#include "engine/ui/Material.h"
#include "engine/ui/MaterialFile.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/TemplateJson.h"
#include "engine/ui/TemplateLoader.h"
#include "engine/ui/UITemplate.h"
#include "platform/Paths.h"

namespace engine {
namespace {

// A function-local static is built on first call, so code that runs during static initialisation
// can use it too.
std::shared_ptr<AssetSource>& Current() {
  static std::shared_ptr<AssetSource> source;
  return source;
}

// Fonts are loaded at this size; texts ask for their own sizes of the same file.
constexpr int kFontLoadSize = 32;

// The cached asset of a name while someone still holds it.
template <class T>
std::shared_ptr<T> Cached(std::map<std::string, std::weak_ptr<T>>& cache, const std::string& name) {
  auto it = cache.find(name);
  if (it == cache.end()) return nullptr;
  std::shared_ptr<T> held = it->second.lock();
  // The last holder has let go; dropping the dead entry makes the caller load the asset again.
  if (!held) cache.erase(it);
  return held;
}

// Expired entries stay in the map until their name is asked for again, so the map's size would
// count too many.
template <class T>
int HeldCount(const std::map<std::string, std::weak_ptr<T>>& cache) {
  return static_cast<int>(
      std::count_if(cache.begin(), cache.end(), [](const auto& e) { return !e.second.expired(); }));
}

// The packed atlases of the build (WORDGAME_ATLAS_DIR in the environment overrides it).
std::string AtlasFolder() {
  const char* env = std::getenv("WORDGAME_ATLAS_DIR");
  // A variable that is set but empty counts as unset.
  return env && env[0] != '\0' ? env : WORDGAME_ATLAS_DIR;
}

}  // namespace

std::shared_ptr<Sprite> AssetSource::LoadSprite(const std::string& name, std::string* error) {
  // The first colon divides atlas from sprite: "Atlas/common:btn_green" loads "Atlas/common" and
  // asks it for "btn_green".
  size_t colon = name.find(':');
  if (colon != std::string::npos) {
    std::shared_ptr<SpriteAtlas> atlas = LoadAtlas(name.substr(0, colon), error);
    if (!atlas) return nullptr;
    std::shared_ptr<Sprite> sprite = atlas->GetSprite(name.substr(colon + 1));
    if (!sprite && error) *error = "sprite \"" + name + "\": the atlas has no such sprite";
    return sprite;
  }
  // An empty AtlasOf means no loaded atlas has the name; it then falls through and is tried as a
  // picture at the root.
  if (name.find('/') == std::string::npos && !catalog_.AtlasOf(name).empty()) {
    return catalog_.Find(name, error);
  }
  std::shared_ptr<Texture> texture = LoadTexture(name, error);
  if (!texture) {
    // LoadTexture has already filled *error; for a bare name the message is widened, because the
    // atlases were searched as well.
    if (error && name.find('/') == std::string::npos) {
      *error = "sprite \"" + name + "\" is in none of the loaded atlases (" +
               std::to_string(catalog_.atlasNames().size()) + "), and " + *error;
    }
    return nullptr;
  }
  auto sprite = Sprite::FromTexture(texture);
  std::filesystem::path p(name);
  // The sprite takes the last part of the path as its name: "Sprites/coin" becomes "coin".
  sprite->set_name(p.filename().string());
  return sprite;
}

std::shared_ptr<void> AssetSource::LoadOther(
    std::type_index kind, const std::string& name, std::string* error,
    const std::function<std::shared_ptr<void>(std::string* error)>& load) {
  // The kind is part of the key, so two kinds can use the same name without getting each other's
  // object. That also makes the cast back to T in Load<T> valid.
  auto key = std::make_pair(kind, name);
  if (auto it = others_.find(key); it != others_.end()) {
    if (std::shared_ptr<void> held = it->second.lock()) return held;
  }
  std::shared_ptr<void> loaded = load(error);
  // Assigning through [] also replaces an expired entry left from an earlier load. A null result
  // is not stored.
  if (loaded) others_[key] = loaded;
  return loaded;
}

int AssetSource::loadedOtherCount() const {
  return static_cast<int>(std::count_if(others_.begin(), others_.end(),
                                        [](const auto& e) { return !e.second.expired(); }));
}

std::string AssetSource::LocateFile(const std::string& name, const std::vector<std::string>&,
                                    std::string* error) {
  if (error) *error = "\"" + name + "\": this asset source gives no files of that kind";
  return {};
}

bool AssetSource::AddPackedAtlases(std::string* error) {
  std::string folder = AtlasFolder();
  std::error_code ec;
  // A missing folder is not an error: the build may have no packed atlases, and sprites then come
  // from other names.
  if (!std::filesystem::is_directory(folder, ec)) return true;
  return catalog_.AddFolder(folder, error);
}

// The reference stays good only while the source is current: SetCurrent may destroy the old one,
// so don't keep it across that call.
AssetSource& AssetSource::current() {
  auto& source = Current();
  if (!source) {
    source = std::make_shared<FileAssetSource>(platform::Paths::ContentDir().string());
    std::string error;
    // An atlas failure is only logged; the source stays in place and still serves files.
    if (!source->AddPackedAtlases(&error)) base::DebugLogError("Atlases: " + error);
  }
  return *source;
}

// Passing null makes the next current() build the default file source again.
void AssetSource::SetCurrent(std::shared_ptr<AssetSource> source) {
  Current() = std::move(source);
}

// --- files -----------------------------------------------------------------------------------

FileAssetSource::FileAssetSource(std::string root) : root_(std::move(root)) {}

std::string FileAssetSource::Resolve(const std::string& name,
                                     const std::vector<std::string>& extensions,
                                     std::string* error) const {
  auto base = platform::Paths::JoinSafe(root_, name);
  if (!base) {
    if (error) *error = "\"" + name + "\" is not a valid asset name";
    return {};
  }
  // The overload with an error code reports failure as false instead of throwing, which keeps the
  // promise that loads don't throw.
  std::error_code ec;
  for (const std::string& ext : extensions) {
    // The extension is appended, not substituted, so dots inside a name survive and compound
    // endings such as ".atlas.json" work.
    std::filesystem::path candidate = base->string() + ext;
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate.string();
  }
  if (error) {
    std::string tried;
    for (const std::string& ext : extensions)
      tried += (tried.empty() ? "" : ", ") + ext;
    *error = "\"" + name + "\" not found (" + tried + ") under " + root_;
  }
  return {};
}

std::shared_ptr<Texture> FileAssetSource::LoadTexture(const std::string& name, std::string* error) {
  if (auto held = Cached(textures_, name)) return held;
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
  if (auto held = Cached(atlases_, name)) return held;
  std::string path = Resolve(name, {".atlas.json"}, error);
  if (path.empty()) return nullptr;
  std::shared_ptr<SpriteAtlas> atlas = SpriteAtlas::Load(path, error);
  if (!atlas) return nullptr;
  atlas->set_name(std::filesystem::path(name).filename().string());
  atlases_[name] = atlas;
  return atlas;
}

std::shared_ptr<Sprite> FileAssetSource::LoadSprite(const std::string& name, std::string* error) {
  // Bare names follow the catalog as atlases come and go; its atlases hold their sprites.
  if (name.find_first_of(":/") == std::string::npos) return AssetSource::LoadSprite(name, error);
  // Keyed by the full name, so the same sprite reached through two atlases gives two entries.
  if (auto held = Cached(sprites_, name)) return held;
  std::shared_ptr<Sprite> sprite = AssetSource::LoadSprite(name, error);
  if (sprite) sprites_[name] = sprite;
  return sprite;
}

// Fonts have no cache here: each call runs Font::Load again, and loadedCount leaves them out.
std::shared_ptr<Font> FileAssetSource::LoadFont(const std::string& name, std::string* error) {
  std::string path = Resolve(name, {".ttf", ".otf"}, error);
  if (path.empty()) return nullptr;
  std::shared_ptr<Font> font = Font::Load(path, kFontLoadSize);
  if (!font && error) *error = "font " + path + " cannot be opened";
  return font;
}

std::shared_ptr<Material> FileAssetSource::LoadMaterial(const std::string& name,
                                                        std::string* error) {
  if (auto held = Cached(materials_, name)) return held;
  std::string path = Resolve(name, {".material.json"}, error);
  if (path.empty()) return nullptr;
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::string why;
  // Bad JSON and JSON that describes no valid material fail separately, so the message tells which
  // it was.
  TemplateJson doc = base::ParseJsonText<TemplateJson>(text.view(), &why);
  if (doc.is_discarded()) {
    if (error) *error = path + ": not valid JSON (" + why + ")";
    return nullptr;
  }
  std::string problem;
  std::shared_ptr<Material> material = MaterialFile::FromJson(doc, &problem);
  if (!material) {
    if (error) *error = path + ": " + problem;
    return nullptr;
  }
  // A material without a name of its own, or with the default one, is named after its file so that
  // it can be told apart.
  if (material->name().empty() || material->name() == "UI/Default") {
    material->set_name(std::filesystem::path(name).filename().string());
  }
  materials_[name] = material;
  return material;
}

std::shared_ptr<UITemplate> FileAssetSource::LoadTemplate(const std::string& name,
                                                          std::string* error) {
  if (auto held = Cached(templates_, name)) return held;
  // If A includes B and B includes A, the inner request for A finds the mark set by the outer one
  // and fails instead of recursing without end.
  if (loading_[name]) {
    if (error) *error = "\"" + name + "\" includes itself";
    return nullptr;
  }
  std::string path = Resolve(name, {".template.json"}, error);
  if (path.empty()) return nullptr;
  // Set only once the file is found, so the early return above leaves no mark behind.
  loading_[name] = true;
  std::shared_ptr<UITemplate> loaded = TemplateLoader::LoadFile(path, *this, error);
  // Cleared on success and failure alike; a mark left behind would make later loads of this name
  // report a false cycle.
  loading_.erase(name);
  if (loaded) templates_[name] = loaded;
  return loaded;
}

// A sprite and the atlas it came from count separately when both are held.
int FileAssetSource::loadedCount() const {
  return HeldCount(textures_) + HeldCount(atlases_) + HeldCount(sprites_) + HeldCount(materials_) +
         HeldCount(templates_) + loadedOtherCount();
}

}  // namespace engine
