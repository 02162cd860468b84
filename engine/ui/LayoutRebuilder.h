#pragma once
// LayoutRebuilder: runs the rectangle layout (layout groups, size fitters, aspect fitters).
//
// The frame's layout pass lays out every tree that holds an enabled layout controller, after all
// scene code has run, so sizes set in Update show in the same frame's drawing; trees whose
// inputs did not change end up with the same sizes (nothing is written then). Code that needs a
// result earlier (a preferred size right after changing a text) calls
// ForceRebuildLayoutImmediate on the rectangle.
//
// One rebuild of a tree: layout sizes horizontally (children before parents), widths (parents
// before children; self controllers before groups on one object), then the same vertically, so
// heights can follow from widths (wrapped text). A tree's root is the top of an unbroken chain
// of layout groups above a controller.
#include <vector>

#include "engine/RectTransform.h"

namespace engine {

class Component;

class LayoutRebuilder {
 public:
  // Lays out rect and everything below it now.
  static void ForceRebuildLayoutImmediate(RectTransform* rect);
  // Kept for callers that state the intent; the frame's pass lays everything out anyway.
  static void MarkLayoutForRebuild(RectTransform* rect);

  // The frame's pass over every layout root; the UI system calls it.
  static void RebuildAll();

  // Layout controllers register themselves so the frame's pass finds them.
  static void RegisterController(Component* controller);
  static void UnregisterController(Component* controller);
};

}  // namespace engine
