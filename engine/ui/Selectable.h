#pragma once
// Selectable: the base of the interactive widgets: interactable, and a transition that shows
// its state (normal, highlighted while the pointer is over it, pressed, selected, disabled) on
// its target graphic.
//
// Transitions: ColorTint cross-fades targetGraphic's tint to the state's colour (times
// colorMultiplier) over fadeDuration seconds of real time; SpriteSwap shows the state's sprite
// on targetGraphic (an Image) instead of its own. A selectable is interactable when its flag is
// on and no canvas group above forbids it; the state is checked again every frame, so changing
// either shows at once.
#include <memory>
#include <vector>

#include "base/EnumNames.h"
#include "engine/Color.h"
#include "engine/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Graphic;
class Image;
class Sprite;

class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  enum class Transition : int { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };
  struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
    Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
    bool operator==(const ColorBlock&) const = default;
  };
  struct SpriteState {
    std::shared_ptr<Sprite> highlightedSprite;
    std::shared_ptr<Sprite> pressedSprite;
    std::shared_ptr<Sprite> selectedSprite;
    std::shared_ptr<Sprite> disabledSprite;
  };
  enum class SelectionState : int {
    Normal = 0,
    Highlighted = 1,
    Pressed = 2,
    Selected = 3,
    Disabled = 4
  };

  Selectable();
  Selectable(const Selectable& other);
  ~Selectable() override;

  bool interactable() const { return interactable_; }
  void set_interactable(bool value);
  // The flag, and every canvas group above allows interaction.
  bool IsInteractable() const;
  Transition transition() const { return transition_; }
  void set_transition(Transition value) { transition_ = value; }
  const ColorBlock& colors() const { return colors_; }
  void set_colors(const ColorBlock& value) { colors_ = value; }
  const SpriteState& spriteState() const { return spriteState_; }
  void set_spriteState(const SpriteState& value) { spriteState_ = value; }
  Graphic* targetGraphic() const { return targetGraphic_.get(); }
  void set_targetGraphic(Graphic* value);
  // targetGraphic as an image (null when it is another graphic).
  Image* image() const;

  // Makes it the event system's selected object.
  virtual void Select();
  SelectionState currentSelectionState() const { return lastState_; }

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;

  static const std::vector<Selectable*>& allSelectables();
  // Brings the shown state in line (the UI system calls it every frame).
  void UpdateState(bool instant = false);

  void OnCloned(const CloneMap& map) override;

 protected:
  bool IsPressed() const;
  bool IsHighlighted() const;
  SelectionState EvaluateState() const;
  // Shows a state; override for other looks.
  virtual void DoStateTransition(SelectionState state, bool instant);

 private:
  bool interactable_ = true;
  Transition transition_ = Transition::ColorTint;
  ColorBlock colors_;
  SpriteState spriteState_;
  Ref<Graphic> targetGraphic_;
  bool pointerInside_ = false;
  bool pointerDown_ = false;
  bool hasSelection_ = false;
  SelectionState lastState_ = SelectionState::Normal;
  bool shown_ = false;  // a state has been shown since it last became active
};

// Names in templates, data files and log lines.
constexpr auto EnumNames(Selectable::Transition) {
  using enum Selectable::Transition;
  return base::EnumTable<Selectable::Transition>({{None, "None"},
                                                  {ColorTint, "ColorTint"},
                                                  {SpriteSwap, "SpriteSwap"},
                                                  {Animation, "Animation"}});
}

}  // namespace engine
