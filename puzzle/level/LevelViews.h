#pragma once
// The views of the in-level screen that the controller (GameBoard) drives but that the screen
// owns: the word list, the first-level tutorial and the booster buttons' animation parts. The
// screen's components implement these; GameBoard and MainGameButtonAnim hold them as behaviours
// (engine::Ref, so a destroyed view reads null) and reach them through these interfaces.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/MathTypes.h"

namespace UI {

// The word list (WordList) as the controller sees it.
class IWordListView {
 public:
  virtual ~IWordListView() = default;

  // One letter slot of a word line: where a flying letter lands and the size it lands at.
  struct LetterSlot {
    engine::Vector3 worldPos;
    int32_t fontSize = 0;
  };
  // WordList.GetFindWords: the slots of the word's line, one a letter; none without such a line.
  virtual std::optional<std::vector<LetterSlot>> GetFindWords(const std::string& word) = 0;
  // WordList.ShowFind: marks the word found.
  virtual void ShowFind(const std::string& word) = 0;
  // WordList.UpdateCanFind: after the selectable words were recomputed.
  virtual void UpdateCanFind() = 0;
  // The centre of the word's line in world space; none without such a line.
  virtual std::optional<engine::Vector3> WordLineCenter(const std::string& word) = 0;
  // WordList.m_WordLines: the word of each line, in the list's own order.
  virtual std::vector<std::string> WordLineWords() = 0;
  // CustomExtensions.SortRandom on m_WordLines (the global random source): the list keeps the
  // new order.
  virtual void ShuffleWordLines() = 0;
  // WordLine.DoLightningAnim(first, last) on the line at `lineIndex` of WordLineWords.
  virtual void DoLightningAnim(int32_t lineIndex, int32_t first, int32_t last) = 0;
};

// The first-level tutorial (NoviceGuide).
class INoviceGuide {
 public:
  virtual ~INoviceGuide() = default;
  virtual void WordSelected(const std::string& word) = 0;
  virtual void UpdateNoviceWord() = 0;
  // A message on the tutorial overlay for `seconds`, hiding itself when `autoHide`.
  virtual void ShowToast(const std::string& text, float seconds, bool autoHide) = 0;
};

// A booster button's animation part (PropBtnAnim).
class IPropBtnAnim {
 public:
  virtual ~IPropBtnAnim() = default;
  // The button's light for `seconds`.
  virtual void PlayLight(float seconds) = 0;
  virtual void StartJump() = 0;
  virtual void StopJump() = 0;
};

}  // namespace UI
