#pragma once
// GameBoard: the controller of one level on the in-level screen. It sits between the tile grid
// (GridHandler), which turns a drag into a run of cells and a word, and the word list, and
// decides what a finished drag means: a level word found, a level word found again, a bonus
// word or a wrong word. It plays the word-found sequence (letters fly along a Bezier curve to the
// word list, the tiles go and the ones above drop), counts the combo, keeps the board solvable by
// shuffling by itself when no level word can be spelled, and ends the level when the last word
// has landed. Its boosters are in GameBoard_Boosters.cpp.
//
// The screen sets the references below on its template (or in code) and calls Init once the
// level's progress and board are ready:
//
//   board->grid = grid; board->wordList = wordList; ...    // a missing view is skipped
//   board->Init();                                          // once per level start
//   bool charged = board->TipsWord();                       // a booster; charge only on true
//
// Judging a drag (OnWordSelected, from the grid):
//   - a level word already found: sound "findRepeat", vibration Repeat, the tiles twist;
//   - a level word not yet found: the word-found sequence; the free-search offer is cancelled;
//   - a bonus word: recorded (or, found before, the toast "already_collected" and the twist), the
//     letters fly to the bonus button, sound "find_rewardCi", event "swipe_bonus_word";
//   - anything else: the combo run ends; a run of two or more cells counts as an error; the
//     invalid-word shake, sound "find_error" at 0.5, vibration Wrong.
//
// Finish: 0.3 s plus two frames after the last word's letters have landed, unless another flight
// paused the check (event PauseGameFinishCheck) until AllFlyFinish. Letters that never started
// (a missing tile, an empty pool) are not waited for: when none started, the arrival runs at once.
//
// Keeping the board solvable: with no selectable word, up to five automatic shuffles in a row
// ("auto_shuffle"); the sixth empty check logs "shuffle failed count >5" and gives the level up
// (LevelPlayHost::ForceStartGame), as does an automatic shuffle that makes no board.
//
// Everything bound to this component (tweens, timers, routines, event listeners) dies with it.
// Main thread only.
#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/MathTypes.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "puzzle/board/GridHandler.h"
#include "puzzle/level/LevelViews.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

namespace UI {

class Combo;
class MainGameButtonAnim;
class TextPreview;

class GameBoard : public engine::Cloneable<GameBoard> {
 public:
  static constexpr std::string_view kComponentName = "GameBoard";

  // The flying letters' pool and its template (GameMgr.letterTextPoolName, letterTextFormletName).
  static constexpr const char* kLetterTextPoolName = "flyLetterPool";
  static constexpr const char* kLetterTextFormletName = "UI/Board/LetterText";
  static constexpr int kLetterPoolMax = 50;
  static constexpr int kLetterPoolInit = 10;
  static constexpr float kFlyTime = 0.5f;     // seconds of a letter's flight
  static constexpr int kFlySegments = 5;      // straight legs of the Bezier flight
  static constexpr float kFinishWait = 0.3f;  // seconds between the last landing and the finish
  static constexpr float kBoardTopGap = 120;  // units between the word list and the grid
  static constexpr int kMaxAutoShuffles = 5;  // automatic shuffles in a row before giving up
  static constexpr int kMaxSelectSound = 9;   // "select_m1" .. "select_m9"

  // --- references set by the screen ---
  engine::Ref<UI::Board::GridHandler> grid;
  engine::Ref<engine::RectTransform> boardRect;
  engine::Ref<engine::Behaviour> wordList;  // an IWordListView
  engine::Ref<TextPreview> preview;
  engine::Ref<engine::Transform> extraBtn;  // the bonus button: target of bonus flights
  engine::Ref<Combo> combo;
  engine::Ref<engine::Behaviour> guide;  // an INoviceGuide
  engine::Ref<MainGameButtonAnim> anim;
  // MainGamePanel.uiEffectRoot: the layer of the flying letters and the effects.
  engine::Ref<engine::Transform> uiEffectRoot;
  // MainGamePanel.newMissionBtn: where the mission star flies; optional.
  engine::Ref<engine::Transform> newMissionBtn;
  // The screen's highest sorting order; effects show one above it.
  int32_t effectSortingOrder = 0;
  // MainGamePanel.OnNewMissionEffectFlyFinish, run when the mission star arrives.
  std::function<void()> onMissionStarArrived;
  // The height of the word list, for the grid area's top edge (set before Init).
  float wordListHeight = 0;

  // --- the level ---
  void Init();
  void UpdateSelectableWords();
  void OnShuffleFinish();
  void TryCheckGameFinishState();
  void ShowCombo();
  // A tester's hook: one more in the run (0 again above 10), then ShowCombo.
  void TestCombo();

  // --- grid handlers (subscribed in Init; public so tests and scripts can judge a run) ---
  void OnSelectedWordChanged(const std::string& word);
  void OnWordSelected(const std::string& word, const std::vector<UI::Board::CellPos>& position,
                      bool horizontal, bool forward);

  // --- boosters (GameBoard_Boosters.cpp); true: something was done that may be charged ---
  bool TipsWord();
  bool SearchWord(bool hint);
  bool LightningWord();
  // True when the board was regenerated; a failed generation keeps the old board, charges
  // nothing and is logged and reported ("shuffle_failed").
  bool ShuffleBoard(bool force);
  void CancelSearchTimer();

  // --- state, for the screen, the dump and tests ---
  int32_t continuousFindNumber() const { return m_ContinuousFindNumber; }
  int32_t continuousErrorCount() const { return m_ContinuousErrorCount; }
  int32_t checkCount() const { return m_CheckCount; }
  // How often the board asked the host to finish the level, and to give it up.
  int32_t finishCalls() const { return m_FinishCalls; }
  int32_t forceStartCalls() const { return m_ForceStartCalls; }
  int32_t shuffleFailedCount() const { return m_ShuffleFailedCount; }
  int32_t searchTimerId() const { return m_SearchTimerId; }
  bool textFlying() const { return m_TextFlying; }
  bool allFlyFinish() const { return _allFlyFinish; }
  bool jumpHint() const { return m_JumpHint; }
  int32_t soundLength() const { return m_SoundLength; }
  // The grid area's top offset change of Init: old - word list height - 120.
  static float LoweredTop(float oldTop, float wordListHeight) {
    return oldTop - wordListHeight - kBoardTopGap;
  }
  // "select_m" + min(length, 9) for a selection of `length` letters (UTF-16 units).
  static std::string SelectSoundName(int32_t length);
  // The combo step shown after a run of `run` words (0: none).
  static int32_t ComboStep(int32_t run, bool testCombo);

 protected:
  void OnCloned(const engine::CloneMap& map) override;
  void OnDestroy() override;

 private:
  IWordListView* WordListView() const;
  INoviceGuide* NoviceGuide() const;

  // Word check
  void OnFindErrorWord(const std::vector<UI::Board::CellPos>& position);
  void OnExtraWordFind(const std::string& word, const std::vector<UI::Board::CellPos>& position);
  engine::Routine WordFoundRoutine(std::string word, std::vector<UI::Board::CellPos> position,
                                   bool horizontal, bool forward);
  // Starts the letters' flight; false when it could not start.
  void PlayFindAnim(const std::string& word, const std::vector<UI::Board::CellPos>& positions);
  void OnLettersArrived(const std::string& word);
  void PlayFindExtraAnim(const std::vector<UI::Board::CellPos>& positions);
  void OnArrival();
  void TryMissionWordFind(const std::string& word);
  engine::Routine FinishRoutine();
  // The pool of flying letters (made once for the run, its template copy hidden under the pool
  // manager).
  void EnsureTextPool();
  engine::GameObject* CreateTextObj();
  void GiveUpLevel();
  // A screen effect playing the current skin's animation; null when the effect does not exist.
  engine::GameObject* ShowEffect(const std::string& name, engine::Vector3 pos, float life,
                                 int sortOffset, const std::string& anim);

  // Game events
  void OnThemeChangeEvent(int32_t key, std::vector<std::any>& args);
  void OnAllFlyFinishEvent(int32_t key, std::vector<std::any>& args);
  void OnPauseFinishCheckEvent(int32_t key, std::vector<std::any>& args);

  // Boosters (GameBoard_Boosters.cpp)
  void BoardReady();
  void CheckNeedAutoTips();
  void CheckShowSearch();
  void OnSearchTimer(int count);

  int32_t m_SoundLength = 0;
  int32_t m_ContinuousFindNumber = 0;
  int32_t m_ContinuousErrorCount = 0;
  int32_t m_CheckCount = 0;
  int32_t m_FinishCalls = 0;
  int32_t m_ForceStartCalls = 0;
  bool m_JumpHint = false;
  int32_t m_ShuffleFailedCount = 0;
  int32_t m_SearchTimerId = -1;
  bool m_TextFlying = false;
  bool _allFlyFinish = true;
  std::array<float, 3> m_ExtraWordScale{0.3f, 0.3f, 1.0f};
  std::vector<std::string> m_TempRemoveWords;
  engine::RoutineHandle m_FinishRoutine;
  bool m_EventsRegistered = false;
};

}  // namespace UI
