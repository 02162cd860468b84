#pragma once
// WaitingPanel: a blocking overlay shown on top while the game waits (cloud save, account
// deletion, a rewarded ad, a settings reset). It pauses the back key while open and closes
// itself after timeOut seconds of game time; its opener normally closes it first.
#include <string_view>

#include "engine/Ref.h"
#include "presentation/panels/AbstractPanel.h"

namespace engine {
class Text;
}

namespace TesselFramework {

class WaitingPanel : public AbstractPanel {
 public:
  static constexpr std::string_view kComponentName = "WaitingPanel";
  static constexpr UIInfoConfigAttribute kUIInfo{"WaitingPanel", 0, 0};

  static void DescribeView(engine::ViewFields<WaitingPanel>& v);

  engine::Ref<engine::Text> text;  // shown only in the account-deletion variant
  // Template fields.
  int32_t timeOut = 10;  // seconds
  bool deleteAccount = false;

  float timer() const { return m_Timer; }

 protected:
  void OnPanelOpen(const PanelArgs& args) override;
  void OnClose() override;
  void Update() override;

 private:
  float m_Timer = 0;
};

// MaskPanel: the dimming mask every dialog opens one place below itself.
class MaskPanel : public AbstractPanel {
 public:
  static constexpr std::string_view kComponentName = "MaskPanel";
  static constexpr EngineUI kUIID = EngineUI::MaskPanel;

  static void DescribeView(engine::ViewFields<MaskPanel>& v) { v.Include<AbstractPanel>(); }
};

}  // namespace TesselFramework
