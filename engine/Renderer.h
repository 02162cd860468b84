#pragma once
// Renderer: a behaviour that draws itself into the frame's draw list.
//
// The engine's scene pass (render order 0) walks the scene depth-first in sibling order and asks
// every enabled Renderer on an active object to draw, so later siblings and children draw on top.
// The UI toolkit may draw its canvases from a render hook of its own instead.
#include "engine/Behaviour.h"
#include "engine/DrawList.h"

namespace engine {

class Renderer : public Behaviour {
 public:
  // Called from the engine's scene pass; the list is in screen pixels, y up.
  virtual void Render(DrawList& list) = 0;
  Renderer* AsRenderer() final { return this; }

 protected:
  Renderer() = default;
  Renderer(const Renderer& other) = default;
};

}  // namespace engine
