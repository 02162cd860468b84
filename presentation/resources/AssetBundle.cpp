/*
 * Opens a zip archive as a bundle and turns its entries into shared assets on demand. LoadFromFile
 * reads the manifest once and keeps its sprite settings; LoadAsset applies them after decoding and
 * remembers the finished asset weakly. Manifest names, cache keys and requested names all pass
 * through the same lower-casing, and they match only because of that. Once Unload has closed the
 * archive, LoadAsset can still hand out a remembered asset that is alive, but nothing new can be
 * decoded.
 */
#include "presentation/resources/AssetBundle.h"

#include "base/Bytes.h"
#include "base/CaseMap.h"
#include "base/Hex.h"
#include "base/JsonNesting.h"
#include "engine/Texture.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TemplateJson.h"

namespace TesselFramework {
namespace {

// "#RRGGBB" as 0xRRGGBB, or nothing.
std::optional<uint32_t> ParseColour(const std::string& text) {
  // The length test makes the six reads below stay in range and turns away short forms such as
  // "#FFF".
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  uint32_t value = 0;
  for (size_t i = 1; i < 7; ++i) {
    const int digit = base::HexDigitValue(text[i]);
    if (digit < 0) return std::nullopt;
    // Each digit moves the earlier ones up four bits: "#3FA34D" goes 3, then 3 * 16 + 15 = 63, and
    // ends as 0x3FA34D. Six digits need 24 bits, so the value cannot overflow.
    value = value * 16 + static_cast<uint32_t>(digit);
  }
  return value;
}

// The array must have exactly count numbers. On false, out may already be partly overwritten, so
// callers use it only after true.
bool ReadFloats(const engine::TemplateJson& value, float* out, size_t count) {
  if (!value.is_array() || value.size() != count) return false;
  for (size_t i = 0; i < count; ++i) {
    if (!value[i].is_number()) return false;
    out[i] = value[i].get<float>();
  }
  return true;
}

}  // namespace

AssetBundle::AssetBundle(std::string name, base::ZipReader zip)
    : m_Name(std::move(name)), m_Zip(std::move(zip)) {}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path, std::string name,
                                                       std::string* error) {
  std::string problem;
  std::optional<base::ZipReader> zip = base::ZipReader::Open(path, &problem);
  if (!zip) {
    if (error) *error = path + ": " + problem;
    return nullptr;
  }
  // The constructor is private, which rules out std::make_shared here.
  std::shared_ptr<AssetBundle> bundle(new AssetBundle(std::move(name), std::move(*zip)));
  if (bundle->m_Zip->Find(kManifestEntry)) {
    // The manifest may take up to 4 MiB. If it cannot be read, doc stays a default value, fails
    // the object test below and the whole bundle is refused, just as for malformed text.
    std::optional<base::Bytes> bytes = bundle->m_Zip->Read(kManifestEntry, &problem, 4u << 20);
    engine::TemplateJson doc = bytes
                                   ? base::ParseJsonText<engine::TemplateJson>(base::ToText(*bytes))
                                   : engine::TemplateJson();
    if (!doc.is_object()) {
      if (error) *error = path + ": " + kManifestEntry + " is not a JSON object";
      return nullptr;
    }
    // Each setting stands alone: a border with three numbers, say, is passed over and keeps its
    // default, while pivot and tint still count and the bundle still opens.
    if (doc.contains("sprites") && doc["sprites"].is_object()) {
      for (const auto& [spriteName, entry] : doc["sprites"].items()) {
        SpriteSettings settings;
        float values[4];
        if (entry.contains("border") && ReadFloats(entry["border"], values, 4)) {
          settings.border = engine::Vector4(values[0], values[1], values[2], values[3]);
        }
        if (entry.contains("pivot") && ReadFloats(entry["pivot"], values, 2)) {
          settings.pivot = engine::Vector2{values[0], values[1]};
        }
        if (entry.contains("tint") && entry["tint"].is_string()) {
          settings.tint = ParseColour(entry["tint"].get<std::string>());
        }
        // Names that differ only in case share one key, and the later one replaces the earlier.
        bundle->m_Sprites[base::ToLowerInvariant(spriteName)] = settings;
      }
    }
  }
  return bundle;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
  std::vector<std::string> names;
  if (!m_Zip) return names;
  for (const base::ZipEntry& entry : m_Zip->entries()) {
    std::string_view extension = AssetDecoder::ExtensionOf(entry.name);
    if (entry.isDirectory || extension.empty() || entry.name == kManifestEntry) continue;
    // "btn_green.png" without ".png" gives "btn_green". The entry's own case is kept, and two
    // entries that differ only in extension give the same name twice.
    names.push_back(entry.name.substr(0, entry.name.size() - extension.size()));
  }
  return names;
}

// Looks for an entry without reading it, so LoadAsset can still fail on a name found here.
bool AssetBundle::Contains(const std::string& assetName) const {
  if (!m_Zip) return false;
  const std::string key = base::ToLowerInvariant(assetName);
  for (const char* extension : AssetDecoder::kExtensions) {
    if (m_Zip->Find(key + extension)) return true;
  }
  return false;
}

ResAsset AssetBundle::LoadAsset(const std::string& assetName, engine::AssetSource& assets,
                                std::string* error) {
  const std::string key = base::ToLowerInvariant(assetName);
  // This comes before the archive test so that a living asset is still served after Unload(false).
  // An expired handle falls through and is replaced by the fresh load.
  if (auto it = m_Loaded.find(key); it != m_Loaded.end()) {
    if (ResAsset alive = it->second.lock()) return alive;
  }
  if (!m_Zip) {
    if (error) *error = "bundle " + m_Name + " is unloaded";
    return {};
  }
  // The first extension with an entry decides. If that entry cannot be read or decoded, the load
  // fails and later extensions are not tried.
  for (const char* extension : AssetDecoder::kExtensions) {
    if (!m_Zip->Find(key + extension)) continue;
    std::string problem;
    std::optional<base::Bytes> bytes = m_Zip->Read(key + extension, &problem, kMaxEntryBytes);
    if (!bytes) {
      if (error) *error = m_Name + "/" + key + extension + ": " + problem;
      return {};
    }
    // Lets the decoder fetch companion files from the same archive; a failed read gives nullopt
    // and its reason is dropped.
    auto sibling = [this](const std::string& file) -> std::optional<std::vector<uint8_t>> {
      std::string ignored;
      return m_Zip->Read(base::ToLowerInvariant(file), &ignored, kMaxEntryBytes);
    };
    ResAsset asset =
        AssetDecoder::Decode(assetName, extension, std::move(*bytes), "", assets, sibling, error);
    // A picture the manifest names is a sprite with its border, pivot and tint.
    if (auto sprite = m_Sprites.find(key); sprite != m_Sprites.end() && asset) {
      std::shared_ptr<engine::Texture> texture = asset.As<engine::Texture>();
      if (texture) {
        const SpriteSettings& settings = sprite->second;
        // Tinting comes before the sprite is made, so the sprite and its rectangle are built from
        // the tinted texture.
        if (settings.tint) texture = AssetDecoder::Tinted(*texture, *settings.tint);
        auto made = engine::Sprite::Create(texture,
                                           engine::Rect(0, 0, static_cast<float>(texture->width()),
                                                        static_cast<float>(texture->height())),
                                           settings.pivot, 100, 0, engine::SpriteMeshType::FullRect,
                                           settings.border);
        made->set_name(assetName);
        asset = made;
      }
    }
    // Remembered only after the sprite step, so a repeated load gives the sprite and not the bare
    // texture. A failed decode is not stored and will be tried again.
    if (asset) m_Loaded[key] = ResAsset::Weak(asset);
    return asset;
  }
  if (error) *error = "bundle " + m_Name + " has no asset \"" + assetName + "\"";
  return {};
}

// With false the weak handles stay and LoadAsset can still find living assets; the archive closes
// either way.
void AssetBundle::Unload(bool unloadAllLoadedObjects) {
  if (unloadAllLoadedObjects) m_Loaded.clear();
  m_Zip.reset();
}

}  // namespace TesselFramework
