/*
 * Plays one generated level from its word list. Start puts the new progress into the host, sets up
 * the grid and starts the entry animation; after that the grid's word callback drives
 * OnWordSelected, which records finds in the host's progress and tells the grid how to react.
 * ShowWords redraws the list from that same progress, so it has to run after each change to it.
 */
#include "puzzle/board/BoardPreview.h"

#include <algorithm>
#include <memory>

#include "base/DebugLog.h"
#include "base/Random.h"
#include "base/Utf16.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "puzzle/board/BoardHost.h"
#include "puzzle/board/EnterAnim.h"
#include "puzzle/model/BoardCreator.h"

namespace UI::Board {

void BoardPreview::Start() {
  // The screen's rectangles settle first: the grid and the bars place themselves by them.
  engine::Canvas::ForceUpdateCanvases();
  auto progress = std::make_shared<Model::LevelProgress>();
  progress->level = 1;
  progress->words = words;
  {
    // The generator also draws from the global source: both follow the seed, so a seed always
    // gives the same board.
    base::ScopedGlobalRandom same(std::make_shared<base::Random>(static_cast<uint64_t>(seed)));
    progress->board = Utility::BoardCreator::Create(false, words, 4, 4, seed);
  }
  if (!progress->board) {
    base::DebugLogError("board preview: no board for the words");
    return;
  }
  BoardHost& host = BoardHost::Current();
  // The host must hold the progress before ShowWords runs, because ShowWords reads it back from
  // there.
  host.SetLevelProgress(progress);
  host.SetReadyToClick(false);
  ShowWords();
  if (!grid) return;
  grid->Initialize();
  grid->OnWordSelected = [this](const std::string& word, const std::vector<CellPos>& cells, bool,
                                bool) { OnWordSelected(word, cells); };
  grid->Setup();
  if (!enterAnim) {
    // Without an entry animation no finish callback would ever open the input, so it opens here.
    host.SetReadyToClick(true);
    return;
  }
  enterAnim->HideMainPage();
  // Registered before the start, so the callback is in the list when the sequence ends.
  enterAnim->AddFinished([] { BoardHost::Current().SetReadyToClick(true); });
  enterAnim->StartEnterAnim();
}

void BoardPreview::OnWordSelected(const std::string& word, const std::vector<CellPos>& cells) {
  Model::LevelProgress* progress = BoardHost::Current().LevelProgress();
  if (!progress || !grid) return;
  std::u16string letters = base::ToUtf16(word);
  // Reversal works on UTF-16 units, since reversing UTF-8 bytes would tear a letter such as É
  // apart. A swipe that reads "TAC" becomes "CAT" and matches the listed word.
  std::string reversed = base::ToUtf8(std::u16string(letters.rbegin(), letters.rend()));
  auto listed = std::find_if(progress->words.begin(), progress->words.end(),
                             [&](const std::string& w) { return w == word || w == reversed; });
  if (listed == progress->words.end()) {
    grid->PlayWordNotValidAnim(cells);
    return;
  }
  auto& found = progress->findWords;
  // Finds are stored in the listed spelling, not as swiped, so "CAT" found forwards is recognised
  // when it is later swiped as "TAC".
  if (std::find(found.begin(), found.end(), *listed) != found.end()) {
    grid->NotifyWordAlreadyFound(cells);
    return;
  }
  found.push_back(*listed);
  ShowWords();
  grid->NotifyWordFound(cells);
}

void BoardPreview::ShowWords() {
  Model::LevelProgress* progress = BoardHost::Current().LevelProgress();
  if (!wordList || !progress) return;
  std::string text;
  for (const std::string& w : progress->words) {
    bool found = std::find(progress->findWords.begin(), progress->findWords.end(), w) !=
                 progress->findWords.end();
    if (!text.empty()) text += "   ";
    text += found ? "<color=#3FA34D>" + w + "</color>" : w;
  }
  wordList->set_text(text);
}

void BoardPreview::OnCloned(const engine::CloneMap& map) {
  grid = map.Remap(grid);
  enterAnim = map.Remap(enterAnim);
  wordList = map.Remap(wordList);
}

}  // namespace UI::Board
