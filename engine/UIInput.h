#pragma once
// UIInput: typed text, editing keys and scroll-wheel movement for the UI, beside Input's pointer
// and keys.
//
// The window (or a script) queues at any time; at the end of the engine's input phase the queue
// becomes this frame's. Text fields read text() and editKeys() while they have the focus; the
// event system sends scroll() to the scroll handler under the pointer.
#include <string>
#include <vector>

#include "engine/MathTypes.h"

namespace engine {

enum class EditKey : int {
  Backspace = 0,
  Delete = 1,
  Return = 2,
  Left = 3,
  Right = 4,
  Home = 5,
  End = 6,
};

class UIInput {
 public:
  static void QueueText(const std::string& utf8);
  static void QueueEditKey(EditKey key);
  static void QueueScroll(Vector2 delta);

  // This frame's typed text (UTF-8), editing keys in order, and wheel movement (y up).
  static const std::string& text();
  static const std::vector<EditKey>& editKeys();
  static Vector2 scroll();

  // Asks the window for text input (an on-screen keyboard where there is one).
  static void StartTextInput();
  static void StopTextInput();
  static bool textInputActive();

  // Moves the queue into the frame; the UI system calls it.
  static void BeginFrame();
  static void Reset();
};

}  // namespace engine
