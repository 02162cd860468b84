#pragma once
// Gradient: a colour over 0..1 from colour keys and alpha keys, blended linearly between keys and
// held beyond the first and last. No keys: white, opaque.
//
//   Gradient g({{0, Color(1, 1, 0)}, {1, Color(1, 0, 0)}}, {{0, 1}, {1, 0}});
//   Color c = g.Evaluate(0.5f);   // orange, half transparent
#include <vector>

#include "engine/Color.h"

namespace engine {

struct GradientColorKey {
  float time = 0;
  Color color;
};

struct GradientAlphaKey {
  float time = 0;
  float alpha = 1;
};

class Gradient {
 public:
  Gradient() = default;
  Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);
  // From one colour to another (alpha included).
  static Gradient FromTo(Color from, Color to);

  Color Evaluate(float t) const;
  const std::vector<GradientColorKey>& colorKeys() const { return colors_; }
  const std::vector<GradientAlphaKey>& alphaKeys() const { return alphas_; }

 private:
  std::vector<GradientColorKey> colors_;  // by time
  std::vector<GradientAlphaKey> alphas_;
};

}  // namespace engine
