#pragma once
// Button: a selectable that runs its onClick listeners when clicked (a press and release on it
// without a drag) while interactable.
#include <string_view>

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Button : public Cloneable<Button, Selectable>,
               public IPointerClickHandler,
               public ISubmitHandler {
 public:
  static constexpr std::string_view kComponentName = "Button";

  UIEvent<>& onClick() { return onClick_; }
  // Clicks it from code (when active and interactable).
  void Press();

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;

 private:
  UIEvent<> onClick_;
};

}  // namespace engine
