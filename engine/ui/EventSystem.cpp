// Sections: registry and selection, raycasting, the frame's pointer processing (press, drag,
// release, hover), scroll.
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/UIInput.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/ExecuteEvents.h"

namespace engine {
namespace {

std::vector<EventSystem*>& Systems() {
  static std::vector<EventSystem*> systems;
  return systems;
}

// Tests each ancestor of a, nearest first, against b's whole parent chain, so the first match is
// the deepest shared object. An object counts as its own ancestor: for a parent and its child the
// result is the parent. Separate trees give null.
GameObject* FindCommonRoot(GameObject* a, GameObject* b) {
  if (!a || !b) return nullptr;
  for (GameObject* x = a; x; x = x->parent()) {
    for (GameObject* y = b; y; y = y->parent()) {
      if (x == y) return x;
    }
  }
  return nullptr;
}

}  // namespace

GameObject* BaseEventData::selectedObject() const {
  return eventSystem_ ? eventSystem_->currentSelectedGameObject() : nullptr;
}

void BaseEventData::set_selectedObject(GameObject* value) {
  if (eventSystem_) eventSystem_->SetSelectedGameObject(value);
}

Camera* PointerEventData::enterEventCamera() const {
  BaseRaycaster* m = pointerCurrentRaycast.module;
  return m ? m->eventCamera() : nullptr;
}

// Uses the raycast saved by ProcessPress, so the camera stays that of the press even when a drag
// moves over another raycaster's objects.
Camera* PointerEventData::pressEventCamera() const {
  BaseRaycaster* m = pointerPressRaycast.module;
  return m ? m->eventCamera() : nullptr;
}

// --- registry and selection ------------------------------------------------------------------

EventSystem::EventSystem() : pointer_(std::make_unique<PointerEventData>(this)) {
  Systems().push_back(this);
}

// Copies the settings but starts with no selection and no press. The pointer data is built anew
// because it holds a raw pointer to its owning system, which must be this one.
EventSystem::EventSystem(const EventSystem& other)
    : Cloneable<EventSystem, UIBehaviour>(other),
      pixelDragThreshold_(other.pixelDragThreshold_),
      sendNavigationEvents_(other.sendNavigationEvents_),
      firstSelected_(other.firstSelected_),
      pointer_(std::make_unique<PointerEventData>(this)) {
  Systems().push_back(this);
}

EventSystem::~EventSystem() {
  auto& s = Systems();
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
}

// Systems are tried in construction order; removal in the destructor keeps that order for the
// rest.
EventSystem* EventSystem::current() {
  for (EventSystem* s : Systems()) {
    if (s->gameObject() && s->IsActive()) return s;
  }
  return nullptr;
}

// Deselect handlers run while the old object is still the current selection; select handlers run
// once the new one is stored. Both receive the same event data, so a used mark set by the first is
// visible to the second.
void EventSystem::SetSelectedGameObject(GameObject* selected) {
  if (selecting_) return;
  if (selected == selected_.get()) return;
  selecting_ = true;
  BaseEventData data(this);
  if (GameObject* old = selected_.get())
    ExecuteEvents::Execute(old, data, &IDeselectHandler::OnDeselect);
  selected_ = selected;
  if (selected) ExecuteEvents::Execute(selected, data, &ISelectHandler::OnSelect);
  selecting_ = false;
}

// --- raycasting ------------------------------------------------------------------------------

void EventSystem::RaycastAll(const PointerEventData& eventData,
                             std::vector<RaycastResult>& results) {
  results.clear();
  // Loops over a copy, so a change to the registry during a Raycast call cannot invalidate the
  // iteration.
  std::vector<BaseRaycaster*> raycasters(BaseRaycaster::all().begin(), BaseRaycaster::all().end());
  for (BaseRaycaster* r : raycasters) {
    if (!r->gameObject() || !r->IsActive()) continue;
    r->Raycast(eventData, results);
  }
  // A later key counts only when all earlier ones tie: a hit with sortingOrder 1 and depth 0 comes
  // before one with sortingOrder 0 and depth 9. For distance and index the smaller value wins, and
  // full ties keep the order in which raycasters added them.
  std::stable_sort(results.begin(), results.end(),
                   [](const RaycastResult& a, const RaycastResult& b) {
                     if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
                     if (a.renderOrder != b.renderOrder) return a.renderOrder > b.renderOrder;
                     if (a.depth != b.depth) return a.depth > b.depth;
                     if (a.distance != b.distance) return a.distance < b.distance;
                     return a.index < b.index;
                   });
}

// Reads the hover state, not a fresh raycast. Hover is set by a press and cleared by its release,
// so this is false between presses.
bool EventSystem::IsPointerOverGameObject() const {
  return pointer_->pointerEnter.get() != nullptr;
}

// Stores the position first because raycasters read it from the event data. The old hit is cleared
// before the search, so a miss leaves an empty result.
void EventSystem::Raycast(Vector2 position) {
  PointerEventData& p = *pointer_;
  p.position = position;
  RaycastAll(p, raycastScratch_);
  p.pointerCurrentRaycast.Clear();
  for (const RaycastResult& r : raycastScratch_) {
    if (r.gameObject) {
      p.pointerCurrentRaycast = r;
      break;
    }
  }
}

// --- the frame -------------------------------------------------------------------------------

void EventSystem::ProcessFrame() {
  // Events of the frame, in order; objects may change between them.
  std::vector<PointerEvent> events = Input::pointerEvents();
  for (const PointerEvent& e : events)
    ProcessPointerEvent(static_cast<int>(e.type), e.position);
  Vector2 wheel = UIInput::scroll();
  if (wheel.x != 0 || wheel.y != 0) InjectScroll(Input::mousePosition(), wheel);
  // Runs after the pointer and wheel events, so the object selected by this frame's input gets the
  // update.
  if (GameObject* selected = selected_.get()) {
    BaseEventData data(this);
    ExecuteEvents::Execute(selected, data, &IUpdateSelectedHandler::OnUpdateSelected);
  }
}

void EventSystem::ProcessPointerEvent(int type, Vector2 position) {
  PointerEventData& p = *pointer_;
  auto kind = static_cast<PointerEventType>(type);
  // Must come before Raycast, which overwrites p.position. Going from (100, 50) to (104, 50) gives
  // a delta of (4, 0).
  p.delta = position - p.position;
  p.pointerId = 0;
  p.button = PointerEventData::InputButton::Left;
  p.Reset();
  Raycast(position);
  GameObject* over = p.pointerCurrentRaycast.gameObject.get();
  switch (kind) {
    case PointerEventType::Down:
      if (pressed_) ProcessRelease();  // a press without its release: end the old one first
      pressed_ = true;
      // The jump from the previous event's position to a new press is not movement, so handlers
      // see a zero delta.
      p.delta = {0, 0};
      HandlePointerExitAndEnter(over);
      ProcessPress();
      break;
    case PointerEventType::Move:
      if (!pressed_) break;
      HandlePointerExitAndEnter(over);
      ProcessDrag();
      break;
    case PointerEventType::Up:
      if (!pressed_) break;
      // The release point can itself cross the drag threshold. With a threshold of 10, a press at
      // (0, 0) released at (12, 0) without a move between still begins a drag on a drag handler,
      // which then rules out the click.
      ProcessDrag();
      ProcessRelease();
      pressed_ = false;
      HandlePointerExitAndEnter(nullptr);
      break;
  }
}

// Keeps the selection when the select handler found from the hit is the selected object, for
// example when one of its children is pressed. Otherwise it only clears; selecting something new
// is left to handlers.
void EventSystem::DeselectIfSelectionChanged(GameObject* currentOver) {
  GameObject* handler = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOver);
  if (handler != selected_.get()) SetSelectedGameObject(nullptr);
}

void EventSystem::ProcessPress() {
  PointerEventData& p = *pointer_;
  GameObject* over = p.pointerCurrentRaycast.gameObject.get();
  p.eligibleForClick = true;
  p.dragging = false;
  p.useDragThreshold = true;
  p.pressPosition = p.position;
  p.pointerPressRaycast = p.pointerCurrentRaycast;
  // Comes before pointer-down, so a selection made by a pointer-down handler is not cleared again.
  DeselectIfSelectionChanged(over);

  GameObject* pressed =
      ExecuteEvents::ExecuteHierarchy(over, p, &IPointerDownHandler::OnPointerDown);
  if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
  float now = Time::unscaledTime();
  // Counts quick presses on one object: at 1.0, 1.2 and 1.6 seconds the counts are 1, 2 and 1,
  // since the last gap of 0.4 exceeds 0.3. Each gap is measured from the previous press, not from
  // the first.
  if (pressed && pressed == p.lastPress.get()) {
    p.clickCount = now - p.clickTime < 0.3f ? p.clickCount + 1 : 1;
  } else {
    p.clickCount = 1;
  }
  p.clickTime = now;
  p.pointerPress = pressed;
  p.rawPointerPress = over;
  p.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
  // The handler may turn off useDragThreshold here, since it was reset to true above; the drag
  // then begins at the next move or release.
  if (GameObject* drag = p.pointerDrag.get()) {
    ExecuteEvents::Execute(drag, p, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
  }
}

void EventSystem::ProcessDrag() {
  PointerEventData& p = *pointer_;
  GameObject* drag = p.pointerDrag.get();
  if (!drag) return;
  if (!p.dragging) {
    Vector2 moved = p.pressPosition - p.position;
    float threshold = static_cast<float>(pixelDragThreshold_);
    // Compares squares to avoid a root. With a threshold of 10, a move of (6, 8) gives 100 and
    // begins the drag; (6, 7) gives 85 and does not.
    if (!p.useDragThreshold || moved.x * moved.x + moved.y * moved.y >= threshold * threshold) {
      ExecuteEvents::Execute(drag, p, &IBeginDragHandler::OnBeginDrag);
      p.dragging = true;
      // A drag is not a click, on any object.
      p.eligibleForClick = false;
    }
  }
  if (!p.dragging) return;
  // When the drag belongs to another object, such as a list around the pressed button, the pressed
  // one gets its pointer-up now. Clearing pointerPress keeps ProcessRelease from sending a second
  // one.
  if (GameObject* press = p.pointerPress.get(); press && press != drag) {
    ExecuteEvents::Execute(press, p, &IPointerUpHandler::OnPointerUp);
    p.pointerPress = nullptr;
    p.rawPointerPress = nullptr;
  }
  // Read again because the handlers called above may have changed pointerDrag.
  if (GameObject* d = p.pointerDrag.get()) ExecuteEvents::Execute(d, p, &IDragHandler::OnDrag);
}

void EventSystem::ProcessRelease() {
  PointerEventData& p = *pointer_;
  GameObject* over = p.pointerCurrentRaycast.gameObject.get();
  if (GameObject* press = p.pointerPress.get()) {
    ExecuteEvents::Execute(press, p, &IPointerUpHandler::OnPointerUp);
  }
  GameObject* upHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
  // Read again after pointer-up, whose handler may have changed it. A click needs the click
  // handler under the release point to be this same object.
  GameObject* press = p.pointerPress.get();
  if (press && press == upHandler && p.eligibleForClick) {
    p.pointerClick = press;
    ExecuteEvents::Execute(press, p, &IPointerClickHandler::OnPointerClick);
  } else if (p.pointerDrag && p.dragging) {
    ExecuteEvents::ExecuteHierarchy(over, p, &IDropHandler::OnDrop);
  }
  p.eligibleForClick = false;
  // Kept for the click count of the next press. It is null after a drag that took the press away,
  // so counting restarts at 1.
  p.lastPress = p.pointerPress;
  p.pointerPress = nullptr;
  p.rawPointerPress = nullptr;
  // End-drag follows drop, and both run before pointerDrag and dragging are cleared, so their
  // handlers can still read what was dragged.
  if (GameObject* drag = p.pointerDrag.get(); drag && p.dragging) {
    ExecuteEvents::Execute(drag, p, &IEndDragHandler::OnEndDrag);
  }
  p.dragging = false;
  p.pointerDrag = nullptr;
}

void EventSystem::HandlePointerExitAndEnter(GameObject* newEnter) {
  PointerEventData& p = *pointer_;
  GameObject* oldEnter = p.pointerEnter.get();
  if (!newEnter || !oldEnter) {
    // Works on a copy because exit handlers run while the list is walked.
    std::vector<Ref<GameObject>> hovered = p.hovered;
    for (const Ref<GameObject>& h : hovered) {
      if (GameObject* go = h.get())
        ExecuteEvents::Execute(go, p, &IPointerExitHandler::OnPointerExit);
    }
    p.hovered.clear();
    if (!newEnter) {
      p.pointerEnter = nullptr;
      return;
    }
    oldEnter = nullptr;
  }
  if (oldEnter == newEnter) return;
  // Only the parts below the shared ancestor change. Moving from button A to button B in one panel
  // exits A and enters B, while the panel gets neither event. Without a shared ancestor, both
  // chains are walked up to their roots.
  GameObject* common = FindCommonRoot(oldEnter, newEnter);
  for (GameObject* go = oldEnter; go && go != common; go = go->parent()) {
    ExecuteEvents::Execute(go, p, &IPointerExitHandler::OnPointerExit);
    p.hovered.erase(std::remove_if(p.hovered.begin(), p.hovered.end(),
                                   [go](const Ref<GameObject>& r) { return r.get() == go || !r; }),
                    p.hovered.end());
  }
  p.pointerEnter = newEnter;
  for (GameObject* go = newEnter; go && go != common; go = go->parent()) {
    ExecuteEvents::Execute(go, p, &IPointerEnterHandler::OnPointerEnter);
    p.hovered.emplace_back(go);
  }
}

// --- scroll ----------------------------------------------------------------------------------

void EventSystem::InjectScroll(Vector2 position, Vector2 delta) {
  PointerEventData& p = *pointer_;
  Raycast(position);
  p.scrollDelta = delta;
  GameObject* over = p.pointerCurrentRaycast.gameObject.get();
  ExecuteEvents::ExecuteHierarchy(over, p, &IScrollHandler::OnScroll);
  // Reset after the dispatch, so IsScrolling does not stay true for later pointer events that
  // share this data.
  p.scrollDelta = {0, 0};
}

}  // namespace engine
