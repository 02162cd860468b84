#include "engine/Screen.h"

namespace engine {

Screen::State& Screen::state() {
  static State s;
  return s;
}

int Screen::width() {
  return state().width;
}

int Screen::height() {
  return state().height;
}

float Screen::dpi() {
  return state().dpi;
}

Rect Screen::safeArea() {
  return state().safeArea;
}

void Screen::SetSize(int width, int height) {
  State& s = state();
  s.width = width;
  s.height = height;
  s.safeArea = Rect(0, 0, static_cast<float>(width), static_cast<float>(height));
}

void Screen::set_dpi(float value) {
  state().dpi = value;
}

void Screen::set_safeArea(Rect value) {
  state().safeArea = value;
}

}  // namespace engine
