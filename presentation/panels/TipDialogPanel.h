#pragma once
// TipDialogPanel: a one-text message dialog. Opened with one argument, whose text form becomes
// the message; without one the body shows the text of its template's key (a tip on the tip
// booster), never an empty card. The close button, the background and OK close it (animated),
// and so does the back key.
#include <string>
#include <string_view>

#include "engine/Ref.h"
#include "presentation/panels/BaseDialogPanel.h"

namespace engine {
class Button;
class LayoutElement;
}  // namespace engine

namespace TesselFramework {

class MyText;
class UIClickSoundComponent;
class VibrationComponent;

class TipDialogPanel : public BaseDialogPanel {
 public:
  static constexpr std::string_view kComponentName = "TipDialogPanel";
  static constexpr UIInfoConfigAttribute kUIInfo{"TipDialogPanel", 1, 0};

  // The text form of an open argument: strings as they are, numbers in decimal.
  static std::string ArgText(const EventArgs& args);

  engine::Ref<engine::Button> bgBtn;
  engine::Ref<MyText> desc;
  engine::Ref<engine::Button> okBtn_Button;
  engine::Ref<UIClickSoundComponent> okBtn_UIClickSoundComponent;
  engine::Ref<engine::LayoutElement> okBtn_LayoutElement;
  engine::Ref<VibrationComponent> okBtn_VibrationComponent;
  engine::Ref<engine::Button> closeBtn_Button;
  engine::Ref<UIClickSoundComponent> closeBtn_UIClickSoundComponent;
  engine::Ref<engine::LayoutElement> closeBtn_LayoutElement;
  engine::Ref<VibrationComponent> closeBtn_VibrationComponent;

 protected:
  void AutoUIInit() override;
  void OnUIInit() override;
  void OnPanelOpen(const EventArgs& args) override;

 private:
  void OnCloseClick() { CloseSelfPanel(); }

  std::string m_DefaultKey;  // the body's key in the template
};

}  // namespace TesselFramework
