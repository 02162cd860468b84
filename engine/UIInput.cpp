/*
 * Holds input in one static State in two sets: the queued one that the Queue functions add to, and
 * the frame's one that the readers return. BeginFrame moves the first over the second, so input
 * queued after it shows only from the next BeginFrame.
 */
#include "engine/UIInput.h"

#include <SDL.h>

namespace engine {
namespace {

struct State {
  std::string queuedText, text;
  std::vector<EditKey> queuedKeys, keys;
  Vector2 queuedScroll, scroll;
  bool active = false;
};

State& S() {
  static State s;
  return s;
}

}  // namespace

void UIInput::QueueText(const std::string& utf8) {
  S().queuedText += utf8;
}

void UIInput::QueueEditKey(EditKey key) {
  S().queuedKeys.push_back(key);
}

void UIInput::QueueScroll(Vector2 delta) {
  S().queuedScroll += delta;
}

const std::string& UIInput::text() {
  return S().text;
}

const std::vector<EditKey>& UIInput::editKeys() {
  return S().keys;
}

Vector2 UIInput::scroll() {
  return S().scroll;
}

void UIInput::StartTextInput() {
  S().active = true;
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StartTextInput();
}

void UIInput::StopTextInput() {
  S().active = false;
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
}

bool UIInput::textInputActive() {
  return S().active;
}

void UIInput::BeginFrame() {
  State& s = S();
  // Swapping and then clearing drops the previous frame's text while both strings can keep their
  // storage.
  s.text.swap(s.queuedText);
  s.queuedText.clear();
  s.keys.swap(s.queuedKeys);
  s.queuedKeys.clear();
  s.scroll = s.queuedScroll;
  s.queuedScroll = {};
}

void UIInput::Reset() {
  S() = State();
}

}  // namespace engine
