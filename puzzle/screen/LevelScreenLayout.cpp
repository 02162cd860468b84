/*
 * Computes sizes and positions from plain numbers, touching no scene object and keeping no state
 * between calls. The word list is laid out by FlowOnce, one complete pass at a fixed scale, which
 * FlowWordList repeats at smaller scales until the height fits or the scale reaches its floor.
 * Positions have y falling from the top and x measured from the centre.
 */
#include "puzzle/screen/LevelScreenLayout.h"

#include <algorithm>
#include <cmath>

namespace MainGame {

RowFit LevelScreenLayout::FitBottomRow(float W, float w, int32_t k) {
  RowFit fit;
  // No buttons or no width gives the defaults, scale 1 and spacing 32, and keeps the divisions
  // below away from zero.
  if (k <= 0 || w <= 0) return fit;
  const float kf = static_cast<float>(k);
  if (w * kf + kRowGap * (kf - 1) > W) {
    fit.scale = (W - kRowGap * (kf - 1)) / kf / w;
    fit.spacing = kMaxSpacing;
    return fit;
  }
  fit.scale = 1;
  // For example, five buttons of 200 in 1080 leave 80 over four gaps, a spacing of 20. One button
  // has no gap to divide by.
  fit.spacing =
      k == 1 ? kMaxSpacing : std::clamp((W - w * kf) / (kf - 1), kMinSpacing, kMaxSpacing);
  return fit;
}

float LevelScreenLayout::BestFit(float scale, float max, float preferred,
                                 const std::function<void(float)>& onStep) {
  // With preferred 500 and max 485, the scale goes from 1 to 0.98 (490) and stops at 0.96 (480).
  // The second test looks at the next scale, so the floor is not crossed.
  while (scale * preferred > max && scale - kTitleStep >= kTitleMinScale) {
    scale -= kTitleStep;
    if (onStep) onStep(scale);
  }
  return scale;
}

namespace {

// One pass of the flow at a given scale; returns the list's height.
float FlowOnce(const std::vector<float>& widths, float W, float xSpace, float ySpace, float scale,
               WordListFlow& out) {
  const float h = LevelScreenLayout::kLineHeight;
  // Both lists are reset, so a later pass can reuse the same result object.
  out.positions.assign(widths.size(), {});
  out.rows.assign(widths.size(), 0);
  if (widths.empty()) return 100;
  int32_t row = 0;
  std::vector<size_t> current;
  float currentWidth = 0;  // scaled widths plus the gaps between them
  auto place = [&] {
    // At scale 1, widths 130 and 188 with a gap of 10 make a row of 328, so the lines start at
    // -164 and -24.
    float x = -currentWidth / 2;
    const float y = -static_cast<float>(row) * (h + ySpace) * scale;
    for (size_t i : current) {
      out.positions[i] = {x, y};
      out.rows[i] = row;
      x += (widths[i] + xSpace) * scale;
    }
  };
  for (size_t i = 0; i < widths.size(); ++i) {
    const float wi = widths[i] * scale;
    float with = current.empty() ? wi : currentWidth + xSpace + wi;
    // The empty-row test lets an overwide line stand alone instead of leaving a blank row before
    // it.
    if (!current.empty() && with > W) {
      place();
      ++row;
      current.clear();
      with = wi;
    }
    current.push_back(i);
    currentWidth = with;
  }
  // The loop places a row only when the next one begins, so the last is still pending here.
  place();
  const float rows = static_cast<float>(row);
  return ySpace * rows + h * scale * (rows + 1);
}

}  // namespace

WordListFlow LevelScreenLayout::FlowWordList(const std::vector<float>& widths, float listWidth,
                                             float xSpace, float ySpace, float maxHeight) {
  WordListFlow flow;
  float scale = 1;
  flow.height = FlowOnce(widths, listWidth, xSpace, ySpace, scale, flow);
  // Each step shrinks by a tenth; stop before the lines would vanish.
  while (flow.height > maxHeight && scale - kShrinkStep > kShrinkStep / 2) {
    // Nine steps at most, down to about 0.1; the half-step margin in the test absorbs float drift.
    // The list may still be too tall then.
    scale -= kShrinkStep;
    ++flow.shrinkSteps;
    flow.height = FlowOnce(widths, listWidth, xSpace, ySpace, scale, flow);
  }
  flow.scale = scale;
  return flow;
}

LabelFlow LevelScreenLayout::FlowLabels(const std::vector<engine::Vector2>& sizes, float W,
                                        float H) {
  LabelFlow flow;
  float x = -W / 2;
  float y = -34;
  for (const engine::Vector2& size : sizes) {
    // With W 600 and labels of 200 x 40, two fit at -300 and -50; the third would end at 400, so
    // it moves to -300, with y going from -34 to -84.
    if (x + size.x > W / 2) {
      y = y - size.y - 10;
      x = -W / 2;
    }
    flow.positions.push_back({x, y});
    x = x + size.x + 50;
  }
  flow.height = std::max(H, std::abs(y) + 60);
  return flow;
}

}  // namespace MainGame
