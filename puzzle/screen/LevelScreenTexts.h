#pragma once
// Texts of the level screen and its dialogs that follow fixed rules.
//
//   LevelScreenTexts::JoinTitle("the big cat")   // "the  big  cat"
//   LevelScreenTexts::Percent(0.125)             // "12%" (halves go to the even neighbour)
#include <cstdint>
#include <string>

namespace MainGame {

class LevelScreenTexts {
 public:
  // The title's pieces, split at single blanks, joined again with two blanks between them.
  static std::string JoinTitle(const std::string& title);
  // q (0 to 1) as a whole percentage: q x 100 rounded to the nearest, halves to even, then "%".
  static std::string Percent(double q);
  // "{0}/{1}".
  static std::string Fraction(int64_t a, int64_t b);
  // Seconds as fixed-point text with two decimals, invariant ("3.25").
  static std::string Seconds2(double seconds);
  // "{0} {1}".
  static std::string Pair(const std::string& a, const std::string& b);
};

}  // namespace MainGame
