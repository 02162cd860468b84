#pragma once
// OverlayToggle: the open/close button of a testers' overlay that has no A/B frame of its own
// (the cheat panel, the ad buttons): a click on the button shows or hides the area.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace MainGame {

class OverlayToggle : public engine::Behaviour {
 public:
  void Bind(engine::Button* button, engine::GameObject* area);
  bool open() const;

 private:
  engine::Ref<engine::GameObject> area_;
};

}  // namespace MainGame
