/*
 * Passes each pointer event on to its callback if one is set, and otherwise drops it.
 */
#include "home/promotion/UserScrollRect.h"

#include "engine/ui/EventData.h"

namespace MainGame {

void UserScrollRect::OnBeginDrag(engine::PointerEventData& eventData) {
  if (OnBeginDragAction) OnBeginDragAction(eventData.delta);
}

void UserScrollRect::OnDrag(engine::PointerEventData& eventData) {
  if (OnDragAction) OnDragAction(eventData.delta);
}

void UserScrollRect::OnEndDrag(engine::PointerEventData& eventData) {
  if (OnEndDragAction) OnEndDragAction(eventData.delta);
}

void UserScrollRect::OnPointerClick(engine::PointerEventData& eventData) {
  // The dragging flag is still set when a drag ends in a click, so that click is ignored.
  if (OnPointerClickAction && !eventData.dragging) OnPointerClickAction();
}

}  // namespace MainGame
