#pragma once
// UIVertex: one vertex of a UI mesh, in the graphic's local space.
//
// Texture coordinates run 0..1 with v = 0 at the BOTTOM of the texture (y up, like positions);
// the canvas flips them for the draw list. uv1 is a second set that effects and custom
// materials may read; the default drawing ignores it.
#include "engine/Color.h"
#include "engine/MathTypes.h"
#include "engine/ui/Vector4.h"

namespace engine {

struct UIVertex {
  Vector3 position;
  Color32 color{255, 255, 255, 255};
  Vector4 uv0;
  Vector4 uv1;

  static UIVertex simpleVert() { return {}; }
};

}  // namespace engine
