/*
 * Picks a branch by extension, builds the matching asset and returns it, or returns an empty asset
 * with a reason. Decode compares whole extension strings, so callers should pass what ExtensionOf
 * returns. Plain pictures and atlas pictures both go through DecodePicture. An atlas also needs a
 * second file, which it gets through the sibling reader. Tinted stands apart and makes a
 * recoloured copy of a finished texture.
 */
#include "presentation/resources/AssetDecoder.h"

#include <SDL.h>

#include <filesystem>

#include "base/JsonNesting.h"
#include "engine/Font.h"
#include "engine/Texture.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/AssetSource.h"
#include "engine/ui/Material.h"
#include "engine/ui/MaterialFile.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/TemplateJson.h"
#include "engine/ui/TemplateLoader.h"
#include "engine/ui/UITemplate.h"
#include "framework/net/CustomWebRequestTexture.h"

namespace TesselFramework {
namespace {

// Fonts are opened at this size; texts ask for their own sizes of the same file.
constexpr int kFontLoadSize = 32;

// The size test comes first because the subtraction is unsigned: for "a" and ".json", 1 - 5 would
// wrap round and substr would throw.
bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// Copies the bytes unchanged, zero bytes included, with no check or conversion of the encoding.
std::string Text(const std::vector<uint8_t>& bytes) {
  return {bytes.begin(), bytes.end()};
}

}  // namespace

// The match is case-sensitive, so "A.PNG" gives an empty result. The returned view points at the
// constant table, not at fileName, and outlives the argument.
std::string_view AssetDecoder::ExtensionOf(std::string_view fileName) {
  for (const char* extension : kExtensions) {
    if (EndsWith(fileName, extension)) return extension;
  }
  return {};
}

std::shared_ptr<engine::Texture> AssetDecoder::DecodePicture(const std::vector<uint8_t>& bytes,
                                                             std::string* error) {
  return CustomWebRequestTexture::DecodeImage(bytes, error);
}

std::shared_ptr<engine::Texture> AssetDecoder::Tinted(const engine::Texture& texture,
                                                      uint32_t tint) {
  const int width = texture.width(), height = texture.height();
  // The cast makes the whole product size_t, so a large picture does not overflow int.
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
  const SDL_Surface* surface = texture.surface();
  // Ordered red, green, blue to match the byte order of a pixel, four bytes each with alpha last.
  // Tint 0xFF8000 gives 255, 128, 0, so a pixel 200, 100, 50 becomes 200, 50, 0; the division
  // rounds down.
  const uint32_t channel[3] = {(tint >> 16) & 0xFF, (tint >> 8) & 0xFF, tint & 0xFF};
  for (int y = 0; y < height; ++y) {
    // Source rows are pitch bytes apart, which can be more than width * 4; the output rows are
    // packed without padding.
    const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
    uint8_t* out = pixels.data() + static_cast<size_t>(y) * width * 4;
    for (int x = 0; x < width * 4; x += 4) {
      for (int c = 0; c < 3; ++c)
        out[x + c] = static_cast<uint8_t>(row[x + c] * channel[c] / 255);
      out[x + 3] = row[x + 3];
    }
  }
  return engine::Texture::FromPixels(width, height, pixels.data());
}

ResAsset AssetDecoder::Decode(const std::string& name, std::string_view extension,
                              std::vector<uint8_t> bytes, const std::string& filePath,
                              engine::AssetSource& assets, const SiblingReader& sibling,
                              std::string* error) {
  // The failing branches return through here, which puts the asset's name before the reason. error
  // may be null, so the branches collect reasons in a local string.
  auto fail = [&](std::string why) {
    if (error) *error = name + ": " + why;
    return ResAsset();
  };
  if (extension == ".template.json") {
    std::string problem;
    auto loaded = engine::TemplateLoader::Parse(Text(bytes), name, assets, &problem);
    return loaded ? ResAsset(loaded) : fail(problem);
  }
  if (extension == ".atlas.json") {
    const std::string text = Text(bytes);
    engine::TemplateJson doc = base::ParseJsonText<engine::TemplateJson>(text);
    // The order matters: contains must precede the index, which would add a missing key, and
    // is_string must precede get, which throws on another type.
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("texture") ||
        !doc["texture"].is_string()) {
      return fail("not an atlas file (no \"texture\")");
    }
    // The only branch that calls sibling, which must hold a function here; an empty one throws.
    std::optional<std::vector<uint8_t>> picture = sibling(doc["texture"].get<std::string>());
    if (!picture)
      return fail("the atlas picture " + doc["texture"].get<std::string>() + " is missing");
    std::string problem;
    std::shared_ptr<engine::Texture> texture = DecodePicture(*picture, &problem);
    if (!texture) return fail(problem);
    // The text is parsed a second time here, now with the texture the sprites are cut from.
    auto atlas = engine::SpriteAtlas::Parse(text, texture, name, &problem);
    if (!atlas) return fail(problem);
    atlas->set_name(std::filesystem::path(name).filename().string());
    return atlas;
  }
  if (extension == ".material.json") {
    std::string why;
    engine::TemplateJson doc = base::ParseJsonText<engine::TemplateJson>(Text(bytes), &why);
    if (doc.is_discarded()) return fail("not valid JSON (" + why + ")");
    std::string problem;
    auto material = engine::MaterialFile::FromJson(doc, &problem);
    if (!material) return fail(problem);
    // A material that carries its own name keeps it; only an unnamed one or one still called
    // "UI/Default" takes the last part of the asset name, so "Fx/Glow" gives "Glow".
    if (material->name().empty() || material->name() == "UI/Default") {
      material->set_name(std::filesystem::path(name).filename().string());
    }
    return material;
  }
  if (extension == ".png" || extension == ".jpg" || extension == ".jpeg") {
    std::string problem;
    // The decoder sees only the bytes, so the three picture extensions are handled alike.
    std::shared_ptr<engine::Texture> texture = DecodePicture(bytes, &problem);
    return texture ? ResAsset(texture) : fail(problem);
  }
  if (extension == ".ogg" || extension == ".wav") {
    // The clip takes over the bytes, so they must not be read after this.
    auto clip = engine::AudioClip::FromBytes(std::filesystem::path(name).filename().string(),
                                             std::move(bytes));
    return clip ? ResAsset(clip) : fail("not a readable sound");
  }
  if (extension == ".ttf" || extension == ".otf") {
    // The font is opened from its path and the bytes passed in are not used.
    if (filePath.empty()) return fail("fonts load from files only");
    auto font = engine::Font::Load(filePath, kFontLoadSize);
    return font ? ResAsset(font) : fail("the font cannot be opened");
  }
  if (extension == ".json" || extension == ".txt" || extension == ".bytes") {
    // The content is not checked, so a malformed .json file still loads as text. The asset keeps
    // the full name, folders included.
    return std::make_shared<TextAsset>(TextAsset{name, Text(bytes)});
  }
  return fail("no asset kind has the extension \"" + std::string(extension) + "\"");
}

}  // namespace TesselFramework
