#pragma once
// The level screen's layout arithmetic, apart from the scene so that it can be checked alone:
// the booster row's fit, the daily-challenge title's fit and the word list's flow of lines.
//
//   RowFit fit = LevelScreenLayout::FitBottomRow(rowWidth, buttonWidth, activeButtons);
//   float scale = LevelScreenLayout::BestFit(1, room, preferred);
//   WordListFlow flow = LevelScreenLayout::FlowWordList(lineWidths, listWidth, 10, ySpace, 440);
//
// Units are the canvas's (1080 wide).
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/MathTypes.h"

namespace MainGame {

// The booster row: one scale for every child and the layout group's spacing.
struct RowFit {
  float scale = 1;
  float spacing = 32;
};

// The word list after its layout: each line's local position (its top-left corner under the
// list's top centre, rows going down from 0), the common scale and the list's height.
struct WordListFlow {
  std::vector<engine::Vector2> positions;  // one per line, in line order
  std::vector<int32_t> rows;               // the row of each line
  float scale = 1;
  float height = 100;  // 100 when there is no line
  int32_t shrinkSteps = 0;
};

// The bonus-word dialog's labels after their flow: each label's top-left corner and the
// container's height.
struct LabelFlow {
  std::vector<engine::Vector2> positions;
  float height = 0;
};

class LevelScreenLayout {
 public:
  static constexpr float kRowGap = 10;      // the least gap between booster buttons
  static constexpr float kMaxSpacing = 32;  // the row's spacing when buttons shrink
  static constexpr float kMinSpacing = 5;
  static constexpr float kLetterWidth = 58;  // one letter box of a word line
  static constexpr float kLinePadding = 7;   // at each end of a word line
  static constexpr float kLineHeight = 75;
  static constexpr float kShrinkStep = 0.1f;
  static constexpr float kTitleStep = 0.02f;
  // The title fit stops here: a room of 100 or less would otherwise drive the scale to zero or
  // below, and the title would vanish or mirror.
  static constexpr float kTitleMinScale = 0.02f;
  static constexpr float kWordListMaxHeight = 440;

  // k active buttons of width w in a row W wide: when w k + 10 (k - 1) > W every button scales by
  // (W - 10 (k - 1)) / k / w and the spacing is 32; otherwise scale 1 and spacing
  // (W - w k) / (k - 1) kept within 5 and 32 (32 for one button).
  static RowFit FitBottomRow(float rowWidth, float buttonWidth, int32_t activeCount);

  // From `scale`, lowers by 0.02 while scale x preferred > max; never below kTitleMinScale.
  // onStep hears each lowered scale.
  static float BestFit(float scale, float max, float preferred,
                       const std::function<void(float)>& onStep = nullptr);

  // A word line's width for a word of `letters` letters: 58 n + 14.
  static float LineWidth(int32_t letters) {
    return kLetterWidth * static_cast<float>(letters) + 2 * kLinePadding;
  }

  // Rows filled left to right: a line joins the row while the row with it (the lines' scaled
  // widths and xSpace between neighbours) is at most the list's width; a line wider than the
  // list has a row of its own. Each row is centred; row r stands at y = -r (75 + ySpace) scale,
  // and a line's x advances by (width + xSpace) scale. Height: ySpace R + 75 scale (R + 1) for
  // rows 0 .. R.
  // While the list is taller than maxHeight every line shrinks by 0.1 and the rows are filled
  // again. `widths` are unscaled line widths.
  // Labels of the given preferred sizes in a container W x H, left to right from (-W/2, -34):
  // a label that would pass W/2 starts a new line at the left, lower by its height + 10; labels
  // on a line are 50 apart. The container grows to max(H, |y| + 60) so a long list scrolls.
  static LabelFlow FlowLabels(const std::vector<engine::Vector2>& sizes, float W, float H);

  static WordListFlow FlowWordList(const std::vector<float>& widths, float listWidth, float xSpace,
                                   float ySpace, float maxHeight);
};

}  // namespace MainGame
