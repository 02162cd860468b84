/*
 * Resolves names to sprites and shaders, keeping finished sprites in a map so that a later request
 * gets the same object. The lookups by name end in the five-argument GetSpriteByName, which asks
 * the map first and then the loader, and accepts either a sprite asset or a texture. Textures,
 * whether loaded or decoded from a file, become sprites in the long GetSpriteByTexture2D. The
 * map's key is the name alone: folder, border and pixels per unit of a later call don't change a
 * sprite already remembered.
 */
#include "presentation/resources/SpriteLoader.h"

#include "engine/Texture.h"
#include "engine/ui/Shader.h"
#include "framework/logging/Log.h"
#include "framework/net/CustomWebRequestTexture.h"
#include "framework/storage/IOHelper.h"
#include "presentation/resources/ResHolder.h"
#include "presentation/resources/ResLoader.h"
#include "presentation/resources/ResMgr.h"

namespace TesselFramework {
namespace {

// The whole picture in pixels: a 256 by 128 texture gives (0, 0, 256, 128).
engine::Rect FullRect(const engine::Texture& texture) {
  return engine::Rect(0, 0, static_cast<float>(texture.width()),
                      static_cast<float>(texture.height()));
}

}  // namespace

std::shared_ptr<engine::Sprite> SpriteLoader::GetSpriteByName(const std::string& name) {
  return GetSpriteByName(name, 100, engine::SpriteMeshType::FullRect, {}, false);
}

// Passing true for isForceBorder makes a sprite asset remembered too, so a later
// GetSpriteCacheFirst finds it without looking for a file.
std::shared_ptr<engine::Sprite> SpriteLoader::GetSpriteByName(const std::string& name,
                                                              engine::Vector4 border) {
  return GetSpriteByName(name, 100, engine::SpriteMeshType::FullRect, border, true);
}

std::shared_ptr<engine::Sprite> SpriteLoader::GetSpriteByName(const std::string& name,
                                                              int pxPerUnit,
                                                              engine::SpriteMeshType meshType,
                                                              engine::Vector4 border,
                                                              bool isForceBorder) {
  if (name.empty()) {
    Log::e("sprite name is null");
    return nullptr;
  }
  // The loader is made at the first request with a name and kept in the member, so later requests
  // share it.
  if (!m_ResLoader) m_ResLoader = ResLoader::Allocate("sprite_loader");
  if (auto it = m_Sprites.find(name); it != m_Sprites.end()) return it->second;
  ResAsset asset = m_ResLoader->LoadSync(name);
  std::shared_ptr<engine::Sprite> result;
  if (auto sprite = asset.As<engine::Sprite>()) {
    // A ready sprite keeps its own border and scale; border, pxPerUnit and meshType apply to
    // textures. Without isForceBorder it is also not renamed.
    if (!isForceBorder) return sprite;
    sprite->set_name(name);
    m_Sprites[name] = sprite;
    return sprite;
  }
  if (auto texture = asset.As<engine::Texture>()) {
    result = GetSpriteByTexture2D(texture, FullRect(*texture), {0.5f, 0.5f},
                                  static_cast<float>(pxPerUnit), 0, meshType, border);
    // A texture that gives no sprite isn't remembered; it falls through to the error below, so the
    // next request tries again.
    if (result) {
      result->set_name(name);
      m_Sprites[name] = result;
      return result;
    }
  }
  Log::e("load sprite " + name + " error !");
  return nullptr;
}

std::shared_ptr<engine::Sprite> SpriteLoader::GetSpriteByTexture2D(
    std::shared_ptr<engine::Texture> texture) {
  // A null texture goes to the long overload too, which logs it and returns null; FullRect would
  // dereference it.
  if (!texture) return GetSpriteByTexture2D(nullptr, {}, {}, 100, 0, {}, {});
  // Taken before the call because the order in which arguments are evaluated is unspecified: the
  // move could empty texture before FullRect reads it.
  const engine::Rect rect = FullRect(*texture);
  return GetSpriteByTexture2D(std::move(texture), rect, {0.5f, 0.5f}, 100, 0,
                              engine::SpriteMeshType::FullRect, {});
}

std::shared_ptr<engine::Sprite> SpriteLoader::GetSpriteByTexture2D(
    std::shared_ptr<engine::Texture> texture, engine::Rect rect, engine::Vector2 pivot,
    float pixelsPerUnit, unsigned extrude, engine::SpriteMeshType meshType,
    engine::Vector4 border) {
  if (!texture) {
    Log::e("texture is null!");
    return nullptr;
  }
  return engine::Sprite::Create(std::move(texture), rect, pivot, pixelsPerUnit, extrude, meshType,
                                border);
}

std::shared_ptr<engine::Sprite> SpriteLoader::GetSpriteCacheFirst(const std::string& name,
                                                                  const std::string& folder) {
  return GetSpriteCacheFirst(name, folder, {});
}

// Order of sources: the map, the file, then the loader. A file that exists but can't be read or
// decoded ends the search with null; the loader is not tried in its place.
std::shared_ptr<engine::Sprite> SpriteLoader::GetSpriteCacheFirst(const std::string& name,
                                                                  const std::string& folder,
                                                                  engine::Vector4 border) {
  if (name.empty()) {
    Log::e("sprite name is null");
    return nullptr;
  }
  if (auto it = m_Sprites.find(name); it != m_Sprites.end()) return it->second;
  // Cleared ahead of the branch so that the file and the loader path build with the same border.
  border.w = 0;
  // The parts are joined as they are, so folder must bring its own separator: "pics/" and "cat"
  // give "pics/cat.png", while "pics" gives "picscat.png".
  const std::string path = folder + name + ".png";
  if (!IOHelper::IsFileExist(path)) {
    return GetSpriteByName(name, 100, engine::SpriteMeshType::FullRect, border, true);
  }
  std::optional<std::vector<uint8_t>> bytes = IOHelper::ReadFileBytes(path);
  // This text stands when the read gives no bytes; otherwise the decoder can put its own reason
  // here.
  std::string problem = "cannot be read";
  std::shared_ptr<engine::Texture> texture =
      bytes ? CustomWebRequestTexture::DecodeImage(*bytes, &problem) : nullptr;
  if (!texture) {
    Log::e(path + ": " + problem);
    return nullptr;
  }
  std::shared_ptr<engine::Sprite> sprite = GetSpriteByTexture2D(
      texture, FullRect(*texture), {0.5f, 0.5f}, 100, 0, engine::SpriteMeshType::FullRect, border);
  sprite->set_name(name);
  m_Sprites[name] = sprite;
  return sprite;
}

// A resource manager that isn't live counts as a shader not found. An unsupported shader is logged
// but still returned, so a non-null result doesn't promise that it can be used.
std::shared_ptr<engine::Shader> ShaderFinder::FindShaderByFileName(const std::string& name) {
  ResMgr* mgr = ResMgr::live();
  std::shared_ptr<engine::Shader> shader = mgr ? mgr->GetAsset<engine::Shader>(name) : nullptr;
  if (!shader) {
    Log::e("Not Find Shader:" + name);
    return nullptr;
  }
  if (!shader->isSupported()) Log::e("Shader Not Support:" + name);
  return shader;
}

std::shared_ptr<engine::Shader> ShaderFinder::FindShader(const std::string& name) {
  return ResHolder::S().FindShader(name);
}

}  // namespace TesselFramework
