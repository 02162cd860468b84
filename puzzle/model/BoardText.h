#pragma once
// Board cells hold 16-bit characters while the game's text is UTF-8: these two calls are the
// only place where the board code converts between them.
#include <string>
#include <string_view>

namespace Model::Board {

std::u16string ToBoardText(std::string_view utf8);
std::string FromBoardText(std::u16string_view utf16);

}  // namespace Model::Board
