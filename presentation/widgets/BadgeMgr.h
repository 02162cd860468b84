#pragma once
// BadgeMgr: holds the sprite atlas of the collection badges ("BadgeAtlas_Atlas") for the whole run
// and hands out its sprites by name. The game's loading sequence runs Init once; the atlas is a
// required resource, so without it GetSprite answers null and no badge shows.
//
// The content build packs each atlas as a bundle of its sprites ("art/badgeatlas_atlas") rather
// than as one atlas asset; when the name gives no atlas, the bundle is held instead and a sprite
// is loaded by its name from it (through the same loader, so it stays for the run).
//
//   co_await BadgeMgr::S().Init();
//   badge->set_sprite(BadgeMgr::S().GetSprite("Pumpkin_2"));
#include <memory>
#include <string>

#include "engine/Routine.h"
#include "framework/app/TSingleton.h"

namespace engine {
class Sprite;
class SpriteAtlas;
}  // namespace engine

namespace TesselFramework {

class ResLoader;

class BadgeMgr : public TSingleton<BadgeMgr> {
 public:
  static constexpr const char* kLoaderName = "theme";
  static constexpr const char* kAtlasName = "BadgeAtlas_Atlas";

  // Loads the atlas, then waits one frame.
  engine::Routine Init();
  // The load step of Init (synchronous); null atlas when it is missing or no atlas.
  void LoadThemeAtlas();
  // Null for an unknown name or without the atlas.
  std::shared_ptr<engine::Sprite> GetSprite(const std::string& spriteName) const;
  const std::shared_ptr<engine::SpriteAtlas>& badgeAtlas() const { return _badgeAtlas; }
  // An atlas or its bundle is held.
  bool loaded() const { return _badgeAtlas || m_HasBundle; }

 private:
  // The bundle the content build makes of the atlas.
  static std::string BundleName();

  std::shared_ptr<ResLoader> m_ResLoader;
  std::shared_ptr<engine::SpriteAtlas> _badgeAtlas;
  bool m_HasBundle = false;
};

}  // namespace TesselFramework
