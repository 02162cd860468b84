#pragma once
// UIBehaviour: the base of the toolkit's components.
//
// The toolkit keeps no bookkeeping in the life-cycle hooks, so subclasses override Awake,
// OnEnable and the rest freely; canvases notice enabled and active changes on their own each
// frame. uiKind() and the interface accessors let the per-frame passes find what they need
// without a type lookup per component (each component works its interfaces out once).
#include "engine/Behaviour.h"

namespace engine {

class ILayoutController;
class ILayoutElement;
class ILayoutIgnorer;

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
  UIBehaviour* AsUIBehaviour() final { return this; }

  // This component as each layout interface, or null.
  ILayoutElement* layoutElement() const { return Interfaces().element; }
  ILayoutController* layoutController() const { return Interfaces().controller; }
  ILayoutIgnorer* layoutIgnorer() const { return Interfaces().ignorer; }
  bool isLayoutGroup() const { return Interfaces().group; }
  bool isLayoutSelfController() const { return Interfaces().self; }

 protected:
  UIBehaviour() = default;
  // A copy works its own interfaces out.
  UIBehaviour(const UIBehaviour& other) : Behaviour(other) {}

 private:
  struct InterfaceCache {
    bool known = false;
    bool group = false;
    bool self = false;
    ILayoutElement* element = nullptr;
    ILayoutController* controller = nullptr;
    ILayoutIgnorer* ignorer = nullptr;
  };
  const InterfaceCache& Interfaces() const;
  mutable InterfaceCache interfaces_;
};

// The layout interfaces of any component: cached for the toolkit's, looked up for others.
ILayoutElement* AsLayoutElement(Component* component);
ILayoutController* AsLayoutController(Component* component);
ILayoutIgnorer* AsLayoutIgnorer(Component* component);
bool IsLayoutGroup(Component* component);
bool IsLayoutSelfController(Component* component);

}  // namespace engine
