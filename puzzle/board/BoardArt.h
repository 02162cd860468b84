#pragma once
// The board's own pictures, by name, from the packed art: what every board host answers for
// GetThemeSprite and GetSprite (the game's, the template viewer's and the tests').
//
//   LoadThemeSprite(host, "tile_bg");   // "Art/tinted/tile_bg3" under theme colour 3
//   LoadBoardSprite("hint_light");       // the first of the board's art folders that has it
//
// A missing picture is logged and comes back null. Main thread only.
#include <memory>
#include <string>

namespace engine {
class Sprite;
}

namespace UI::Board {

class BoardHost;

// The theme picture of `name` in the host's theme colour; an empty name logs "theme sprite name
// is null".
std::shared_ptr<engine::Sprite> LoadThemeSprite(const BoardHost& host, const std::string& name);
// A picture by bare name from the board's art folders (tinted, board, tiles, skins), in order.
std::shared_ptr<engine::Sprite> LoadBoardSprite(const std::string& name);

}  // namespace UI::Board
