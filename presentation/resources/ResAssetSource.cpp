/*
 * Serves the engine's asset requests from the resource system. The typed Load methods go through
 * Acquire, which maps the name to a resource, loads it with a loader of its own and ties that
 * loader's return to the life of the result. LoadSprite adds the atlases before and after that
 * step, and LocateFile bypasses loaders to give a path on disk. The asset table is asked first in
 * both ways, so a listed name hides a built-in resource of the same name.
 */
#include "presentation/resources/ResAssetSource.h"

#include <filesystem>

#include "base/CaseMap.h"
#include "base/DebugLog.h"
#include "engine/Font.h"
#include "engine/Texture.h"
#include "engine/ui/Material.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UITemplate.h"
#include "framework/storage/IOHelper.h"
#include "framework/storage/PathHelper.h"
#include "platform/Paths.h"
#include "presentation/resources/AssetBundle.h"
#include "presentation/resources/AssetDataTable.h"
#include "presentation/resources/BuiltinResources.h"
#include "presentation/resources/InternalRes.h"
#include "presentation/resources/ResLoader.h"

namespace TesselFramework {
namespace {

// One counter for every type that Acquire is instantiated with; a static inside the template would
// count each type apart.
int& HeldCount() {
  static int count = 0;
  return count;
}

}  // namespace

ResAssetSource& ResAssetSource::Shared() {
  return *SharedPtr();
}

std::shared_ptr<ResAssetSource> ResAssetSource::SharedPtr() {
  static auto* source = [] {
    // The pointer is never deleted, so the source stays valid for anything that still uses it
    // while the program exits. Atlases that fail to load are only logged, and the source is used
    // without them.
    auto* made = new std::shared_ptr<ResAssetSource>(new ResAssetSource());  // whole run
    std::string error;
    if (!(*made)->AddPackedAtlases(&error)) base::DebugLogError("Atlases: " + error);
    return made;
  }();
  return *source;
}

int ResAssetSource::heldCount() {
  return HeldCount();
}

// The table is asked by the short name, but the built-in fallback keeps the whole path: an
// unlisted "UI/Widgets/Button" becomes "Resources/UI/Widgets/Button".
std::string ResAssetSource::ResourceName(const std::string& name) {
  const std::string assetName = AssetTableUtils::AssetPath2Name(name);
  if (!assetName.empty() && AssetDataTable::S().GetAssetData(assetName) != nullptr) {
    return assetName;
  }
  return InternalRes::kPrefix + name;
}

// Each call takes its own loader, and exactly one of two paths gives it back: the failure branch
// at once, or the lease when the result is released. A new early return must do the same or the
// resource stays held.
template <class T>
std::shared_ptr<T> ResAssetSource::Acquire(const std::string& name, const char* kind,
                                           std::string* error) {
  const std::string resource = ResourceName(name);
  std::shared_ptr<ResLoader> loader = ResLoader::Allocate(name);
  ResAsset asset = loader->LoadSync(resource);
  std::shared_ptr<T> value = asset.As<T>();
  // Pictures serve where sprites are asked for and the other way round.
  if constexpr (std::is_same_v<T, engine::Sprite>) {
    // As matches the exact type, so a picture left value null above. The new sprite is named after
    // the last part of the path: "Icons/star" gives "star".
    if (auto texture = asset.As<engine::Texture>()) {
      value = engine::Sprite::FromTexture(texture);
      value->set_name(std::filesystem::path(name).filename().string());
    }
  }
  if constexpr (std::is_same_v<T, engine::Texture>) {
    if (auto sprite = asset.As<engine::Sprite>()) value = sprite->texture();
  }
  if (!value) {
    // Tells a wrong kind from a failed load: a font asked for as a sprite reads "is a Font, not a
    // sprite", while an empty asset names the resource that was tried.
    if (error) {
      *error = asset ? "\"" + name + "\" is a " + asset.kindName() + ", not " + kind
                     : "\"" + name + "\" did not load (as " + resource + ")";
    }
    loader->Recycle2Cache();
    return nullptr;
  }
  ++HeldCount();
  // The lambda holds the loader by value, which keeps it, and so the resource, alive until the
  // lease ends. The count drops there too, matching the increment above.
  return Hold(std::move(value), engine::AssetLease([loader] {
                --HeldCount();
                loader->Recycle2Cache();
              }));
}

std::shared_ptr<engine::Texture> ResAssetSource::LoadTexture(const std::string& name,
                                                             std::string* error) {
  return Acquire<engine::Texture>(name, "a picture", error);
}

std::shared_ptr<engine::SpriteAtlas> ResAssetSource::LoadAtlas(const std::string& name,
                                                               std::string* error) {
  return Acquire<engine::SpriteAtlas>(name, "an atlas", error);
}

std::shared_ptr<engine::Font> ResAssetSource::LoadFont(const std::string& name,
                                                       std::string* error) {
  return Acquire<engine::Font>(name, "a font", error);
}

std::shared_ptr<engine::Material> ResAssetSource::LoadMaterial(const std::string& name,
                                                               std::string* error) {
  return Acquire<engine::Material>(name, "a material", error);
}

std::shared_ptr<engine::UITemplate> ResAssetSource::LoadTemplate(const std::string& name,
                                                                 std::string* error) {
  return Acquire<engine::UITemplate>(name, "a template", error);
}

std::shared_ptr<engine::Sprite> ResAssetSource::LoadSprite(const std::string& name,
                                                           std::string* error) {
  if (name.find(':') != std::string::npos) return AssetSource::LoadSprite(name, error);
  // A packed sprite that the table does not list: trying it as a built-in resource first would
  // only fail, and log the failure, every time.
  if (name.find('/') == std::string::npos && !sprites().AtlasOf(name).empty() &&
      ResourceName(name) == InternalRes::kPrefix + name)
    return AssetSource::LoadSprite(name, error);
  // Kept apart from the caller's error, so that a sprite found in an atlas afterwards does not
  // come with the message of the failed first try.
  std::string problem;
  std::shared_ptr<engine::Sprite> sprite = Acquire<engine::Sprite>(name, "a sprite", &problem);
  if (sprite) return sprite;
  // A bare name of a sprite in an atlas the game loaded (straight from the catalogue: the
  // base's fallback to a picture would try the name once more).
  if (name.find('/') == std::string::npos && !sprites().AtlasOf(name).empty()) {
    // Reached, for instance, when the table lists the name but its entry gave no sprite.
    return sprites().Find(name, error);
  }
  if (error) *error = problem;
  return nullptr;
}

// Once the table lists the name, only its bundle is searched; the content folder is not tried even
// if the bundle lacks the file. The order of the extensions is their priority, and an empty result
// means failure.
std::string ResAssetSource::LocateFile(const std::string& name,
                                       const std::vector<std::string>& extensions,
                                       std::string* error) {
  const AssetDataTable& table = AssetDataTable::S();
  const std::string assetName = AssetTableUtils::AssetPath2Name(name);
  if (const AssetData* entry = assetName.empty() ? nullptr : table.GetAssetData(assetName)) {
    const std::string bundleName =
        table.GetAssetBundleName(entry->assetName(), entry->assetBundleIndex());
    const std::string bundlePath = PathHelper::AssetsBundleName2Path(bundleName);
    std::optional<base::ZipReader> zip =
        bundlePath.empty() ? std::nullopt : base::ZipReader::Open(bundlePath, error);
    for (const std::string& extension : extensions) {
      const std::string entryName = entry->assetName() + extension;
      if (!zip || !zip->Find(entryName)) continue;
      // JoinSafe may give no path; the read is then skipped and the call fails instead of writing
      // elsewhere.
      const auto target = platform::Paths::JoinSafe(platform::Paths::CacheDir(),
                                                    "bundles/" + bundleName + "/" + entryName);
      std::optional<base::Bytes> bytes =
          target ? zip->Read(entryName, error, AssetBundle::kMaxEntryBytes) : std::nullopt;
      // The entry was found, so a failed read or write ends the search; a later extension would be
      // a different file.
      if (!bytes) break;
      std::error_code ec;
      // The error code form does not throw; a folder that could not be made shows up as a failed
      // write below.
      std::filesystem::create_directories(target->parent_path(), ec);
      if (!IOHelper::WriteFile(target->string(), *bytes)) break;
      return target->string();
    }
    // Fills in only an empty message, so a more exact one from opening or reading the bundle
    // survives.
    if (error && error->empty()) *error = "\"" + name + "\" has no file in bundle " + bundleName;
    return {};
  }
  std::optional<std::filesystem::path> base =
      platform::Paths::JoinSafe(platform::Paths::ContentDir(), name);
  std::error_code ec;
  for (const std::string& extension : extensions) {
    // The extension is appended, not replaced, so a dot in the name survives: "a.b" with ".png"
    // looks for "a.b.png".
    if (base && std::filesystem::is_regular_file(base->string() + extension, ec)) {
      return base->string() + extension;
    }
  }
  if (error) *error = "\"" + name + "\" is not among the built-in resources";
  return {};
}

}  // namespace TesselFramework
