/*
 * Keeps one process-wide set of screen facts that the getters read; each setter stores its value
 * and passes it on to platform::Device.
 */
#include "engine/Screen.h"

#include "platform/Device.h"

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
  // An inset set earlier is lost here, so set_safeArea must come after SetSize: 1080 x 1920 gives
  // the area 0, 0, 1080, 1920.
  s.safeArea = Rect(0, 0, static_cast<float>(width), static_cast<float>(height));
  platform::Device::SetScreenSize(width, height);
  platform::Device::SetSafeArea({s.safeArea.x, s.safeArea.y, s.safeArea.width, s.safeArea.height});
}

void Screen::set_dpi(float value) {
  state().dpi = value;
  platform::Device::SetDpi(value);
}

void Screen::set_safeArea(Rect value) {
  state().safeArea = value;
  platform::Device::SetSafeArea({value.x, value.y, value.width, value.height});
}

}  // namespace engine
