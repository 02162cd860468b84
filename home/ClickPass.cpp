/*
 * Passes a tap on through an overlay: the event goes out first, then the callback, then a fresh
 * raycast finds what lies beneath. A separate handler starts the home guide from the parent
 * object.
 */
#include "home/ClickPass.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "framework/eventing/EnumEventSystem.h"
#include "home/HomePanel.h"

namespace MainGame {

void ClickPass::OnPointerClick(engine::PointerEventData& eventData) {
  if (eventID != EventID::None) TesselFramework::EnumEventSystem::S().Send(eventID);
  callback.Invoke();
  PassEvent(eventData);
}

void ClickPass::PassEvent(engine::PointerEventData& eventData) {
  engine::EventSystem* events = engine::EventSystem::current();
  if (!events) return;
  std::vector<engine::RaycastResult> hits;
  events->RaycastAll(eventData, hits);
  // Skipping the object the pointer hit keeps the click from coming straight back here.
  engine::GameObject* self = eventData.pointerCurrentRaycast.gameObject.get();
  for (const engine::RaycastResult& hit : hits) {
    engine::GameObject* go = hit.gameObject.get();
    if (!go || go == self) continue;
    engine::ExecuteEvents::ExecuteHierarchy(go, eventData,
                                            &engine::IPointerClickHandler::OnPointerClick);
    // Only the first other hit is offered the click, whether or not a handler is found there.
    return;
  }
}

void LevelBtn_Event::OnComplete() {
  engine::GameObject* parent = gameObject()->parent();
  if (!parent) return;
  if (auto* home = parent->GetComponent<HomePanel>()) home->ShowGuide();
}

}  // namespace MainGame
