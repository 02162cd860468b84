#pragma once
// Toggle and ToggleGroup: an on/off switch, and a set of them of which at most one is on.
//
// A click flips isOn (when interactable) and runs onValueChanged(isOn). Setting isOn from code
// runs onValueChanged too; SetIsOnWithoutNotify does not. graphic (the check mark) shows while
// on, fading over 0.1 s with the Fade transition. In a group, turning one on turns the others
// off; without allowSwitchOff the last one on cannot be turned off.
#include <string_view>
#include <vector>

#include "base/EnumNames.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Toggle;

class ToggleGroup : public Cloneable<ToggleGroup, UIBehaviour> {
 public:
  static constexpr std::string_view kComponentName = "ToggleGroup";

  bool allowSwitchOff() const { return allowSwitchOff_; }
  void set_allowSwitchOff(bool value) { allowSwitchOff_ = value; }

  // Turns every other toggle of the group off (with their callbacks when sendCallback).
  void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
  void RegisterToggle(Toggle* toggle);
  void UnregisterToggle(Toggle* toggle);
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  // The first toggle that is on, or null.
  Toggle* GetFirstActiveToggle() const;
  void SetAllTogglesOff(bool sendCallback = true);
  // Without allowSwitchOff and with none on, turns the first toggle on.
  void EnsureValidState();

  void OnCloned(const CloneMap& map) override;

 private:
  bool allowSwitchOff_ = false;
  std::vector<Ref<Toggle>> toggles_;
};

class Toggle : public Cloneable<Toggle, Selectable>,
               public IPointerClickHandler,
               public ISubmitHandler {
 public:
  static constexpr std::string_view kComponentName = "Toggle";

  enum class ToggleTransition : int { None = 0, Fade = 1 };

  Toggle() = default;
  Toggle(const Toggle& other);
  ~Toggle() override;

  bool isOn() const { return isOn_; }
  void set_isOn(bool value) { Set(value, true); }
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }
  UIEvent<bool>& onValueChanged() { return onValueChanged_; }
  ToggleGroup* group() const { return group_.get(); }
  void set_group(ToggleGroup* value);
  Graphic* graphic() const { return graphic_.get(); }
  void set_graphic(Graphic* value);
  ToggleTransition toggleTransition() const { return toggleTransition_; }
  void set_toggleTransition(ToggleTransition value) { toggleTransition_ = value; }

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;
  void OnCloned(const CloneMap& map) override;

 private:
  void Set(bool value, bool sendCallback);
  void PlayEffect(bool instant);
  void InternalToggle();

  bool isOn_ = false;
  UIEvent<bool> onValueChanged_;
  Ref<ToggleGroup> group_;
  Ref<Graphic> graphic_;
  ToggleTransition toggleTransition_ = ToggleTransition::Fade;
};

// Names in templates, data files and log lines.
constexpr auto EnumNames(Toggle::ToggleTransition) {
  using enum Toggle::ToggleTransition;
  return base::EnumTable<Toggle::ToggleTransition>({{None, "None"}, {Fade, "Fade"}});
}

}  // namespace engine
