#pragma once
// UserScrollRect: hands the drags and clicks it receives to optional callbacks, for a page
// that follows a finger itself. Each drag callback gets the pointer's movement since the last
// event; a click that ends a drag is no click. Nothing in the game sets the callbacks yet.
#include <functional>
#include <string_view>

#include "engine/MathTypes.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace MainGame {

class UserScrollRect : public engine::Cloneable<UserScrollRect, engine::UIBehaviour>,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler,
                       public engine::IPointerClickHandler {
 public:
  static constexpr std::string_view kComponentName = "UserScrollRect";

  std::function<void(engine::Vector2)> OnDragAction;
  std::function<void(engine::Vector2)> OnBeginDragAction;
  std::function<void(engine::Vector2)> OnEndDragAction;
  std::function<void()> OnPointerClickAction;

  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;
  void OnPointerClick(engine::PointerEventData& eventData) override;
};

}  // namespace MainGame
