#pragma once
// EventSystem: turns the pointer into UI events and keeps the selected object. One per scene;
// current() is the first enabled one.
//
// Each frame, before the behaviours' Update, every pointer event of the frame is processed in
// order (touch rules: one pointer, hover only while pressed):
//   down  the objects under the point are raycast (top first); pointer-enter goes to the hit
//         and its parents; pointer-down goes to the first handler up from the hit (that object,
//         or the first click handler, becomes pointerPress); the drag handler up from the hit
//         gets initialize-potential-drag. Selection moves to the pressed selectable (or is
//         cleared).
//   move  enter/exit follow the pointer; once it has moved pixelDragThreshold pixels from the
//         press, begin-drag, then drag on each move. A drag cancels the click (pointer-up goes
//         to the pressed object if it is not the dragged one).
//   up    pointer-up to the pressed object; click when released over that same object and no
//         drag began; drop on the object under the point after a drag; end-drag; exit.
// Then the selected object gets update-selected.
//
// Scroll wheels: the window passes wheel movement to InjectScroll; the scroll handler up from
// the object under the pointer receives it.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Ref.h"
#include "engine/ui/EventData.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class EventSystem : public Cloneable<EventSystem, UIBehaviour> {
 public:
  static constexpr std::string_view kComponentName = "EventSystem";

  EventSystem();
  EventSystem(const EventSystem& other);
  ~EventSystem() override;

  // The first enabled event system on an active object, or null.
  static EventSystem* current();

  // Pixels the pointer must move from the press before a drag begins.
  int pixelDragThreshold() const { return pixelDragThreshold_; }
  void set_pixelDragThreshold(int value) { pixelDragThreshold_ = value < 0 ? 0 : value; }
  bool sendNavigationEvents() const { return sendNavigationEvents_; }
  void set_sendNavigationEvents(bool value) { sendNavigationEvents_ = value; }
  GameObject* firstSelectedGameObject() const { return firstSelected_.get(); }
  void set_firstSelectedGameObject(GameObject* value) { firstSelected_ = value; }

  GameObject* currentSelectedGameObject() const { return selected_.get(); }
  // Deselects the old object (deselect handlers) and selects the new one (select handlers).
  // Ignored while a selection change is under way.
  void SetSelectedGameObject(GameObject* selected);
  bool alreadySelecting() const { return selecting_; }

  // Every hit under eventData.position from every enabled raycaster, top first: by sorting
  // order, then drawing unit, then depth.
  void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results);
  // True while the pointer is over a UI object that takes hits.
  bool IsPointerOverGameObject() const;
  // The pointer's data (press, drag and hover state).
  const PointerEventData& pointerData() const { return *pointer_; }

  // Sends scroll movement (wheel steps, y up) at the pointer's position.
  void InjectScroll(Vector2 position, Vector2 delta);

  // The frame's input step; the UI system calls it.
  void ProcessFrame();

 private:
  void ProcessPointerEvent(int type, Vector2 position);
  void Raycast(Vector2 position);
  void ProcessPress();
  void ProcessRelease();
  void ProcessDrag();
  void HandlePointerExitAndEnter(GameObject* newEnter);
  void DeselectIfSelectionChanged(GameObject* currentOver);

  int pixelDragThreshold_ = 10;
  bool sendNavigationEvents_ = true;
  Ref<GameObject> firstSelected_;
  Ref<GameObject> selected_;
  bool selecting_ = false;
  bool pressed_ = false;
  std::unique_ptr<PointerEventData> pointer_;
  std::vector<RaycastResult> raycastScratch_;
};

}  // namespace engine
