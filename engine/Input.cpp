/*
 * Keeps pointer and key input in one shared state with two sides. The Queue calls append to a
 * waiting list, while the getters read the current frame's events, keys and flags. BeginFrame
 * moves the first into the second, so a queued event stays invisible to the getters until the next
 * BeginFrame.
 */
#include "engine/Input.h"

#include <algorithm>

namespace engine {
namespace {

struct QueuedEvent {
  bool isKey;
  PointerEvent pointer;
  KeyCode key;
};

struct State {
  std::vector<QueuedEvent> queue;
  std::vector<PointerEvent> events;
  std::vector<KeyCode> keys;
  bool held = false;
  bool down = false;
  bool up = false;
  Vector2 position;
};

State& S() {
  static State s;
  return s;
}

}  // namespace

bool Input::GetMouseButtonDown(int button) {
  return button == 0 && S().down;
}

bool Input::GetMouseButton(int button) {
  return button == 0 && S().held;
}

bool Input::GetMouseButtonUp(int button) {
  return button == 0 && S().up;
}

Vector2 Input::mousePosition() {
  return S().position;
}

bool Input::GetKeyDown(KeyCode key) {
  const auto& keys = S().keys;
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

const std::vector<PointerEvent>& Input::pointerEvents() {
  return S().events;
}

const std::vector<KeyCode>& Input::keysDown() {
  return S().keys;
}

void Input::QueuePointerDown(Vector2 p) {
  S().queue.push_back({false, {PointerEventType::Down, p}, KeyCode::None});
}

void Input::QueuePointerMove(Vector2 p) {
  S().queue.push_back({false, {PointerEventType::Move, p}, KeyCode::None});
}

void Input::QueuePointerUp(Vector2 p) {
  S().queue.push_back({false, {PointerEventType::Up, p}, KeyCode::None});
}

void Input::QueueKeyDown(KeyCode key) {
  S().queue.push_back({true, {}, key});
}

// A press and release taken in the same call leave down and up both true but held false, so
// GetMouseButton misses that click.
void Input::BeginFrame() {
  State& s = S();
  s.events.clear();
  s.keys.clear();
  s.down = s.up = false;
  std::vector<QueuedEvent> queue;
  // Swapping empties the shared queue, so no event is replayed in a later frame.
  queue.swap(s.queue);
  for (const QueuedEvent& e : queue) {
    if (e.isKey) {
      s.keys.push_back(e.key);
      continue;
    }
    const PointerEvent& p = e.pointer;
    // A second press without a release, or a release without a press, is dropped: consumers
    // may count on down and up alternating.
    if (p.type == PointerEventType::Down && s.held) continue;
    // A dropped event also leaves the position as it was, since that is set only below.
    if (p.type == PointerEventType::Up && !s.held) continue;
    s.events.push_back(p);
    s.position = p.position;
    if (p.type == PointerEventType::Down) {
      s.held = true;
      s.down = true;
    } else if (p.type == PointerEventType::Up) {
      s.held = false;
      s.up = true;
    }
  }
}

void Input::Reset() {
  // Also discards events still queued and the held flag, so an Up arriving afterwards is dropped
  // until a new Down.
  S() = State{};
}

}  // namespace engine
