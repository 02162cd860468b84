/*
 * Sets the transform's scale on press and release, and turns clicks and bound control events into
 * AudioMgr calls, which are skipped while AudioMgr::S() is null.
 */
#include "presentation/panels/Buttons.h"

#include "base/DebugLog.h"
#include "engine/Transform.h"
#include "presentation/audio/AudioMgr.h"

namespace TesselFramework {

void PopButton::OnPointerDown(engine::PointerEventData& /*eventData*/) {
  transform()->set_localScale(m_ClickDownScale);
}

void PopButton::OnPointerUp(engine::PointerEventData& /*eventData*/) {
  transform()->set_localScale(m_NormalScale);
}

void UIClickSoundComponent::PlaySound() {
  // The component's own name wins. The shared default is looked up at each play, so changing it
  // also affects components that already exist.
  const std::string& name = soundName.empty() ? defaultSoundName : soundName;
  if (name.empty()) {
    base::DebugLogError("sound name is null!!!");
    return;
  }
  if (AudioMgr* audio = AudioMgr::S()) audio->PlaySound(name, false, nullptr, -1);
}

void UIClickSoundComponent::PlayToggleSound(bool /*isOn*/) {
  PlaySound();
}

}  // namespace TesselFramework

namespace UI {

void MyButton::OnPointerClick(engine::PointerEventData& eventData) {
  engine::Button::OnPointerClick(eventData);
  if (TesselFramework::AudioMgr* audio = TesselFramework::AudioMgr::S())
    audio->PlaySoundShoot(kClickSound);
}

void MyButton::AddListener(std::function<void()> action) {
  onClick().AddListener(std::move(action));
}

}  // namespace UI
