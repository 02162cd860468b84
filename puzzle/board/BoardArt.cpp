/*
 * Looks up board pictures by name through the current asset source, either as the theme's variant
 * of a name or by searching the art folders, and logs a miss before returning null.
 */
#include "puzzle/board/BoardArt.h"

#include "engine/ui/AssetSource.h"
#include "engine/ui/Sprite.h"
#include "framework/logging/Log.h"
#include "puzzle/board/BoardHost.h"

namespace UI::Board {

std::shared_ptr<engine::Sprite> LoadThemeSprite(const BoardHost& host, const std::string& name) {
  if (name.empty()) {
    TesselFramework::Log::e("theme sprite name is null");
    return nullptr;
  }
  std::string error;
  auto sprite = engine::AssetSource::current().LoadSprite(
      "Art/tinted/" + host.GetThemeSpriteName(name), &error);
  if (!sprite) TesselFramework::Log::e("board sprite: " + error);
  return sprite;
}

std::shared_ptr<engine::Sprite> LoadBoardSprite(const std::string& name) {
  // The manifest's groups of the board's own pictures.
  for (const char* folder : {"Art/tinted/", "Art/board/", "Art/tiles/", "Art/skins/"}) {
    std::string ignored;
    // A miss in one folder is normal, so its error is dropped and the search goes on. A name
    // present in both Art/tinted/ and Art/tiles/ gives the tinted picture.
    if (auto sprite = engine::AssetSource::current().LoadSprite(folder + name, &ignored))
      return sprite;
  }
  TesselFramework::Log::e("board sprite not found: " + name);
  return nullptr;
}

}  // namespace UI::Board
