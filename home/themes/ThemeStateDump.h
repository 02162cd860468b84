#pragma once
// The themes' part of the state dump:
//
//   "themes": {"themeId", "background", "blockSkinId", "effectId", "stickers", "ownedSkins",
//              "page": {"open", "tab"}}
//
// "themeId" and "background" are the current theme's (-1 and "" before the theme manager
// started); "blockSkinId" the worn tile skin (GameData.blockSkinId); "effectId" the worn
// word-find effect (GameData.curBlockEffectId); "tab" the theme page's selected tab
// ("Backgrounds", "BlockSkins", "ActivitySkins", "Effects", or "" before one is chosen).
#include <nlohmann/json.hpp>

namespace MainGame {

nlohmann::json ThemeStateJson();

}  // namespace MainGame
