#pragma once
// UIBehaviour: the base of the toolkit's components.
//
// The toolkit keeps no bookkeeping in the life-cycle hooks, so subclasses override Awake,
// OnEnable and the rest freely; canvases notice enabled and active changes on their own each
// frame. uiKind() lets the canvas walk pick out the components it cares about cheaply.
#include "engine/Behaviour.h"

namespace engine {

enum class UIKind : int {
  Other = 0,        // any other UI component
  Canvas = 1,       // engine::Canvas
  CanvasGroup = 2,  // engine::CanvasGroup
  Graphic = 3,      // engine::Graphic and everything drawn from it
  Mask = 4,         // engine::Mask
  RectMask2D = 5,   // engine::RectMask2D
};

class UIBehaviour : public Behaviour {
 public:
  // Enabled and its object active in the hierarchy.
  bool IsActive() const { return isActiveAndEnabled(); }
  virtual UIKind uiKind() const { return UIKind::Other; }

 protected:
  UIBehaviour() = default;
  UIBehaviour(const UIBehaviour& other) = default;
};

}  // namespace engine
