#pragma once
// NoviceGuide: the tutorial of a brand-new player's first level. It guides the level's words one
// at a time: the cover layer shows over the board, the tiles of the first selectable word are
// lifted into the tutorial's own tile layer above it, a box names the word ("novice_guide_hint_1"
// for the first word, 2 for the second, 3 for every later one) above every tile that stands over
// the word, and a hand slides from the first letter to the last, its fingertip under the letters
// (word length x 0.5 s, then 1 s without the hand) until a finger touches.
// Only the guided tiles can be selected. When no word is left the tutorial stores that it was
// shown, counts the level and starts level 2 itself, without the level-complete screen.
//
//   guide->StartNoviceGuide();        // at the start of play on the first level
//   guide->WordSelected(word);        // every swipe of the first level
//   guide->UpdateNoviceWord();        // after a found word's flight: the next word or the end
//
// The box also serves the controller on levels 2 and 3 (ShowToast with auto-hide).
// The back key is paused while the tutorial runs.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventInterfaces.h"
#include "puzzle/board/GridHandler.h"
#include "puzzle/level/LevelViews.h"
#include "puzzle/model/SelectableWord.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace MainGame {

class NoviceGuide : public engine::Cloneable<NoviceGuide>,
                    public engine::IPointerDownHandler,
                    public engine::IDragHandler,
                    public engine::IPointerUpHandler,
                    public UI::INoviceGuide {
 public:
  static constexpr std::string_view kComponentName = "NoviceGuide";
  static constexpr float kHandSecondsPerLetter = 0.5f;
  static constexpr float kHandPause = 1;
  // The fingertip's place on a tile: this part of the tile's height below its centre.
  static constexpr float kHandBelowCentre = 0.36f;
  // Hints are "novice_guide_hint_1" to "novice_guide_hint_3".
  static constexpr int32_t kLastHintIndex = 3;

  engine::Ref<UI::Board::GridHandler> gridHandler;
  engine::Ref<engine::RectTransform> grid;  // the tutorial's tile layer
  engine::Ref<engine::CanvasGroup> content;
  engine::Ref<engine::Image> hand;
  engine::Ref<engine::CanvasGroup> toast;
  engine::Ref<engine::Text> toastText;
  engine::Ref<engine::Transform> combo;

  void StartNoviceGuide();
  void WordSelected(const std::string& word) override;
  void UpdateNoviceWord() override;
  void ShowToast(const std::string& message, float time, bool autoHide) override;
  void HideToast();
  // Draws the glyphs of the hint messages (and of letters, the words they name) in the toast's
  // face, so that the first hint of play rasterises nothing.
  void PrepareGlyphs(const std::string& letters) const;

  // The hint number after `index`: one more, kept within 1 to kLastHintIndex.
  static int32_t NextHintIndex(int32_t index);
  static float HandPassSeconds(size_t letters) {
    return static_cast<float>(letters) * kHandSecondsPerLetter;
  }

  int32_t hintIndex() const { return _index; }
  bool guiding() const { return _selectable.has_value(); }
  const std::string& guidedWord() const { return m_GuidedWord; }
  bool handPlaying() const { return _isHandPlaying; }

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

 protected:
  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::Routine WordStep();
  engine::Routine Finish();
  void PlayHandMoveAnim();
  void StopHandMove();
  void SetLayer(engine::CanvasGroup* group, bool on);
  UI::Board::GridHandler::CellPtr HitCell(engine::Vector2 screenPoint) const;
  void PlaceToast();

  std::vector<UI::Board::GridHandler::CellPtr> _cells;
  std::optional<Model::Board::SelectableWord> _selectable;
  std::string m_GuidedWord;
  UI::Board::GridHandler::CellPtr _start;
  UI::Board::GridHandler::CellPtr _end;
  bool _isHandPlaying = false;
  bool _isTouch = false;
  int32_t _index = 0;
  std::vector<std::string> m_Words;
  engine::Tween m_HandTween;
  engine::Tween m_HandDelay;
  engine::RoutineHandle m_Step;
  engine::RoutineHandle m_ToastHide;
};

}  // namespace MainGame
