#pragma once
// EnterAnim: brings the board in when a level opens. The areas of the level screen (the top bar,
// the bottom button bar, the title and word list) fade and slide in, and the letter tiles arrive
// with one of the tile intros; the finish callbacks run at the end (the level screen's start of
// play is one of them).
//
//   enterAnim->HideMainPage();          // the level title, new-page style
//   enterAnim->AddFinished([this] { StartGame(); });
//   enterAnim->StartEnterAnim();
//
// Pages: any level but a daily-challenge level (BoardHost::IsStartPageNewAnim) plays the new
// page: the tile intro first (rotation, or drop with a block skin), then the bars; the classic
// page starts the rotation intro (none under the topic block-skin test), slides the bars in from
// where they are, then plays the scale intro under that test. Intro lengths:
//   rotation  (last row with a tile) x 0.01 s; each tile of row r starts after r x 0.01 s
//   drop      the last tile's delay r x 0.2 + c x 0.05 (c counts the row's tiles) + 0.2 s; each
//             tile falls from 1000 above its place in 0.2 s
//   scale     rows x 0.1 s; row r pops in after r x 0.1 s
// A grid without tiles starts nothing and takes 0 s. Every sequence, delayed call and tween runs
// on this component or on the tile it moves, so each stops with its owner.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/MathTypes.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class CanvasGroup;
class Transform;
}  // namespace engine

namespace MainGame {
class BoomCellAnim;
class CircleMoveAnim;
class MoveFromSideAnim;
class MoveToRightAnim;
}  // namespace MainGame

namespace UI {

namespace Board {
class GridHandler;
}

class EnterAnim : public engine::Cloneable<EnterAnim> {
 public:
  static constexpr std::string_view kComponentName = "EnterAnim";

  // --- template fields ---
  engine::Ref<engine::CanvasGroup> top, titleAndWords, bottom;
  engine::Ref<Board::GridHandler> board;  // whose cell rows are animated
  engine::Ref<engine::Transform> topTarget, bottomTarget;
  engine::Ref<MainGame::BoomCellAnim> boomCellAnim;
  engine::Ref<MainGame::CircleMoveAnim> circleMoveAnim;
  engine::Ref<MainGame::MoveFromSideAnim> moveFromSideAnim;
  engine::Ref<MainGame::MoveToRightAnim> moveToRightAnim;

  // onAnimFinished: every callback added runs, in order, once per sequence.
  void AddFinished(std::function<void()> callback);

  void StartEnterAnim();
  void PlayAnim();
  void HideMainPage();
  void UpdateTitleAndWordsAlpha(float alpha);
  void UpdateButtonsAlpha(float alpha);

  // The tile intros; each returns its length in seconds.
  float EnterRotationAnim();
  float EnterDropAnim();
  float EnterScaleAnim();
  float PlayTileEnterAnim() { return EnterScaleAnim(); }
  float EnterAnimBoom();
  float EnterCircleMove();
  float EnterMoveFromSideDown();
  float EnterMoveToRightBack();

  bool playing() const { return m_Sequence.IsRunning(); }

 protected:
  void Awake() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void HideAllTile();
  void SlideBarsIn(engine::Vector3 topFrom, engine::Vector3 bottomFrom);
  void Finish();
  engine::Routine NewPageSequence();
  engine::Routine ClassicPageSequence();

  std::vector<std::function<void()>> m_OnAnimFinished;
  engine::Vector3 topOriginalPos, botOriginalPos;
  engine::RoutineHandle m_Sequence;
};

}  // namespace UI
