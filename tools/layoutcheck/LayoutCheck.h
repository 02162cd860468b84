#pragma once
// The layout rules of a screen as a player sees it, checked on a laid-out scene tree (a panel
// template instantiated, its texts filled): what `layoutcheck` runs over every panel template in
// every language, and what its tests run on small trees of their own.
//
//   std::vector<layoutcheck::Fault> faults = layoutcheck::CheckTree(*root, rules);
//
// What shows is an object that is active, on a layer some camera draws, under canvas groups whose
// alpha is above zero, and on the screen (its rectangle meets the screen's); every rule checks
// it. A text that waits hidden (inactive, or faded out) is checked by the "text" and "raw" rules
// alone, as it will show in some state of the screen. The rules, each a Fault::kind:
//   "text"     a text whose glyphs reach more than kTolerance past its rectangle (wider or
//              taller), unless it wraps (width) or shrinks to fit (both); a text whose rectangle
//              cuts characters off (truncated lines, even at its smallest best-fit size)
//   "label"    the label of a button (the one text of a button that holds no other picture) whose
//              glyphs' centre lies more than kLabelTolerance from the centre of the button's face
//              (its rectangle less the pressed edge at the bottom, kPressedEdge)
//   "overlap"  two buttons whose pictures overlap by more than kTolerance both ways, neither
//              inside the other
//   "sprite"   an image that names no sprite (it would draw as a white block)
//   "raw"      a text that shows a localisation key itself, or the "no_<key>" of a missing one
// Rectangles are world rectangles (the 1080 x 1920 screen in pixels, y up).
#include <map>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace layoutcheck {

constexpr float kTolerance = 4;
constexpr float kLabelTolerance = 10;
constexpr float kPressedEdge = 8;

struct Fault {
  std::string kind;     // "text", "label", "overlap", "sprite", "raw"
  std::string path;     // the object's path from the checked root
  std::string problem;  // what is wrong, with the sizes
};

struct Rules {
  // Every key of the string tables with its text in the language being checked: a text equal
  // to a key (and not that key's own text) is a raw key on screen.
  std::map<std::string, std::string> texts;
  // The screen, for what counts as on it.
  float screenWidth = 1080;
  float screenHeight = 1920;
};

std::vector<Fault> CheckTree(const engine::GameObject& root, const Rules& rules);

}  // namespace layoutcheck
