/*
 * A click flips the area's own active flag, which open() reads back, so changes made elsewhere
 * count too.
 */
#include "debug/OverlayToggle.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"

namespace MainGame {

void OverlayToggle::Bind(engine::Button* button, engine::GameObject* area) {
  area_ = area;
  if (!button) return;
  // The listener holds a Ref, so a click can find the toggle gone.
  engine::Ref<OverlayToggle> self(this);
  button->onClick().AddListener([self] {
    OverlayToggle* toggle = self.get();
    if (!toggle) return;
    if (engine::GameObject* a = toggle->area_.get()) a->SetActive(!a->activeSelf());
  });
}

bool OverlayToggle::open() const {
  const engine::GameObject* a = area_.get();
  return a && a->activeSelf();
}

}  // namespace MainGame
