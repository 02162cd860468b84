#pragma once
// What event handlers receive: the event system's base data and the pointer's data, and the
// raycast results that found the objects.
#include <vector>

#include "engine/MathTypes.h"
#include "engine/Ref.h"

namespace engine {

class BaseRaycaster;
class Camera;
class EventSystem;
class GameObject;

struct RaycastResult {
  Ref<GameObject> gameObject;
  BaseRaycaster* module = nullptr;
  float distance = 0;
  float index = 0;  // order of the hit among its raycaster's results
  int depth = 0;    // drawing order inside its canvas unit; higher is on top
  int sortingLayer = 0;
  int sortingOrder = 0;  // of the canvas that drew it
  int renderOrder = 0;   // of the drawing unit among all units
  Vector3 worldPosition;
  Vector3 worldNormal{0, 0, 1};
  Vector2 screenPosition;

  bool isValid() const { return module != nullptr && gameObject.get() != nullptr; }
  void Clear() { *this = RaycastResult(); }
};

class BaseEventData {
 public:
  explicit BaseEventData(EventSystem* eventSystem) : eventSystem_(eventSystem) {}
  virtual ~BaseEventData() = default;

  // A handler that used the event marks it; later handlers may check.
  bool used() const { return used_; }
  void Use() { used_ = true; }
  void Reset() { used_ = false; }
  EventSystem* eventSystem() const { return eventSystem_; }
  GameObject* selectedObject() const;
  void set_selectedObject(GameObject* value);

 private:
  EventSystem* eventSystem_;
  bool used_ = false;
};

class PointerEventData : public BaseEventData {
 public:
  enum class InputButton : int { Left = 0, Right = 1, Middle = 2 };

  using BaseEventData::BaseEventData;

  // The object under the pointer that received pointer-enter, and everything hovered.
  Ref<GameObject> pointerEnter;
  std::vector<Ref<GameObject>> hovered;
  // The object that received pointer-down (or handles clicks), the raw object hit at the
  // press, the last pressed object, and the object being dragged.
  Ref<GameObject> pointerPress;
  Ref<GameObject> rawPointerPress;
  Ref<GameObject> lastPress;
  Ref<GameObject> pointerDrag;
  Ref<GameObject> pointerClick;

  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;

  bool eligibleForClick = false;
  int pointerId = -1;
  Vector2 position;       // screen pixels, y up
  Vector2 delta;          // since the last event
  Vector2 pressPosition;  // where the press began
  float clickTime = 0;    // unscaled seconds of the last press
  int clickCount = 0;
  Vector2 scrollDelta;
  bool useDragThreshold = true;
  bool dragging = false;
  InputButton button = InputButton::Left;

  Camera* enterEventCamera() const;
  Camera* pressEventCamera() const;
  bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
  bool IsScrolling() const { return scrollDelta.x != 0 || scrollDelta.y != 0; }
};

}  // namespace engine
