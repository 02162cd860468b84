#pragma once
// Four more tile intros the entry animation can start (EnterAnim::EnterAnimBoom and its
// neighbours); no page chooses them today. Each takes the grid's cell rows (row 0 at the bottom;
// blank cells are skipped, and counted where noted), flies every tile to its set-up world
// position (GridLetterTile::StartPos) and returns its length in seconds (0 without rows). The
// motions are tweens on the tiles, so each dies with its tile.
//
//   BoomCellAnim      rows burst up from the board's origin along Bezier curves, row by row
//   CircleMoveAnim    tiles fly in from a circle of half the screen height around the board
//   MoveFromSideAnim  tiles swing in from both sides along Bezier curves, in-quad eased
//   MoveToRightAnim   tiles slide in from the left, overshoot right by row, and settle
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/MathTypes.h"
#include "puzzle/board/GridHandler.h"

namespace MainGame {

using CellRows = UI::Board::GridHandler::Grid;

class BoomCellAnim : public engine::Cloneable<BoomCellAnim> {
 public:
  static constexpr std::string_view kComponentName = "BoomCellAnim";
  engine::Vector3 v1{10, 190, 0};
  engine::Vector3 v2{60, 40, 0};
  int segment = 10;
  float itemDelay = 0.02f;
  float lineDelay = 0.1f;
  float interval = 1;
  float intervalOffset = 0.01f;
  float delta = 0.005f;  // each Bezier leg this much shorter than the one before
  engine::Vector3 startPos, offsetPos;

  void Init(const CellRows* rows, engine::Vector3 pos, engine::Vector3 offset);
  float Anim();

 private:
  const CellRows* items = nullptr;
};

class CircleMoveAnim : public engine::Cloneable<CircleMoveAnim> {
 public:
  static constexpr std::string_view kComponentName = "CircleMoveAnim";
  float circleDelay = 0.0001f;
  float interval = 1;

  void Init(const CellRows* rows) { items = rows; }
  float Anim();

 private:
  const CellRows* items = nullptr;
};

class MoveFromSideAnim : public engine::Cloneable<MoveFromSideAnim> {
 public:
  static constexpr std::string_view kComponentName = "MoveFromSideAnim";
  float disOffset = 100;
  engine::Vector3 v1{10, -600, 0};
  engine::Vector3 v2{150, -400, 0};
  int segment = 10;
  float interval = 0.6f;
  float colDelay = 0.05f;
  float rowDelay = 0.05f;
  engine::Vector3 pivotPos;

  void Init(const CellRows* rows, engine::Vector3 pos);
  float Anim();

 private:
  const CellRows* items = nullptr;
};

class MoveToRightAnim : public engine::Cloneable<MoveToRightAnim> {
 public:
  static constexpr std::string_view kComponentName = "MoveToRightAnim";
  float interval = 0.6f;
  float rowDelay = 0.01f;
  float colDelay = 0.01f;
  float moveOffset = 50;
  float backTime = 0.1f;
  float posOffset = 100;

  void Init(const CellRows* rows) { items = rows; }
  float Anim();

 private:
  const CellRows* items = nullptr;
};

}  // namespace MainGame
