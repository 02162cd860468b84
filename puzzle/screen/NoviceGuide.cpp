/*
 * Leads the player through the first level word by word. StartNoviceGuide runs the first WordStep,
 * which picks a word that can still be spelled, lifts its tiles above the cover, shows a hint and
 * loops a hand along the word. Touches count only on that word's cells. WordSelected clears the
 * guidance when the word is swiped, UpdateNoviceWord starts the next step, and Finish hands over
 * to the host when no word is left. Each step first resets _selectable, m_GuidedWord and _cells,
 * which the toast, the hand and the hit test all read.
 */
#include "puzzle/screen/NoviceGuide.h"

#include <algorithm>

#include "engine/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/extensions/CustomExtensions_Scene.h"
#include "framework/logging/Log.h"
#include "presentation/localisation/I18NMgr.h"
#include "presentation/panels/BackMgr.h"
#include "presentation/tweens/GlideHelper.h"
#include "puzzle/board/BoardHost.h"
#include "puzzle/board/GridLetterTile.h"
#include "puzzle/screen/LevelScreenHost.h"

namespace MainGame {

using Cell = UI::Board::GridHandler::CellPtr;

// Turns 0 into 1 and stays at kLastHintIndex once there, so further words repeat the last hint.
int32_t NoviceGuide::NextHintIndex(int32_t index) {
  return std::clamp(index + 1, 1, kLastHintIndex);
}

// The object stays active and is only made transparent, so raycasts must go off with it, or the
// unseen layer would still catch touches.
void NoviceGuide::SetLayer(engine::CanvasGroup* group, bool on) {
  if (!group) return;
  group->set_alpha(on ? 1.0f : 0.0f);
  group->set_blocksRaycasts(on);
  group->set_interactable(on);
}

void NoviceGuide::Start() {
  SetLayer(content.get(), false);
  SetLayer(toast.get(), false);
  if (hand) hand->gameObject()->SetActive(false);
  if (toast && combo) {
    engine::Vector3 p = toast->transform()->position();
    toast->transform()->set_position({p.x, combo->position().y, p.z});
  }
}

void NoviceGuide::StartNoviceGuide() {
  // Stays paused until Finish clears it, so each way out of the guide has to pass through there.
  TesselFramework::BackMgr::S().isPause = true;
  if (grid && gridHandler && gridHandler->gridContainer())
    grid->set_position(gridHandler->gridContainer()->position());
  Model::LevelProgress* progress = UI::Board::BoardHost::Current().LevelProgress();
  m_Words = progress ? progress->words : std::vector<std::string>{};
  m_Step.Stop();
  m_Step = StartCoroutine(WordStep());
}

void NoviceGuide::UpdateNoviceWord() {
  // A step may still be waiting for the board; two running at once would overwrite each other's
  // word and cells.
  m_Step.Stop();
  m_Step = StartCoroutine(WordStep());
}

engine::Routine NoviceGuide::WordStep() {
  _selectable.reset();
  m_GuidedWord.clear();
  _cells.clear();
  // The board settles first: the found word's tiles leave and the ones above drop, and only
  // then does the model show which words can still be spelled.
  co_await engine::WaitFrame();
  co_await engine::WaitUntil([this] { return !gridHandler || gridHandler->ready(); });
  Model::LevelProgress* progress = UI::Board::BoardHost::Current().LevelProgress();
  // With three words, indices 0, 1 and 2 pass and 3 ends the guide. The cast makes an empty list
  // give -1, where the unsigned size would wrap round to a huge number.
  if (progress && gridHandler && _index <= static_cast<int32_t>(m_Words.size()) - 1) {
    const auto& selectable = progress->GetSelectableWords();
    if (!selectable.empty()) _selectable = selectable.front();
  }
  if (!_selectable) {
    // Not kept in m_Step, so a later m_Step.Stop() can't cut the ending short.
    StartCoroutine(Finish());
    co_return;
  }
  m_GuidedWord = _selectable->word;
  _cells = gridHandler->GetNoviceGuideCells(m_GuidedWord);
  if (_cells.empty()) {
    // The toast, the hand and WordSelected take a set _selectable to mean that a word is being
    // guided.
    _selectable.reset();
    StartCoroutine(Finish());
    co_return;
  }
  // Lift the word's tiles above the cover, keeping where they stand.
  if (grid) {
    int32_t lowest = INT32_MAX;
    for (const Cell& cell : _cells) {
      UI::Board::GridLetterTile* tile = cell ? cell->letterTile.get() : nullptr;
      if (!tile) continue;
      tile->transform()->SetParent(grid.get(), true);
      // The tile with the smallest row plus column ends up as first sibling whichever way the word
      // runs: for sums 4, 3, 2 each tile moves to the front in turn, for 2, 3, 4 only the first
      // does.
      if (cell->row + cell->col < lowest) {
        lowest = cell->row + cell->col;
        tile->transform()->SetAsFirstSibling();
      }
    }
    // Runs after the reparenting because an anchored position is relative to the parent; a value
    // read earlier would belong to the board.
    for (const Cell& cell : _cells) {
      UI::Board::GridLetterTile* tile = cell ? cell->letterTile.get() : nullptr;
      if (tile && tile->gameObject()->rectTransform())
        tile->NoviceSetAnchoredPos(tile->gameObject()->rectTransform()->anchoredPosition());
    }
  }
  _index = NextHintIndex(_index);
  const std::string format = "novice_guide_hint_" + std::to_string(_index);
  SetLayer(content.get(), true);
  co_await engine::WaitFrame();
  ShowToast(TesselFramework::I18NMgr::S().GetCurrentLanguageStr(format, {m_GuidedWord}), 0, false);
  co_await engine::WaitUntil([this] { return !gridHandler || gridHandler->ready(); });
  // PlayHandMoveAnim returns at once while either flag is set, so leftovers from the previous word
  // would keep the hand away.
  _isHandPlaying = false;
  _isTouch = false;
  PlayHandMoveAnim();
}

engine::Routine NoviceGuide::Finish() {
  TesselFramework::BackMgr::S().isPause = false;
  LevelScreenHost& host = LevelScreenHost::Current();
  // Recorded before the waits below, so it holds even if the routine is stopped during them.
  host.SetShowedNoviceGuide(true);
  UI::Board::BoardHost::Current().SetReadyToClick(false);
  SetLayer(content.get(), false);
  HideToast();
  StopHandMove();
  co_await engine::WaitFrame();
  TesselFramework::Log::Log_Game("handle guide finish next data");
  co_await engine::WaitFrame();
  TesselFramework::Log::Log_Game("handle guide finish start game");
  host.FinishNoviceLevel();
}

void NoviceGuide::ShowToast(const std::string& message, float time, bool autoHide) {
  if (toastText) toastText->set_text(message);
  if (toast && toastText) {
    if (auto* r = toast->gameObject()->rectTransform())
      r->set_sizeDelta({r->sizeDelta().x, toastText->preferredHeight() + 60});
  }
  PlaceToast();
  SetLayer(toast.get(), true);
  // A hide still pending from an earlier message would otherwise take this one away.
  m_ToastHide.Stop();
  if (autoHide)
    m_ToastHide =
        TesselFramework::CustomExtensions::CallWithDelay(this, time, [this] { HideToast(); });
}

// The hints are fetched without their word filled in, so the characters of the guided words have
// to come in through letters.
void NoviceGuide::PrepareGlyphs(const std::string& letters) const {
  if (!toastText) return;
  std::string messages = letters;
  for (int32_t index = NextHintIndex(0); index <= kLastHintIndex; ++index)
    messages += TesselFramework::I18NMgr::S().GetCurrentLanguageStr("novice_guide_hint_" +
                                                                    std::to_string(index));
  toastText->PrepareGlyphs(messages);
}

void NoviceGuide::HideToast() {
  SetLayer(toast.get(), false);
}

void NoviceGuide::PlaceToast() {
  if (!toast || _cells.empty() || !_selectable) return;
  UI::Board::GridLetterTile* first = _cells.front() ? _cells.front()->letterTile.get() : nullptr;
  UI::Board::GridLetterTile* last = _cells.back() ? _cells.back()->letterTile.get() : nullptr;
  if (!first || !last) return;
  // 40 above the highest tile that stands at or over the word under the box's width: the box
  // never hides a letter the player may look for (on a tie of the word's ends, the last).
  const float halfTile = [first] {
    // A tile 100 high at scale 0.8 gives 40, which puts the toast 40 + 40 = 80 above the centre of
    // the highest tile.
    auto* r = first->gameObject()->rectTransform();
    return r ? r->rect().height * first->transform()->localScale().x / 2 : 0.f;
  }();
  UI::Board::GridLetterTile* top =
      first->transform()->position().y > last->transform()->position().y ? first : last;
  float y = top->transform()->position().y;
  const float lowest = std::min(first->transform()->position().y, last->transform()->position().y);
  const engine::Rect box = toast->gameObject()->rectTransform()
                               ? toast->gameObject()->rectTransform()->worldRect()
                               : engine::Rect{};
  for (const auto& tile : gridHandler->allGrids()) {
    if (!tile || !tile->gameObject()->activeInHierarchy()) continue;
    auto* r = tile->gameObject()->rectTransform();
    if (!r) continue;
    const engine::Rect tileRect = r->worldRect();
    // Strict comparisons: a tile that merely touches the box's edge doesn't count as under it.
    const bool underBox = tileRect.x < box.xMax() && box.x < tileRect.xMax();
    const float tileY = tile->transform()->position().y;
    if (underBox && tileY >= lowest) y = std::max(y, tileY);
  }
  y += halfTile + 40;
  engine::Vector3 p = toast->transform()->position();
  toast->transform()->set_position({p.x, y, p.z});
}

void NoviceGuide::PlayHandMoveAnim() {
  if (_isHandPlaying || _isTouch || !_selectable || _cells.empty() || !hand) return;
  UI::Board::GridLetterTile* first = _cells.front() ? _cells.front()->letterTile.get() : nullptr;
  UI::Board::GridLetterTile* last = _cells.back() ? _cells.back()->letterTile.get() : nullptr;
  if (!first || !last) return;
  _isHandPlaying = true;
  m_HandTween.Kill();
  hand->gameObject()->SetActive(true);
  // The fingertip runs along the tiles' lower part, below their letters, so the hand covers
  // none of the letters it shows.
  float below = 0;
  if (auto* r = first->gameObject()->rectTransform())
    below = r->rect().height * first->transform()->localScale().x * kHandBelowCentre;
  const engine::Vector3 drop{0, -below, 0};
  m_HandTween = TesselFramework::GlideHelper::DoMoveFromTo(
      hand->transform(), first->transform()->position() + drop,
      last->transform()->position() + drop, HandPassSeconds(_cells.size()));
  // StopHandMove comes first: it clears _isHandPlaying, without which the next pass would be
  // refused, and it kills m_HandDelay, so the new pause must be set after it.
  m_HandTween.OnComplete([self = engine::Ref<NoviceGuide>(this)] {
    NoviceGuide* g = self.get();
    if (!g) return;
    g->StopHandMove();
    g->m_HandDelay = TesselFramework::GlideHelper::Delay(
        kHandPause,
        [self] {
          if (NoviceGuide* again = self.get()) again->PlayHandMoveAnim();
        },
        g->gameObject());
  });
}

void NoviceGuide::StopHandMove() {
  _isHandPlaying = false;
  m_HandTween.Kill();
  // Without this, a pause already running would bring the hand back after it was stopped.
  m_HandDelay.Kill();
  if (hand) hand->gameObject()->SetActive(false);
}

Cell NoviceGuide::HitCell(engine::Vector2 screenPoint) const {
  if (!gridHandler) return nullptr;
  Cell at = gridHandler->GetGridCellAt(gridHandler->GetLocalPosition(screenPoint));
  if (!at) return nullptr;
  // Returns the guide's own pointer for the matching row and column, so OnDrag can compare cells
  // by pointer; cells outside the word give null.
  for (const Cell& cell : _cells)
    if (cell && !cell->isBlank && cell->row == at->row && cell->col == at->col) return cell;
  return nullptr;
}

void NoviceGuide::OnPointerDown(engine::PointerEventData& e) {
  _isTouch = true;
  StopHandMove();
  if (Cell cell = HitCell(e.position)) {
    _start = cell;
    _end = cell;
    if (gridHandler) gridHandler->UpdateNoviceGuideTiles(_start, _end);
  }
}

void NoviceGuide::OnDrag(engine::PointerEventData& e) {
  Cell cell = HitCell(e.position);
  if (cell && cell != _end) {
    _end = cell;
    if (gridHandler) gridHandler->UpdateNoviceGuideTiles(_start, _end);
  }
}

void NoviceGuide::OnPointerUp(engine::PointerEventData& e) {
  // Cleared before the grid is notified: if that leads to WordSelected with a wrong word, the hand
  // can start again only when no touch is held.
  _isTouch = false;
  OnDrag(e);
  if (gridHandler) gridHandler->NotifyGuidePointerUp();
  _start.reset();
  _end.reset();
}

void NoviceGuide::WordSelected(const std::string& word) {
  if (!_selectable) return;
  if (word == m_GuidedWord) {
    SetLayer(content.get(), false);
    HideToast();
    StopHandMove();
    return;
  }
  // Lets PlayHandMoveAnim past its guard, so the hand starts over from the word's first tile.
  _isHandPlaying = false;
  PlayHandMoveAnim();
}

// Points the copy at its own objects; a reference left out here would keep driving the source's,
// so a new one must be added.
void NoviceGuide::OnCloned(const engine::CloneMap& map) {
  gridHandler = map.Remap(gridHandler);
  grid = map.Remap(grid);
  content = map.Remap(content);
  hand = map.Remap(hand);
  toast = map.Remap(toast);
  toastText = map.Remap(toastText);
  combo = map.Remap(combo);
}

}  // namespace MainGame
