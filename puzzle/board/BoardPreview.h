#pragma once
// BoardPreview: shows a board on its own and plays it, until the level screen exists (template
// "UI/Board/BoardPreview", seen with `wordgame --template UI/Board/BoardPreview`). It makes a
// level of its word list with the board generator (the same seed, the same board), gives it to
// the board host, sets the grid up and plays the entry animation; input opens when it ends. A
// listed word not found yet (read either way) leaves the board; a found one twists, anything
// else shakes. The word list above the board marks found words.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "puzzle/board/GridHandler.h"

namespace engine {
class Text;
}

namespace UI {
class EnterAnim;
}

namespace UI::Board {

class BoardPreview : public engine::Cloneable<BoardPreview> {
 public:
  static constexpr std::string_view kComponentName = "BoardPreview";

  engine::Ref<GridHandler> grid;
  engine::Ref<UI::EnterAnim> enterAnim;
  engine::Ref<engine::Text> wordList;
  std::vector<std::string> words;
  int32_t seed = 1;

 protected:
  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void OnWordSelected(const std::string& word, const std::vector<CellPos>& cells);
  void ShowWords();
};

}  // namespace UI::Board
