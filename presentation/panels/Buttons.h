#pragma once
// Button components of the templates:
//   PopButton              an instant press scale (down: m_ClickDownScale, up: m_NormalScale)
//   UI::MyButton           a toolkit button that also plays "btn_click" on every tap, even
//                          when it is not interactable (then no listener runs)
//   UIClickSoundComponent  plays its sound (or the game's default click sound) when the control
//                          event the template binds to PlaySound or PlayToggleSound fires
#include <functional>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/MathTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventInterfaces.h"
#include "presentation/tweens/VibrationMgr.h"

namespace TesselFramework {

class PopButton : public engine::Cloneable<PopButton>,
                  public engine::IPointerDownHandler,
                  public engine::IPointerUpHandler {
 public:
  static constexpr std::string_view kComponentName = "PopButton";

  engine::Vector3 m_ClickDownScale{0.95f, 0.95f, 0.95f};
  engine::Vector3 m_NormalScale{1, 1, 1};

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
};

class UIClickSoundComponent : public engine::Cloneable<UIClickSoundComponent> {
 public:
  static constexpr std::string_view kComponentName = "UIClickSoundComponent";
  // The sound of components without their own; the game sets "btn_click" when it starts.
  static inline std::string defaultSoundName;

  std::string soundName;

  void PlaySound();
  void PlayToggleSound(bool isOn);
};

}  // namespace TesselFramework

namespace UI {

class MyButton : public engine::Cloneable<MyButton, engine::Button> {
 public:
  static constexpr std::string_view kComponentName = "MyButton";
  static constexpr const char* kClickSound = "btn_click";

  // Set in templates; nothing reads it.
  TesselFramework::VibrationMgr::VibrationEnum vibrationEnum =
      TesselFramework::VibrationMgr::VibrationEnum::None;

  void OnPointerClick(engine::PointerEventData& eventData) override;
  void AddListener(std::function<void()> action);
};

}  // namespace UI
