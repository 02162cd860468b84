// Sections: set-up and hiding; the page sequences; the tile intros; the four unselected intros.
#include "puzzle/board/EnterAnim.h"

#include <cmath>

#include "base/NumberText.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/extensions/CustomExtensions_Scene.h"
#include "framework/logging/Log.h"
#include "presentation/tweens/GlideHelper.h"
#include "puzzle/board/BoardHost.h"
#include "puzzle/board/CellIntroAnims.h"
#include "puzzle/board/GridHandler.h"
#include "puzzle/board/GridLetterTile.h"

namespace UI {

using Board::BoardHost;
using Board::GridLetterTile;
using engine::Ref;
using engine::Vector3;
using TesselFramework::GlideHelper;
using TesselFramework::Log;
using TesselFramework::CustomExtensions::CallWithDelay;

// --- set-up and hiding ------------------------------------------------------------------------

void EnterAnim::Awake() {
  // The bars' resting places until HideMainPage keeps them again.
  if (top) topOriginalPos = top->transform()->position();
  if (bottom) botOriginalPos = bottom->transform()->position();
}

void EnterAnim::AddFinished(std::function<void()> callback) {
  // Empty callbacks are dropped here, because Finish calls each entry without a test.
  if (callback) m_OnAnimFinished.push_back(std::move(callback));
}

void EnterAnim::HideAllTile() {
  if (!board) return;
  for (auto& row : board->GetGrid()) {
    for (auto& cell : row) {
      // Cells are dereferenced unchecked, so the grid must hold no null cells; only the tile may
      // be absent.
      if (!cell->isBlank && cell->letterTile) cell->letterTile->gameObject()->SetActive(false);
    }
  }
}

void EnterAnim::UpdateTitleAndWordsAlpha(float alpha) {
  if (titleAndWords) titleAndWords->set_alpha(alpha);
}

void EnterAnim::UpdateButtonsAlpha(float alpha) {
  if (top) top->set_alpha(alpha);
  if (bottom) bottom->set_alpha(alpha);
}

void EnterAnim::HideMainPage() {
  HideAllTile();
  UpdateTitleAndWordsAlpha(0);
  UpdateButtonsAlpha(0);
  // The resting places must be read before the bars jump to their targets. A second call while the
  // bars are still at the targets would store those as the resting places. A bar without a target
  // stays put and is only made transparent.
  if (top) topOriginalPos = top->transform()->position();
  if (bottom) botOriginalPos = bottom->transform()->position();
  if (top && topTarget) top->transform()->set_position(topTarget->position());
  if (bottom && bottomTarget) bottom->transform()->set_position(bottomTarget->position());
}

// Hides everything again, so it also works without HideMainPage, but it leaves the bars where they
// are.
void EnterAnim::StartEnterAnim() {
  UpdateButtonsAlpha(0);
  UpdateTitleAndWordsAlpha(0);
  HideAllTile();
  PlayAnim();
}

// --- the page sequences -----------------------------------------------------------------------

void EnterAnim::PlayAnim() {
  // A sequence restarts from its beginning.
  if (m_Sequence.IsRunning()) StopCoroutine(m_Sequence);
  // The new-page sequence brings the tiles in first and the bars after them. The classic one
  // starts the bars 0.1 s in, and with the topic skin holds the tiles back until the bars have
  // arrived.
  m_Sequence = StartCoroutine(BoardHost::Current().IsStartPageNewAnim() ? NewPageSequence()
                                                                        : ClassicPageSequence());
}

void EnterAnim::SlideBarsIn(Vector3 topFrom, Vector3 bottomFrom) {
  BoardHost& host = BoardHost::Current();
  host.OpenTopBarPanel();
  // The callback captures this, so the tween is linked to the game object and ends with it rather
  // than calling into a destroyed component.
  GlideHelper::DoFloat(0, 1, 0.3f, [this](float a) {
    UpdateButtonsAlpha(a);
  }).SetLink(gameObject());
  if (top) GlideHelper::DoMoveFromTo(top->transform(), topFrom, topOriginalPos, 0.3f);
  if (bottom) GlideHelper::DoMoveFromTo(bottom->transform(), bottomFrom, botOriginalPos, 0.3f);
  if (host.TestHomeAndGamePanelAnim()) {
    GlideHelper::DoFloat(0, 1, 0.3f, [this](float a) {
      UpdateTitleAndWordsAlpha(a);
    }).SetLink(gameObject());
  }
}

void EnterAnim::Finish() {
  // A callback may add another; those run from the next sequence on.
  std::vector<std::function<void()>> callbacks = m_OnAnimFinished;
  // Looping over a copy matters because AddFinished can make the vector reallocate under the loop.
  // The list itself isn't emptied, so the same callbacks run again after a later sequence.
  for (auto& cb : callbacks)
    cb();
}

engine::Routine EnterAnim::NewPageSequence() {
  BoardHost& host = BoardHost::Current();
  if (!host.TestHomeAndGamePanelAnim() && titleAndWords && top) {
    // As a child of the top bar the title group moves along when the bar slides; passing true
    // keeps its world position at the moment of the change.
    titleAndWords->transform()->SetParent(top->transform(), true);
  }
  float length = host.CurBlockSkinId() <= 0 ? EnterRotationAnim() : EnterDropAnim();
  host.PlaySound("game_start");
  co_await engine::WaitForSeconds(length);
  // Without a target the bar's start equals its resting place, so it only fades in.
  Vector3 topFrom = topTarget ? topTarget->position() : topOriginalPos;
  Vector3 bottomFrom = bottomTarget ? bottomTarget->position() : botOriginalPos;
  SlideBarsIn(topFrom, bottomFrom);
  co_await engine::WaitForSeconds(0.3f);
  Finish();
}

engine::Routine EnterAnim::ClassicPageSequence() {
  BoardHost& host = BoardHost::Current();
  if (!host.TestHomeAndGamePanelAnim() && titleAndWords && top) {
    titleAndWords->transform()->SetParent(top->transform(), true);
  }
  bool topicSkin = host.IsTestTopicBlockSkin();
  // With the topic skin no tile moves yet, and length is filled in after the bars are in.
  float length = topicSkin ? 0 : EnterRotationAnim();
  co_await engine::WaitForSeconds(0.1f);
  // The bars come from their targets to where they stand now.
  if (top) topOriginalPos = top->transform()->position();
  if (bottom) botOriginalPos = bottom->transform()->position();
  Vector3 topFrom = topTarget ? topTarget->position() : topOriginalPos;
  Vector3 bottomFrom = bottomTarget ? bottomTarget->position() : botOriginalPos;
  SlideBarsIn(topFrom, bottomFrom);
  co_await engine::WaitForSeconds(0.3f);
  // The topic skin's tiles appear only here, after 0.4 s of waits. Otherwise length still holds
  // the rotation's value from above.
  if (topicSkin) length = EnterScaleAnim();
  host.PlaySound("game_start");
  co_await engine::WaitForSeconds(length);
  Finish();
}

// --- the tile intros --------------------------------------------------------------------------

float EnterAnim::EnterRotationAnim() {
  if (!board) return 0;
  float last = 0;
  const auto& rows = board->GetGrid();
  for (size_t r = 0; r < rows.size(); ++r) {
    float delay = static_cast<float>(r) * 0.01f;
    for (const auto& cell : rows[r]) {
      if (cell->isBlank || !cell->letterTile) continue;
      // The reference is copied into the callback and tested there, because the tile may be
      // destroyed during the delay.
      Ref<GridLetterTile> tile = cell->letterTile;
      CallWithDelay(this, delay, [tile] {
        if (tile) tile->RotationAnim();
      });
      // The result is the start delay of the last tile, without the turn's own duration: 5 full
      // rows give 0.04 s. A caller waiting for it goes on while tiles may still be turning.
      last = delay;
    }
  }
  return last;
}

float EnterAnim::EnterDropAnim() {
  if (!board) return 0;
  float length = 0;
  const auto& rows = board->GetGrid();
  for (size_t r = 0; r < rows.size(); ++r) {
    // Counts tiles, not columns, so a blank cell leaves no pause in the row's rhythm.
    int c = 0;
    for (const auto& cell : rows[r]) {
      if (cell->isBlank || !cell->letterTile) continue;
      // The third tile of row 2 starts at 0.4 + 0.1 = 0.5 s, which gives a length of 0.7 s.
      float delay = static_cast<float>(r) * 0.2f + static_cast<float>(c) * 0.05f;
      Ref<GridLetterTile> tile = cell->letterTile;
      CallWithDelay(this, delay, [tile] {
        // The 0.2 passed here is the same 0.2 added to the length below; change both together.
        if (tile) tile->DropAnim(tile->StartPos(), -1000, 0.2f);
      });
      length = delay + 0.2f;
      ++c;
    }
  }
  return length;
}

float EnterAnim::EnterScaleAnim() {
  if (!board) return 0;
  const auto& rows = board->GetGrid();
  bool any = false;
  for (size_t r = 0; r < rows.size(); ++r) {
    for (const auto& cell : rows[r]) {
      if (cell->isBlank || !cell->letterTile) continue;
      cell->letterTile->EnterScaleAnim(static_cast<float>(r) * 0.1f);
      any = true;
    }
  }
  // Each row starts 0.1 s after the one under it: with 4 rows the last starts at 0.3 s and the
  // result is 0.4 s. A grid without tiles gives 0, so nobody waits for nothing.
  return any ? static_cast<float>(rows.size()) * 0.1f : 0;
}

// --- the four unselected intros ---------------------------------------------------------------

float EnterAnim::EnterAnimBoom() {
  if (!boomCellAnim || !board) return 0;
  engine::RectTransform* rect = board->RectT();
  // An upper edge offset of -300 and a height of 800 give 300 + 400 + 100 = 800, the rise from
  // which the rows above row 0 start.
  Vector3 offset{0, std::abs(rect->offsetMax().y) + rect->rect().height / 2 + 100, 0};
  boomCellAnim->Init(&board->GetGrid(), board->transform()->position(), offset);
  float time = boomCellAnim->Anim() + 0.01f;
  Log::i("cell_anim boom time:" + base::ToGeneralText(time), Log::Normal);
  return time;
}

float EnterAnim::EnterCircleMove() {
  if (!circleMoveAnim || !board) return 0;
  // The intro keeps a pointer to the grid's rows, so Init is repeated before each run instead of
  // relying on an earlier one.
  circleMoveAnim->Init(&board->GetGrid());
  float time = circleMoveAnim->Anim() + 0.01f;
  Log::i("cell_anim circle time:" + base::ToGeneralText(time), Log::Normal);
  return time;
}

float EnterAnim::EnterMoveFromSideDown() {
  if (!moveFromSideAnim || !board) return 0;
  // Only the x of the board's position matters to this intro; its heights come from the first
  // bottom tile.
  moveFromSideAnim->Init(&board->GetGrid(), board->transform()->position());
  float time = moveFromSideAnim->Anim() + 0.01f;
  Log::i("cell_anim move from side time:" + base::ToGeneralText(time), Log::Normal);
  return time;
}

float EnterAnim::EnterMoveToRightBack() {
  // Returning 0 here leaves the tiles untouched, so tiles hidden by HideAllTile stay hidden.
  if (!moveToRightAnim || !board) return 0;
  moveToRightAnim->Init(&board->GetGrid());
  float time = moveToRightAnim->Anim() + 0.01f;
  Log::i("cell_anim move to right time:" + base::ToGeneralText(time), Log::Normal);
  return time;
}

// --- copies -----------------------------------------------------------------------------------

void EnterAnim::OnCloned(const engine::CloneMap& map) {
  // A reference field added to the component needs its own line here, or a copy could go on
  // driving the source's objects.
  top = map.Remap(top);
  titleAndWords = map.Remap(titleAndWords);
  bottom = map.Remap(bottom);
  board = map.Remap(board);
  topTarget = map.Remap(topTarget);
  bottomTarget = map.Remap(bottomTarget);
  boomCellAnim = map.Remap(boomCellAnim);
  circleMoveAnim = map.Remap(circleMoveAnim);
  moveFromSideAnim = map.Remap(moveFromSideAnim);
  moveToRightAnim = map.Remap(moveToRightAnim);
}

}  // namespace UI
