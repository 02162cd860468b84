#pragma once
// The screen the scene draws to, in pixels. The runner sets it: headless it is the off-screen
// surface; in a window it is the window's logical size (at least 1080 x 1920, scaled to fit).
// The setters also tell platform::Device, which reports the same facts to the rest of the game.
#include "engine/MathTypes.h"

namespace engine {

class Screen {
 public:
  static int width();
  static int height();
  // Dots per inch of the (simulated) display.
  static float dpi();
  // The part of the screen clear of notches and system bars, in screen coordinates (y up).
  static Rect safeArea();

  // For the runner and tests. SetSize also resets the safe area to the whole screen.
  static void SetSize(int width, int height);
  static void set_dpi(float value);
  static void set_safeArea(Rect value);

 private:
  struct State {
    int width = 1080, height = 1920;
    float dpi = 320;
    Rect safeArea{0, 0, 1080, 1920};
  };
  static State& state();
};

}  // namespace engine
