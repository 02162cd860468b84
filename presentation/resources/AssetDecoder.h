#pragma once
// AssetDecoder: turns the bytes of one asset file into the engine's asset, by the file's
// extension. Bundles and built-in resources both load through it, so an asset is the same object
// kind wherever it comes from.
//
// Extension search order: a name without extension ("HomePanel", "Config/AppConfig") is looked
// for with each of kExtensions in this order, the first file found wins: the compound template,
// atlas and material forms first (so "X.template.json" is never taken for a plain "X.json"),
// then pictures, sounds, fonts, and last the text forms. A name that already ends in one of them
// is taken as it is.
//
//   .template.json -> engine::UITemplate      .png .jpg .jpeg -> engine::Texture
//   .atlas.json    -> engine::SpriteAtlas     .ogg .wav       -> engine::AudioClip
//   .material.json -> engine::Material        .ttf .otf       -> engine::Font (from a file only)
//   .json .txt .bytes -> TextAsset
//
// Pictures come from outside (downloaded bundles): their size is read from the header before
// decoding, and one over 8192 pixels on a side or over 64 MiB decoded is refused with the
// reason (CustomWebRequestTexture::DecodeImage).
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/MathTypes.h"
#include "engine/ui/Vector4.h"
#include "presentation/resources/ResAsset.h"

namespace engine {
class AssetSource;
class Texture;
}  // namespace engine

namespace TesselFramework {

// How a picture becomes a sprite (a bundle's manifest gives these per sprite name).
struct SpriteSettings {
  engine::Vector4 border;             // left, bottom, right, top, pixels
  engine::Vector2 pivot{0.5f, 0.5f};  // 0..1 from the bottom left
  std::optional<uint32_t> tint;       // 0xRRGGBB multiplied into the colour channels
};

class AssetDecoder {
 public:
  static constexpr std::array<const char*, 13> kExtensions = {
      ".template.json", ".atlas.json", ".material.json", ".png",  ".jpg", ".jpeg", ".ogg",
      ".wav",           ".ttf",        ".otf",           ".json", ".txt", ".bytes"};

  // The extension of kExtensions the file name ends with, or empty.
  static std::string_view ExtensionOf(std::string_view fileName);

  // Reads the bytes of a sibling file (an atlas's picture), or nothing.
  using SiblingReader = std::function<std::optional<std::vector<uint8_t>>(const std::string&)>;

  // The asset of the file; empty with *error on failure. name names the asset (and the objects
  // made); filePath is where it lies on disk, when it does (fonts load from files only); assets
  // resolves what a template names.
  static ResAsset Decode(const std::string& name, std::string_view extension,
                         std::vector<uint8_t> bytes, const std::string& filePath,
                         engine::AssetSource& assets, const SiblingReader& sibling,
                         std::string* error);

  // A picture as a texture, with the size checks above.
  static std::shared_ptr<engine::Texture> DecodePicture(const std::vector<uint8_t>& bytes,
                                                        std::string* error);
  // The colour channels multiplied by tint (alpha unchanged); a new texture.
  static std::shared_ptr<engine::Texture> Tinted(const engine::Texture& texture, uint32_t tint);
};

}  // namespace TesselFramework
