/*
 * Plays one level from a template's word list: Start generates a board from the words and the
 * seed, hands it to the board host, draws the list and opens input once the entrance has ended.
 * Found words then collect in m_Shown and the finish sets m_Finished; both lead to ShowWords,
 * which rebuilds the whole text from that state. Position queries read the same text object, so
 * they have no answer without wordText.
 */
#include "puzzle/screen/LevelPlayPreview.h"

#include <algorithm>
#include <memory>

#include "base/DebugLog.h"
#include "base/Random.h"
#include "base/Utf16.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/extensions/CustomExtensions_Values.h"
#include "puzzle/board/BoardHost.h"
#include "puzzle/board/EnterAnim.h"
#include "puzzle/level/GameBoard.h"
#include "puzzle/model/BoardCreator.h"
#include "puzzle/screen/LevelScreenPreload.h"

namespace UI {
namespace {

constexpr float kSlotWidth = 56;  // units between two letter slots of a line

}  // namespace

void LevelPlayPreview::Start() {
  // The screen's rectangles settle first: the grid and the bars place themselves by them.
  engine::Canvas::ForceUpdateCanvases();
  auto progress = std::make_shared<Model::LevelProgress>();
  progress->level = level;
  progress->words = words;
  {
    // The generator also draws from the global source: both follow the seed.
    base::ScopedGlobalRandom same(std::make_shared<base::Random>(static_cast<uint64_t>(seed)));
    progress->board = Utility::BoardCreator::Create(false, words, 4, 4, seed);
  }
  // Without a board the start ends here, before the host's progress is replaced, m_Lines is filled
  // or any text is drawn.
  if (!progress->board) {
    base::DebugLogError("level preview: no board for the words");
    return;
  }
  m_Lines = words;
  Board::BoardHost& boardHost = Board::BoardHost::Current();
  boardHost.SetLevelProgress(progress);
  // Input stays shut while the board is set up and enters; it reopens below, at once without an
  // entrance animation, otherwise from its finish callback.
  boardHost.SetReadyToClick(false);
  ShowWords();
  if (!board) return;
  board->wordList = this;
  board->Init();
  // As the level screen does: the effects of play get their pools and the texts their glyphs
  // now, so that no frame of play reads a file.
  MainGame::LevelScreenPreload::Run(gameObject(), words);
  if (!enterAnim) {
    boardHost.SetReadyToClick(true);
    return;
  }
  enterAnim->HideMainPage();
  // Registered before the animation starts, so its end cannot be missed. The lambda captures
  // nothing and looks the host up when it fires, so it does not depend on this component still
  // existing.
  enterAnim->AddFinished([] { Board::BoardHost::Current().SetReadyToClick(true); });
  enterAnim->StartEnterAnim();
}

LevelPlayPreview* LevelPlayPreview::Current() {
  return engine::GameObject::FindObjectOfType<LevelPlayPreview>();
}

bool LevelPlayPreview::IsBonusWord(const std::string& word) const {
  return std::find(bonusWords.begin(), bonusWords.end(), word) != bonusWords.end();
}

void LevelPlayPreview::OnLevelFinished() {
  m_Finished = true;
  ShowWords();
}

std::optional<std::vector<IWordListView::LetterSlot>> LevelPlayPreview::GetFindWords(
    const std::string& word) {
  auto centre = WordLineCenter(word);
  if (!centre) return std::nullopt;
  const auto n = static_cast<int32_t>(base::Utf16Length(word));
  const int32_t fontSize = wordText ? wordText->fontSize() : 48;
  std::vector<LetterSlot> slots;
  for (int32_t i = 0; i < n; ++i) {
    // Centres the slots on the line: three letters stand at -56, 0 and 56, four at -84, -28, 28
    // and 84.
    const float dx = (static_cast<float>(i) - static_cast<float>(n - 1) / 2) * kSlotWidth;
    slots.push_back({{centre->x + dx, centre->y, centre->z}, fontSize});
  }
  return slots;
}

// One text object holds the whole list, so every listed word gets the same position; an unlisted
// word gets none.
std::optional<engine::Vector3> LevelPlayPreview::WordLineCenter(const std::string& word) {
  if (!wordText || std::find(words.begin(), words.end(), word) == words.end()) return std::nullopt;
  return wordText->transform()->position();
}

void LevelPlayPreview::ShowFind(const std::string& word) {
  // A word reported twice is stored once.
  if (std::find(m_Shown.begin(), m_Shown.end(), word) == m_Shown.end()) m_Shown.push_back(word);
  ShowWords();
}

void LevelPlayPreview::ShuffleWordLines() {
  // Only m_Lines, the order handed out by WordLineWords, changes; the visible text follows words
  // and keeps its order.
  TesselFramework::CustomExtensions::SortRandom(m_Lines);
}

void LevelPlayPreview::ShowWords() {
  if (!wordText) return;
  if (m_Finished) {
    wordText->set_text("Level complete");
    return;
  }
  std::string text;
  for (const std::string& w : words) {
    // Matching is by spelling, so a word listed twice turns green in both places.
    const bool found = std::find(m_Shown.begin(), m_Shown.end(), w) != m_Shown.end();
    if (!text.empty()) text += "   ";
    text += found ? "<color=#3FA34D>" + w + "</color>" : w;
  }
  wordText->set_text(text);
}

void LevelPlayPreview::OnCloned(const engine::CloneMap& map) {
  board = map.Remap(board);
  enterAnim = map.Remap(enterAnim);
  wordText = map.Remap(wordText);
}

}  // namespace UI
