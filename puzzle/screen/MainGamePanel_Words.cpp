// MainGamePanel: the words the grid hands on.
//
// The in-level controller judges the swipes of a level in play; until it is attached
// (LevelScreenHost::OnWordSelected answers false) the screen judges them itself, the way a
// player expects: a listed word not found yet (read either way) leaves the board and its line
// shows the word, a found one twists, a bonus word counts, anything else shakes. The tutorial
// hears every swipe of the first level and ends it after the last word.
#include <algorithm>

#include "base/Utf16.h"
#include "puzzle/board/BoardHost.h"
#include "puzzle/screen/LevelScreenHost.h"
#include "puzzle/screen/MainGamePanel.h"
#include "puzzle/screen/NoviceGuide.h"
#include "puzzle/screen/WordList.h"

namespace MainGame {

void MainGamePanel::OnWordSelected(const std::string& word,
                                   const std::vector<UI::Board::CellPos>& cells) {
  LevelScreenHost& host = LevelScreenHost::Current();
  if (host.OnWordSelected(word, cells)) return;
  UI::Board::BoardHost& board = UI::Board::BoardHost::Current();
  Model::LevelProgress* progress = board.LevelProgress();
  if (!progress || !grid) return;
  const bool novice = host.IsNoviceLevel() && noviceGuide;
  if (novice) noviceGuide->WordSelected(word);
  const std::u16string letters = base::ToUtf16(word);
  const std::string reversed = base::ToUtf8(std::u16string(letters.rbegin(), letters.rend()));
  auto listed = std::find_if(progress->words.begin(), progress->words.end(),
                             [&](const std::string& w) { return w == word || w == reversed; });
  if (listed == progress->words.end()) {
    if (board.IsExtraWord(word) &&
        std::find(progress->findExtraWords.begin(), progress->findExtraWords.end(), word) ==
            progress->findExtraWords.end()) {
      progress->findExtraWords.push_back(word);
      RefreshFindExtra();
    }
    grid->PlayWordNotValidAnim(cells);
    return;
  }
  auto& found = progress->findWords;
  if (std::find(found.begin(), found.end(), *listed) != found.end()) {
    grid->NotifyWordAlreadyFound(cells);
    return;
  }
  found.push_back(*listed);
  if (wordList) wordList->ShowFind(*listed);
  grid->NotifyWordFound(cells);
  if (novice) noviceGuide->UpdateNoviceWord();
}

}  // namespace MainGame
