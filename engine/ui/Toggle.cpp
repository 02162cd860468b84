/*
 * Runs an on/off control and the group that makes its members exclusive. A left click or a submit
 * flips an interactable toggle; Set then stores the state, applies the group's rule, fades the
 * graphic and tells listeners. The group judges by reading its registered members, so a toggle
 * must be registered, and its new state stored, before the group is asked. Toggle and group refer
 * to each other through Ref and test it for null before use.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/ui/Graphic.h"

namespace engine {

// --- group -----------------------------------------------------------------------------------

void ToggleGroup::RegisterToggle(Toggle* toggle) {
  for (const Ref<Toggle>& t : toggles_) {
    if (t.get() == toggle) return;
  }
  toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
  toggles_.erase(std::remove_if(toggles_.begin(), toggles_.end(),
                                [toggle](const Ref<Toggle>& t) { return !t || t.get() == toggle; }),
                 toggles_.end());
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
  // Works on a copy, since listeners may register or unregister toggles and so invalidate an
  // iterator over toggles_.
  std::vector<Ref<Toggle>> toggles = toggles_;
  for (const Ref<Toggle>& ref : toggles) {
    Toggle* t = ref.get();
    if (!t || t == toggle) continue;
    if (sendCallback) {
      t->set_isOn(false);
    } else {
      t->SetIsOnWithoutNotify(false);
    }
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  return GetFirstActiveToggle() != nullptr;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (const Ref<Toggle>& t : toggles_) {
    if (t && t->isOn()) on.push_back(t.get());
  }
  return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
  for (const Ref<Toggle>& t : toggles_) {
    // IsActive() is not asked, so a toggle that is on but hidden still counts.
    if (t && t->isOn()) return t.get();
  }
  return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  bool old = allowSwitchOff_;
  // Otherwise Set would find no other member on and turn the last active one back on.
  allowSwitchOff_ = true;
  std::vector<Ref<Toggle>> toggles = toggles_;
  for (const Ref<Toggle>& t : toggles) {
    if (!t) continue;
    if (sendCallback) {
      t->set_isOn(false);
    } else {
      t->SetIsOnWithoutNotify(false);
    }
  }
  allowSwitchOff_ = old;
}

void ToggleGroup::EnsureValidState() {
  if (allowSwitchOff_ || AnyTogglesOn()) return;
  for (const Ref<Toggle>& t : toggles_) {
    if (t && t->IsActive()) {
      t->set_isOn(true);
      return;
    }
  }
}

void ToggleGroup::OnCloned(const CloneMap& map) {
  // Toggles of the copy register themselves with the copied group.
  (void)map;
  toggles_.clear();
}

// --- toggle ----------------------------------------------------------------------------------

Toggle::Toggle(const Toggle& other)
    : Cloneable<Toggle, Selectable>(other),
      IPointerClickHandler(other),
      ISubmitHandler(other),
      isOn_(other.isOn_),
      group_(other.group_),
      graphic_(other.graphic_),
      toggleTransition_(other.toggleTransition_) {}

Toggle::~Toggle() {
  if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
}

void Toggle::OnCloned(const CloneMap& map) {
  Selectable::OnCloned(map);
  // Remapped before registering, so the copy joins the group it ends up with; the copy constructor
  // does not register.
  group_ = map.Remap(group_);
  graphic_ = map.Remap(graphic_);
  if (ToggleGroup* g = group_.get()) g->RegisterToggle(this);
}

void Toggle::set_group(ToggleGroup* value) {
  if (value == group_.get()) return;
  if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
  group_ = value;
  if (value) {
    value->RegisterToggle(this);
    // A toggle that joins while on wins over the members already there.
    if (isOn_ && IsActive()) value->NotifyToggleOn(this);
  }
}

void Toggle::set_graphic(Graphic* value) {
  graphic_ = value;
  PlayEffect(true);
}

void Toggle::Set(bool value, bool sendCallback) {
  if (value == isOn_) return;
  isOn_ = value;
  if (ToggleGroup* g = group_.get(); g && IsActive()) {
    // Take the last toggle that is on, in a group that forbids switching off: isOn_ is already
    // false, AnyTogglesOn finds nothing, and isOn_ returns to true. When NotifyToggleOn switches
    // this one off, the newly chosen toggle already counts as on, so it stays off.
    if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff())) {
      isOn_ = true;
      g->NotifyToggleOn(this, sendCallback);
    }
  }
  PlayEffect(toggleTransition_ == ToggleTransition::None);
  // Passes isOn_ and not value, since the group may have overruled the request.
  if (sendCallback) onValueChanged_.Invoke(isOn_);
}

void Toggle::PlayEffect(bool instant) {
  Graphic* g = graphic_.get();
  if (!g) return;
  // Asleep (being built from a template, or hidden), the state shows at once.
  if (!IsActive()) instant = true;
  g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
}

void Toggle::InternalToggle() {
  if (!IsActive() || !IsInteractable()) return;
  set_isOn(!isOn_);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  InternalToggle();
}

void Toggle::OnSubmit(BaseEventData&) {
  InternalToggle();
}

}  // namespace engine
