#pragma once
// LevelScreenPreload: what the in-level screen makes ready while it opens, before the board takes
// input, so that no frame of play waits for a file or the font rasteriser.
//
//   - The effect pools the screen, the board and the word list draw from (EffectRegister): the
//     game makes them at start-up and the screen asks again, which makes only the missing ones
//     (a screen opened on its own). A pool keeps its template with the template's pictures and
//     skeletons for the run, so showing an effect copies objects and reads nothing.
//   - The glyphs the screen will draw: the level's letters (as written and in both cases) in the
//     face of every text of the screen, hidden ones included (tiles, word-list boxes, the
//     selection, the counters), each text's own text, and the tutorial's messages.
//
// Main thread only; the screen calls Run once its level and word list are built.
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace MainGame {

class LevelScreenPreload {
 public:
  // The characters of the words, as written and upper- and lower-cased, each once.
  static std::string LetterSet(const std::vector<std::string>& words);
  // Makes the effect pools, then draws the glyphs for every text below screen.
  static void Run(engine::GameObject* screen, const std::vector<std::string>& words);
};

}  // namespace MainGame
