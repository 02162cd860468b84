#pragma once
// Pointer and keys for the current frame.
//
// One pointer: the left mouse button or the first touch (further touches are ignored; there is
// no multi-touch). Positions are in screen pixels with the origin at the BOTTOM-left corner and
// y going UP, the same space as world positions and Screen::safeArea().
//
// Back ends (the window) and the script runner queue events at any time; the engine's input
// phase moves the queue into the current frame, so each event is seen for exactly one frame.
// Queue a press and its release in different frames when a consumer polls (scripts do).
#include <vector>

#include "engine/MathTypes.h"

namespace engine {

// Keys by their character: digits and letters are '0'..'9' and 'a'..'z' (the keypad's digits
// read as the same digits).
enum class KeyCode : int {
  None = 0,
  Escape = 27,  // the back key
  Alpha0 = '0',
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  A = 'a',
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
};

enum class PointerEventType : int {
  Down = 0,  // pressed
  Move = 1,  // moved (pressed or not)
  Up = 2,    // released
};

struct PointerEvent {
  PointerEventType type;
  Vector2 position;  // screen pixels, y up
};

class Input {
 public:
  // Button 0 only (the one pointer); other buttons never read as pressed.
  static bool GetMouseButtonDown(int button);  // pressed during this frame
  static bool GetMouseButton(int button);      // held now
  static bool GetMouseButtonUp(int button);    // released during this frame
  static Vector2 mousePosition();
  static bool GetKeyDown(KeyCode key);
  // This frame's pointer events and pressed keys, in order.
  static const std::vector<PointerEvent>& pointerEvents();
  static const std::vector<KeyCode>& keysDown();

  // Always off; kept so start-up code can state it.
  static bool multiTouchEnabled() { return false; }
  static void set_multiTouchEnabled(bool) {}

  static void QueuePointerDown(Vector2 screenPosition);
  static void QueuePointerMove(Vector2 screenPosition);
  static void QueuePointerUp(Vector2 screenPosition);
  static void QueueKeyDown(KeyCode key);

 private:
  friend class Engine;
  static void BeginFrame();
  static void Reset();
};

}  // namespace engine
