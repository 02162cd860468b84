#pragma once
// The components that re-skin parts of a screen for the current theme (ThemeMgr) and follow its
// every change through OnThemeChange (4). Templates put them on their images:
//
//   {"component": "ThemeImage"}                  on an Image showing "btn_tab_3": shows
//                                                "btn_tab_<colour>" from the colour's atlas
//   {"component": "ThemeImage", "isBg": true}    on a theme background with a ThemeBgEffect
//   {"component": "ThemeColorImage"}             tints the Image per colour set
//   {"component": "ThemeBgEffect"}               on a RawImage: the current theme's background
//
// A missing image quietly disables a component (no listening, no change); a colour sprite the
// theme lacks leaves the image's sprite as it was. Every listener is bound to its object, so
// nothing is called once the object is gone; the components still unregister when destroyed.
#include <array>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Ref.h"
#include "framework/eventing/OnEvent.h"

namespace engine {
class Image;
class RawImage;
}  // namespace engine

namespace MainGame {

class ThemeImage : public engine::Cloneable<ThemeImage> {
 public:
  static constexpr std::string_view kComponentName = "ThemeImage";

  std::string m_ThemeSpriteName;  // the start sprite's name up to and including its last "_"
  engine::Ref<engine::Image> m_Image;
  bool isBg = false;          // a theme background carrying a ThemeBgEffect
  bool isGradientBg = false;  // recolours a two-colour gradient effect instead of the sprite
  bool isPropUI1 = false;     // carried from the template; nothing depends on it

  void UpdateThemeImage();
  void ListenThemeChange();
  void UnListenThemeChange();
  void HandleEvent(int32_t id, TesselFramework::EventArgs& args);
  bool listening() const { return m_ListenThemeChange; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool m_ListenThemeChange = false;
};

class ThemeColorImage : public engine::Cloneable<ThemeColorImage> {
 public:
  static constexpr std::string_view kComponentName = "ThemeColorImage";
  static std::array<engine::Color, 7> DefaultColors();

  std::array<engine::Color, 7> themeColors = DefaultColors();  // index = colour number - 1
  engine::Ref<engine::Image> m_Image;

  void UpdateThemeImage();
  void HandleEvent(int32_t id, TesselFramework::EventArgs& args);

 protected:
  void Awake() override;
  void OnDestroy() override;
};

class ThemeBgEffect : public engine::Cloneable<ThemeBgEffect> {
 public:
  static constexpr std::string_view kComponentName = "ThemeBgEffect";

  engine::Ref<engine::RawImage> m_Img;
  bool m_HasPet = false;  // a pet scene shows here instead: the picture is left alone

  void SetPet(bool pet) { m_HasPet = pet; }
  void OnOpen() { RefreshView(); }
  void RefreshView();
  void OnClose() {}

 protected:
  void Awake() override;
};

}  // namespace MainGame
