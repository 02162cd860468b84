/*
 * Turns skeleton text and its pictures into a shared asset that holds the skeleton data and its
 * mix settings. Load looks in a cache by path, reads the file, works out the picture folder and
 * hands FromText a loader for the images. FromText parses the text, and Make packs the regions
 * into one texture and fills in the mix durations. A failure yields null, with the message going
 * to the caller's string or, without one, to the log.
 */
#include "engine/skeleton/SkeletonDataAsset.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "base/DebugLog.h"
#include "base/JsonNesting.h"
#include "engine/Texture.h"
#include "engine/skeleton/RegionAtlas.h"
#include "platform/Paths.h"

namespace engine {
namespace {

// Weak pointers, so the cache does not keep an asset alive. An expired entry stays until Load
// replaces it.
std::map<std::string, std::weak_ptr<SkeletonDataAsset>>& Cache() {
  static std::map<std::string, std::weak_ptr<SkeletonDataAsset>> cache;
  return cache;
}

// Every attachment's region, packed into one texture.
void PackRegions(SkeletonData& data) {
  // The two lists run in parallel: entry i of regions belongs to attachment i, and the packed
  // result is written back by that index.
  std::vector<RegionAttachment*> attachments;
  std::vector<TextureRegion> regions;
  for (const auto& skin : data.skins) {
    for (const auto& [key, a] : skin->attachments()) {
      attachments.push_back(a.get());
      regions.push_back(a->region);
    }
  }
  std::vector<TextureRegion> packed = RegionAtlas::Pack(regions);
  if (packed.size() != regions.size()) return;  // too big: the textures stay separate
  for (size_t i = 0; i < attachments.size(); ++i)
    attachments[i]->region = packed[i];
}

}  // namespace

std::shared_ptr<SkeletonDataAsset> SkeletonDataAsset::Make(std::shared_ptr<SkeletonData> data,
                                                           std::string path) {
  std::shared_ptr<SkeletonDataAsset> asset(new SkeletonDataAsset());
  // Changes the attachments in place, so it comes before the data is handed out through the asset.
  PackRegions(*data);
  asset->path_ = std::move(path);
  // data is still needed for the mixes below, so it is passed on here and moved into the asset
  // only at the end.
  auto state = std::make_shared<AnimationStateData>(data);
  state->defaultMix = data->defaultMix;
  for (const auto& m : data->mixes)
    state->SetMix(m.from, m.to, m.duration);
  asset->data_ = std::move(data);
  asset->stateData_ = std::move(state);
  return asset;
}

namespace {

void Report(const std::string& message, std::string* error) {
  if (error) {
    *error = message;
  } else {
    base::DebugLogError(message);
  }
}

}  // namespace

std::shared_ptr<SkeletonDataAsset> SkeletonDataAsset::FromText(
    const std::string& text, const std::string& source, const SkeletonJson::ImageLoader& images,
    std::string* error) {
  std::string why;
  std::shared_ptr<SkeletonData> data = SkeletonJson::Read(text, source, images, &why);
  if (!data) {
    Report("Skeleton data " + why, error);
    return nullptr;
  }
  return Make(std::move(data), source);
}

std::shared_ptr<SkeletonDataAsset> SkeletonDataAsset::Load(const std::string& path,
                                                           std::string* error) {
  // The key is the path exactly as given, so two spellings of one file are loaded separately.
  auto cached = Cache().find(path);
  if (cached != Cache().end()) {
    if (auto asset = cached->second.lock()) return asset;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Report("Skeleton data " + path + ": cannot be opened", error);
    return nullptr;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::string content = text.str();

  std::filesystem::path folder = std::filesystem::path(path).parent_path();
  // The "images" member moves the folder of the pictures, within the file's own folder (such
  // files may come from downloaded bundles).
  // SkeletonJson reports bad text.
  auto root = base::ParseJsonText<nlohmann::json>(content);
  if (root.is_object() && root.contains("images") && root["images"].is_string()) {
    const std::string& images = root["images"].get_ref<const std::string&>();
    if (!platform::Paths::IsSafeRelativeName(images)) {
      Report("Skeleton data " + path + ": images: \"" + images +
                 "\" is not a folder inside the skeleton's own",
             error);
      return nullptr;
    }
    // For "a/box.json" with images "pics" the folder becomes "a/pics". The loader below captures
    // folder by reference and reads it when called.
    folder /= images;
  }
  // Lets several attachments that name the same picture share one texture during this load.
  std::map<std::string, std::shared_ptr<Texture>> loaded;
  // Captures locals by reference, so the loader must not be kept beyond this call.
  SkeletonJson::ImageLoader images = [&](const std::string& name) -> std::optional<TextureRegion> {
    // Names stay inside the folder: no absolute paths, no "..".
    std::filesystem::path rel(name + ".png");
    // Two dots in a row are refused anywhere in the name, even within a longer word such as
    // "a..b".
    if (rel.is_absolute() || name.find("..") != std::string::npos) return std::nullopt;
    auto it = loaded.find(name);
    std::shared_ptr<Texture> texture;
    if (it != loaded.end()) {
      texture = it->second;
    } else {
      std::filesystem::path file = folder / rel;
      if (!std::filesystem::exists(file)) return std::nullopt;
      texture = Texture::Load(file.string());
      // A null from a failed load is stored too, so the same picture is not tried again during
      // this load.
      loaded[name] = texture;
    }
    if (!texture) return std::nullopt;
    // uv keeps its default, the whole texture, until PackRegions replaces the region.
    TextureRegion r;
    r.texture = texture;
    r.width = static_cast<float>(texture->width());
    r.height = static_cast<float>(texture->height());
    r.name = name;
    return r;
  };
  auto asset = FromText(content, path, images, error);
  // Only a success is cached, so a failed path is read afresh next time.
  if (asset) Cache()[path] = asset;
  return asset;
}

}  // namespace engine
