/*
 * Works out the paths and timings of four tile intros. Each Anim walks the borrowed rows, shows
 * every tile, puts it at its start point and hands a delayed motion ending at StartPos to the
 * tween code. It returns at once with a length in seconds for the caller to wait out. Init must
 * come first, since without rows Anim returns 0, and the grid must outlive the pointer kept here.
 */
#include "puzzle/board/CellIntroAnims.h"

#include <algorithm>
#include <cmath>

#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "presentation/tweens/GlideHelper.h"
#include "puzzle/board/GridLetterTile.h"

namespace MainGame {

using engine::Vector3;
using TesselFramework::GlideHelper;
using UI::Board::GridLetterTile;

namespace {

// Folds a null cell, a blank cell and a cell without a tile into one null, so the loops need a
// single test.
GridLetterTile* TileOf(const UI::Board::GridHandler::CellPtr& cell) {
  return cell && !cell->isBlank ? cell->letterTile.get() : nullptr;
}

float Sign(int v) {
  return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f);
}

}  // namespace

// --- boom -------------------------------------------------------------------------------------

void BoomCellAnim::Init(const CellRows* rows, Vector3 pos, Vector3 offset) {
  items = rows;
  startPos = pos;
  offsetPos = offset;
}

float BoomCellAnim::Anim() {
  if (!items) return 0;
  float length = 0;
  auto screenHeight = static_cast<float>(engine::Screen::height());
  for (size_t i = 0; i < items->size(); ++i) {
    const auto& row = (*items)[i];
    auto n = static_cast<int>(row.size());
    int half = n / 2;
    // Row 0 starts at startPos itself, and every row above it starts offsetPos away.
    Vector3 o = i == 0 ? startPos : startPos + offsetPos;
    for (int k = 0; k < n; ++k) {
      GridLetterTile* tile = TileOf(row[static_cast<size_t>(k)]);
      if (!tile) continue;  // blank cells count in k
      engine::Transform* t = tile->transform();
      tile->gameObject()->SetActive(true);
      t->set_position(o);
      // The sign picks the side the curve bends to. With 5 columns half is 2: columns 0 and 1 bend
      // left, 2 goes without a sideways bend, 3 and 4 bend right.
      float s = Sign(k - half);
      float d = std::abs(tile->StartPos().x - startPos.x) / 3;
      // Later columns arc higher, up to half the screen: at height 1920 with 4 columns, column 0
      // gets 240 and column 3 gets 960.
      float h = screenHeight * 0.5f / static_cast<float>(n) * static_cast<float>(k + 1);
      Vector3 p1{o.x + (d + v1.x) * s, o.y + v1.y + h, o.z};
      Vector3 p2{o.x + (d + v2.x) * s, o.y + v2.y + h, o.z};
      float delay = itemDelay * static_cast<float>(k) + lineDelay * static_cast<float>(i);
      // With the default values, row 2, column 3 waits 0.06 + 0.2 = 0.26 s and flies for 1.03 s,
      // so it ends at 1.29 s.
      float time = interval + intervalOffset * static_cast<float>(k);
      GlideHelper::DoBezierMove(t, o, p1, p2, tile->StartPos(), segment, delay, time, delta);
      length = delay + time;
    }
  }
  return length;
}

// --- circle -----------------------------------------------------------------------------------

float CircleMoveAnim::Anim() {
  if (!items || items->empty()) return 0;
  const auto& bottom = items->front();
  GridLetterTile *first = nullptr, *lastInRow = nullptr, *lastOfGrid = nullptr;
  for (const auto& cell : bottom) {
    if (GridLetterTile* tile = TileOf(cell)) {
      if (!first) first = tile;
      lastInRow = tile;
    }
  }
  // Searches from the top row down and from right to left, so rows holding only blanks at the top
  // are passed over.
  for (auto row = items->rbegin(); row != items->rend() && !lastOfGrid; ++row) {
    for (auto cell = row->rbegin(); cell != row->rend() && !lastOfGrid; ++cell)
      lastOfGrid = TileOf(*cell);
  }
  if (!first || !lastOfGrid) return 0;
  Vector3 a = first->StartPos(), b = lastInRow->StartPos(), top = lastOfGrid->StartPos();
  // The middle of the board, taken from resting places: a bottom row from x 100 to 500 at y 200,
  // with the last tile at y 800, gives (300, 500).
  Vector3 centre{(a.x + b.x) / 2, (a.y + top.y) / 2, a.z};
  auto radius = static_cast<float>(engine::Screen::height() / 2);
  float longest = 0;
  for (const auto& row : *items) {
    for (const auto& cell : row) {
      GridLetterTile* tile = TileOf(cell);
      if (!tile) continue;
      Vector3 v = tile->StartPos() - centre;
      float distance = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
      // A tile resting at the centre has no direction; the zero vector avoids dividing by zero and
      // makes it start at the centre.
      Vector3 dir = distance > 0.00001f ? v * (1 / distance) : Vector3{};
      engine::Transform* t = tile->transform();
      tile->gameObject()->SetActive(true);
      t->set_position(centre + dir * radius);
      // Earlier tweens on the tile would fight over its position. The kill has to precede
      // TweenMove, or it would end the new motion as well.
      engine::Tweens::Kill(t);
      float delay = distance * circleDelay;
      engine::TweenMove(t, tile->StartPos(), interval).SetDelay(delay);
      // Distance from the centre doesn't grow in visiting order, so the largest delay is kept; the
      // shared interval is added once at the end.
      longest = std::max(longest, delay);
    }
  }
  return longest + interval;
}

// --- from the sides ---------------------------------------------------------------------------

void MoveFromSideAnim::Init(const CellRows* rows, Vector3 pos) {
  items = rows;
  pivotPos = pos;
}

float MoveFromSideAnim::Anim() {
  if (!items || items->empty()) return 0;
  GridLetterTile* firstBottom = nullptr;
  for (const auto& cell : items->front()) {
    if ((firstBottom = TileOf(cell))) break;
  }
  // The heights below are measured from a bottom-row tile; without one the intro ends before any
  // tile is shown or moved.
  if (!firstBottom) return 0;
  auto w = static_cast<float>(engine::Screen::width());
  auto h = static_cast<float>(engine::Screen::height());
  // For a first tile at y 300 and a screen height of 1800, y0 is 1500 and the curve's base height
  // c is 900.
  float y0 = firstBottom->StartPos().y + h / 1.5f;
  // With the pivot at x 500 on a screen 1000 wide, the tiles start at x -100 and 1100, which is
  // disOffset beyond either edge.
  float xL = pivotPos.x - (disOffset + w * 0.5f);
  float xR = pivotPos.x + disOffset + w * 0.5f;
  float c = y0 - h / 3;
  float length = 0;
  for (size_t r = 0; r < items->size(); ++r) {
    const auto& row = (*items)[r];
    auto n = static_cast<int>(row.size());
    for (int col = 0; col < n; ++col) {
      GridLetterTile* tile = TileOf(row[static_cast<size_t>(col)]);
      if (!tile) continue;
      Vector3 end = tile->StartPos();
      // With 5 columns the limit is 2, so columns 0 and 1 come from the left and the middle one
      // from the right; 4 columns split evenly.
      bool left = static_cast<float>(col) < static_cast<float>(n - 1) * 0.5f;
      Vector3 start{left ? xL : xR, y0, end.z};
      float x1 = left ? xL + std::abs(end.x - xL) / 3 : xR - std::abs(end.x - xR) / 3;
      float side = left ? 1.0f : -1.0f;
      // The default v1.y and v2.y are negative, so subtracting them lifts the control points: with
      // c at 900 they lie at 1500 and 1300.
      Vector3 p1{x1 + side * v1.x, c - v1.y, 0};
      Vector3 p2{x1 + side * v2.x, c - v2.y, 0};
      // Counts columns inward from the tile's own side, so both outer columns start first: of 5
      // columns, column 4 gets 0 and column 2 gets 2.
      int j = left ? col : n - 1 - col;
      float delay = rowDelay * static_cast<float>(r) + colDelay * static_cast<float>(j);
      tile->gameObject()->SetActive(true);
      tile->transform()->set_position(start);
      GlideHelper::DoBezierMove(tile->transform(), start, p1, p2, end, segment, delay, interval, 0)
          .SetEase(engine::Ease::InQuad);
      length = delay + interval;
    }
  }
  return length;
}

// --- to the right and back --------------------------------------------------------------------

float MoveToRightAnim::Anim() {
  if (!items) return 0;
  auto w = static_cast<float>(engine::Screen::width());
  float length = 0;
  for (size_t r = 0; r < items->size(); ++r) {
    const auto& row = (*items)[r];
    for (size_t col = 0; col < row.size(); ++col) {
      GridLetterTile* tile = TileOf(row[col]);
      if (!tile) continue;
      engine::Transform* t = tile->transform();
      Vector3 rest = tile->StartPos();
      tile->gameObject()->SetActive(true);
      t->set_position(rest - Vector3{posOffset + w, 0, 0});
      float delay = rowDelay * static_cast<float>(r) + colDelay * static_cast<float>(col);
      // One sequence per tile keeps the return from starting before the overshoot ends. With the
      // defaults, a tile of row 3 resting at x 400 runs to 550 and then settles back; row 0 has no
      // overshoot.
      GlideHelper::DoSequence()
          .Append(engine::TweenMove(t, rest + Vector3{moveOffset * static_cast<float>(r), 0, 0},
                                    interval)
                      .SetEase(engine::Ease::OutQuad))
          .Append(engine::TweenMove(t, rest, backTime))
          .SetDelay(delay);
      // Row 3, column 4 waits 0.07 s, moves for 0.6 s and returns in 0.1 s, ending at 0.77 s.
      length = delay + interval + backTime;
    }
  }
  return length;
}

}  // namespace MainGame
