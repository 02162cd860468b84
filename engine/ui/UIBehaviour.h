#pragma once
// UIBehaviour: the base of the toolkit's components.
//
// The toolkit keeps no bookkeeping in the life-cycle hooks, so subclasses override Awake,
// OnEnable and the rest freely; canvases notice enabled and active changes on their own each
// frame. uiKind() and the interface accessors let the per-frame passes find what they need
// without a type lookup per component (each component works its interfaces out once).
#include <cstdint>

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

// What the components of an object are to the layout pass, enabled or not: bits of LayoutRole.
// Worked out once per component list (GameObject::componentRoles), so the pass passes over the
// many objects with no layout component at the cost of one load.
enum LayoutRole : uint32_t {
  kLayoutElementRole = 1u << 0,     // an ILayoutElement
  kLayoutControllerRole = 1u << 1,  // an ILayoutController (groups and self controllers too)
  kLayoutGroupRole = 1u << 2,       // an ILayoutGroup
};
uint32_t LayoutRoles(const GameObject* object);
// The first component that may be a layout interface: the transform, at 0, belongs to the engine
// core below the toolkit and so never is one.
inline constexpr size_t kFirstLayoutComponent = 1;

}  // namespace engine
