/*
 * Keeps a process-wide list of live widgets and turns pointer and selection events into one
 * visible state per widget. The event handlers only set flags and then call UpdateState, which
 * derives the state through EvaluateState and hands it to DoStateTransition when it differs from
 * the one last shown. Because interactability is read afresh on each evaluation, a change in a
 * canvas group above shows at the next UpdateState without any event.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {
std::vector<Selectable*>& Selectables() {
  static std::vector<Selectable*> list;
  return list;
}
}  // namespace

Selectable::Selectable() {
  Selectables().push_back(this);
}

// The pointer, selection and shown flags are not copied, so a copy starts idle and shows its first
// state at once. targetGraphic_ still refers to the source's graphic until OnCloned remaps it.
Selectable::Selectable(const Selectable& other)
    : UIBehaviour(other),
      interactable_(other.interactable_),
      transition_(other.transition_),
      colors_(other.colors_),
      spriteState_(other.spriteState_),
      targetGraphic_(other.targetGraphic_) {
  Selectables().push_back(this);
}

Selectable::~Selectable() {
  auto& list = Selectables();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

// This is the live list, not a snapshot: creating or destroying a Selectable while iterating over
// it invalidates the iterators.
const std::vector<Selectable*>& Selectable::allSelectables() {
  return Selectables();
}

void Selectable::OnCloned(const CloneMap& map) {
  targetGraphic_ = map.Remap(targetGraphic_);
}

void Selectable::set_interactable(bool value) {
  if (value == interactable_) return;
  interactable_ = value;
  if (!interactable_) {
    // Dropping the press here keeps the widget from coming back as Pressed when it is enabled
    // again.
    pointerDown_ = false;
    if (EventSystem* es = EventSystem::current();
        es && es->currentSelectedGameObject() == gameObject()) {
      es->SetSelectedGameObject(nullptr);
    }
  }
  UpdateState();
}

bool Selectable::IsInteractable() const {
  return interactable_ && gameObject() && CanvasGroup::AllowsInteraction(gameObject());
}

Image* Selectable::image() const {
  return dynamic_cast<Image*>(targetGraphic_.get());
}

void Selectable::Select() {
  EventSystem* es = EventSystem::current();
  if (!es || es->alreadySelecting()) return;
  es->SetSelectedGameObject(gameObject());
}

bool Selectable::IsPressed() const {
  return IsActive() && pointerInside_ && pointerDown_;
}

// Reads the raw flags, so it can be true where EvaluateState answers Selected or Disabled.
bool Selectable::IsHighlighted() const {
  return IsActive() && pointerInside_ && !pointerDown_;
}

// The order of the tests is the precedence. A selected widget under a held pointer is Pressed;
// once the pointer slides off it is Selected, and an unselected one is Normal.
Selectable::SelectionState Selectable::EvaluateState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
  if (hasSelection_) return SelectionState::Selected;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::UpdateState(bool instant) {
  if (!IsActive()) {
    // Forgetting the shown state makes the next active call apply the look again, even if the
    // state is the same.
    shown_ = false;
    return;
  }
  SelectionState state = EvaluateState();
  if (shown_ && state == lastState_) return;
  // The first state after becoming active shows at once.
  DoStateTransition(state, instant || !shown_);
  // Stored after the transition, so an override of DoStateTransition still reads the previous
  // state from currentSelectionState().
  lastState_ = state;
  shown_ = true;
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
  switch (transition_) {
    case Transition::ColorTint: {
      Graphic* g = targetGraphic_.get();
      if (!g) return;
      Color c;
      switch (state) {
        case SelectionState::Normal:
          c = colors_.normalColor;
          break;
        case SelectionState::Highlighted:
          c = colors_.highlightedColor;
          break;
        case SelectionState::Pressed:
          c = colors_.pressedColor;
          break;
        case SelectionState::Selected:
          c = colors_.selectedColor;
          break;
        case SelectionState::Disabled:
          c = colors_.disabledColor;
          break;
      }
      float m = colors_.colorMultiplier;
      // The multiplier scales alpha too: the default disabled alpha 0.5 with a multiplier of 2
      // gives 1.
      g->CrossFadeColor({c.r * m, c.g * m, c.b * m, c.a * m}, instant ? 0 : colors_.fadeDuration,
                        true, true);
      break;
    }
    case Transition::SpriteSwap: {
      Image* img = image();
      if (!img) return;
      std::shared_ptr<Sprite> s;
      switch (state) {
        case SelectionState::Normal:
          // Leaves the sprite null, which clears the override so the image shows its own sprite.
          break;
        case SelectionState::Highlighted:
          s = spriteState_.highlightedSprite;
          break;
        case SelectionState::Pressed:
          s = spriteState_.pressedSprite;
          break;
        case SelectionState::Selected:
          s = spriteState_.selectedSprite;
          break;
        case SelectionState::Disabled:
          s = spriteState_.disabledSprite;
          break;
      }
      img->set_overrideSprite(s);
      break;
    }
    case Transition::None:
    case Transition::Animation:
      break;
  }
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  if (IsInteractable()) Select();
  pointerDown_ = true;
  UpdateState();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  pointerDown_ = false;
  UpdateState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  pointerInside_ = true;
  UpdateState();
}

void Selectable::OnPointerExit(PointerEventData&) {
  // pointerDown_ stays set, so returning with the button still held shows Pressed again.
  pointerInside_ = false;
  UpdateState();
}

void Selectable::OnSelect(BaseEventData&) {
  hasSelection_ = true;
  UpdateState();
}

void Selectable::OnDeselect(BaseEventData&) {
  hasSelection_ = false;
  UpdateState();
}

}  // namespace engine

namespace engine {

void Selectable::set_targetGraphic(Graphic* value) {
  targetGraphic_ = value;
  // Makes the next UpdateState apply the current state to the new graphic, without a fade, even
  // though the state has not changed.
  shown_ = false;
}

}  // namespace engine
