#pragma once
// ClickPass: a tap-catching overlay that lets the tap through. A tap on it sends its game event,
// runs its callback (both set in the template), then hands the click to the first control under
// the pointer that is not the overlay itself; over nothing, the event and callback still run.
//
//   {"component": "ClickPass", "eventID": "OnHomePanelClick",
//    "on": {"callback": {"target": "homeGuide", "method": "Hide"}}}
//
// LevelBtn_Event: the level button's animation calls OnComplete at its end, which runs the guide
// chain of the home screen that holds the button directly. Main thread only.
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UIEvent.h"
#include "framework/eventing/EventID.h"

namespace MainGame {

class ClickPass : public engine::Cloneable<ClickPass>, public engine::IPointerClickHandler {
 public:
  static constexpr std::string_view kComponentName = "ClickPass";

  EventID eventID = EventID::None;
  engine::UIEvent<> callback;
  engine::UIEvent<>& onCallback() { return callback; }

  void OnPointerClick(engine::PointerEventData& eventData) override;
  // Clicks the first object under the pointer other than the one the pointer's ray hit.
  static void PassEvent(engine::PointerEventData& eventData);
};

class LevelBtn_Event : public engine::Cloneable<LevelBtn_Event> {
 public:
  static constexpr std::string_view kComponentName = "LevelBtn_Event";
  void OnComplete();
};

}  // namespace MainGame
