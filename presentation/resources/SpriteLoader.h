#pragma once
// SpriteLoader: the one place that turns a name into a UI sprite (prop icons, avatars, frames,
// theme pictures ...). It loads the name through its own loader ("sprite_loader", never
// released: what it loaded stays for the run), takes a ready sprite or wraps a picture into one,
// and remembers the sprites it made.
//
//  - GetSpriteByName(name): a sprite asset is returned as it is and not remembered (the loader
//    already holds it); a picture becomes a full-size sprite (centre pivot, 100 pixels a unit)
//    that is remembered under the name. With a border (isForceBorder), a sprite asset is
//    remembered unchanged and a picture gets the border.
//  - GetSpriteCacheFirst(name, folder): a remembered sprite, else folder + name + ".png" when
//    that file exists (a picture the game downloaded), else GetSpriteByName with the border.
//    Pictures read from files are checked before decoding like every picture from outside;
//    one that does not decode is a log line and null.
//
// Log lines (errors): "sprite name is null", "load sprite <name> error !", "texture is null!",
// and the decoder's reason. Main thread only.
#include <map>
#include <memory>
#include <string>

#include "engine/MathTypes.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Vector4.h"
#include "framework/app/TSingleton.h"

namespace engine {
class Shader;
class Texture;
}  // namespace engine

namespace TesselFramework {

class ResLoader;

class SpriteLoader : public TSingleton<SpriteLoader> {
 public:
  std::shared_ptr<engine::Sprite> GetSpriteByName(const std::string& name);
  std::shared_ptr<engine::Sprite> GetSpriteByName(const std::string& name, engine::Vector4 border);
  std::shared_ptr<engine::Sprite> GetSpriteByName(const std::string& name, int pxPerUnit,
                                                  engine::SpriteMeshType meshType,
                                                  engine::Vector4 border, bool isForceBorder);

  static std::shared_ptr<engine::Sprite> GetSpriteByTexture2D(
      std::shared_ptr<engine::Texture> texture);
  static std::shared_ptr<engine::Sprite> GetSpriteByTexture2D(
      std::shared_ptr<engine::Texture> texture, engine::Rect rect, engine::Vector2 pivot,
      float pixelsPerUnit, unsigned extrude, engine::SpriteMeshType meshType,
      engine::Vector4 border);

  std::shared_ptr<engine::Sprite> GetSpriteCacheFirst(const std::string& name,
                                                      const std::string& folder);
  // The border's fourth margin is taken as 0.
  std::shared_ptr<engine::Sprite> GetSpriteCacheFirst(const std::string& name,
                                                      const std::string& folder,
                                                      engine::Vector4 border);

  int rememberedCount() const { return static_cast<int>(m_Sprites.size()); }

 private:
  std::shared_ptr<ResLoader> m_ResLoader;
  std::map<std::string, std::shared_ptr<engine::Sprite>> m_Sprites;
};

// Shaders by name.
class ShaderFinder {
 public:
  // The shader the resource manager holds under the name ("Not Find Shader:" + name otherwise).
  static std::shared_ptr<engine::Shader> FindShaderByFileName(const std::string& name);
  static std::shared_ptr<engine::Shader> FindShader(const std::string& name);
};

}  // namespace TesselFramework
