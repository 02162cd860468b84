/*
 * Samples a colour that varies over t. Colour and alpha are separate tracks, each sorted once by
 * the constructor and searched on its own in Evaluate, so their keys need not share times. Outside
 * its keys a track holds its end value.
 */
#include "engine/shared/Gradient.h"

#include <algorithm>

namespace engine {

Gradient::Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas)
    : colors_(std::move(colors)), alphas_(std::move(alphas)) {
  std::stable_sort(colors_.begin(), colors_.end(),
                   [](const auto& a, const auto& b) { return a.time < b.time; });
  std::stable_sort(alphas_.begin(), alphas_.end(),
                   [](const auto& a, const auto& b) { return a.time < b.time; });
}

Gradient Gradient::FromTo(Color from, Color to) {
  // Alpha goes into its own track because Evaluate ignores the alpha of colour keys. Red with
  // alpha 1 to blue with alpha 0 gives (0.75, 0, 0.25, 0.75) at 0.25.
  return Gradient({{0, from}, {1, to}}, {{0, from.a}, {1, to.a}});
}

Color Gradient::Evaluate(float t) const {
  Color c = Color::white();
  if (!colors_.empty()) {
    if (t <= colors_.front().time) {
      c = colors_.front().color;
    } else if (t >= colors_.back().time) {
      c = colors_.back().color;
    } else {
      // Picks the first key later than t, so where inner keys share a time the last of them
      // applies from that time on: a hard edge.
      auto it = std::upper_bound(colors_.begin(), colors_.end(), t,
                                 [](float v, const GradientColorKey& k) { return v < k.time; });
      const auto& b = *it;
      const auto& a = *(it - 1);
      float f = b.time > a.time ? (t - a.time) / (b.time - a.time) : 0;
      c = {a.color.r + (b.color.r - a.color.r) * f, a.color.g + (b.color.g - a.color.g) * f,
           a.color.b + (b.color.b - a.color.b) * f, 1};
    }
  }
  // Clears the alpha an end key's colour brought along; without alpha keys the result is opaque.
  c.a = 1;
  if (!alphas_.empty()) {
    if (t <= alphas_.front().time) {
      c.a = alphas_.front().alpha;
    } else if (t >= alphas_.back().time) {
      c.a = alphas_.back().alpha;
    } else {
      auto it = std::upper_bound(alphas_.begin(), alphas_.end(), t,
                                 [](float v, const GradientAlphaKey& k) { return v < k.time; });
      const auto& b = *it;
      const auto& a = *(it - 1);
      float f = b.time > a.time ? (t - a.time) / (b.time - a.time) : 0;
      c.a = a.alpha + (b.alpha - a.alpha) * f;
    }
  }
  return c;
}

}  // namespace engine
