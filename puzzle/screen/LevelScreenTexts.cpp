/*
 * Stateless builders for short labels, each turning its arguments into a new string without
 * reading the screen or the level.
 */
#include "puzzle/screen/LevelScreenTexts.h"

#include <cfenv>
#include <cmath>
#include <cstdio>

namespace MainGame {

std::string LevelScreenTexts::JoinTitle(const std::string& title) {
  std::string out;
  out.reserve(title.size() * 2);
  for (char c : title) {
    // Each blank is doubled on its own, so a run of two comes out as four.
    if (c == ' ')
      out += "  ";
    else
      out += c;
  }
  return out;
}

std::string LevelScreenTexts::Percent(double q) {
  // The default rounding mode is to nearest, ties to even, as the rule asks.
  const int prior = std::fegetround();
  std::fesetround(FE_TONEAREST);
  // Worked through: 0.375 gives 37.5 and then 38, since 38 is the even neighbour. The caller's
  // rounding mode is put back right after.
  const double rounded = std::nearbyint(q * 100.0);
  std::fesetround(prior);
  return std::to_string(static_cast<int64_t>(rounded)) + "%";
}

std::string LevelScreenTexts::Fraction(int64_t a, int64_t b) {
  return std::to_string(a) + "/" + std::to_string(b);
}

std::string LevelScreenTexts::Seconds2(double seconds) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.2f", seconds);
  return buf;
}

std::string LevelScreenTexts::Pair(const std::string& a, const std::string& b) {
  return a + " " + b;
}

}  // namespace MainGame
