#pragma once
// LayoutRebuilder: runs the rectangle layout (layout groups, size fitters, aspect fitters).
//
// The frame's layout pass lays out every tree that holds a layout controller, after all scene
// code has run, so sizes set in Update show in the same frame's drawing. Code that needs the
// result earlier (to read a preferred size right after changing a text) calls
// ForceRebuildLayoutImmediate on the rectangle.
//
// Order of one rebuild of a layout root: preferred sizes horizontally (children first), widths
// (parents first), then the same vertically, so heights can follow from widths (wrapped text).
#include "engine/RectTransform.h"

namespace engine {

class LayoutRebuilder {
 public:
  // Lays out the tree that rect belongs to (from its top-most layout group ancestor) now.
  static void ForceRebuildLayoutImmediate(RectTransform* rect);
  // Asks for a rebuild in this frame's layout pass. The pass lays everything out every frame;
  // this remains for callers that state the intent.
  static void MarkLayoutForRebuild(RectTransform* rect);

  // The frame's pass over every layout root; called by the UI system.
  static void RebuildAll();
};

}  // namespace engine
