#pragma once
// The framework's loading bar with a percentage (EngineUI::LogoPanel, not registered and opened
// by nothing; the game shows its own logo panel). While open it creeps by 0.02 a frame up to
// 0.99; SetProgress moves it anywhere, and a value above 0.99 is shown once and ends the updates.
#include <string_view>

#include "engine/Ref.h"
#include "presentation/panels/AbstractPanel.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace TesselFramework {

class FrameworkLogoPanel : public AbstractPanel {
 public:
  static constexpr std::string_view kComponentName = "FrameworkLogoPanel";

  void SetProgress(float value) { m_FillAmount = value; }
  float fillAmount() const { return m_FillAmount; }

  // Template fields.
  engine::Ref<engine::Image> m_FillImg;
  engine::Ref<engine::Text> m_FillText;

 protected:
  void OnOpen() override { m_Refresh = true; }
  void OnClose() override { m_Refresh = false; }
  void Update() override;

 private:
  bool m_Refresh = false;
  float m_FillAmount = 0;
};

// LuaPanel: a panel driven by a named script; the hooks are empty (its creation hook does not
// even cache the canvas, as the script would do its own binding).
class LuaPanel : public AbstractPanel {
 public:
  static constexpr std::string_view kComponentName = "LuaPanel";
  std::string m_LuaSciptName;
  void InitLuaBind() {}

 protected:
  void OnUIInit() override {}
};

}  // namespace TesselFramework
