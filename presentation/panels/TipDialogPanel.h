#pragma once
// TipDialogPanel: a one-text message dialog, opened with TipArgs. Without a message the body
// shows the text of its template's key (a tip on the tip booster), never an empty card. The close
// button, the background and OK close it (animated), and so does the back key.
#include <optional>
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

// The message of a TipDialogPanel; a script's text is the message.
struct TipArgs {
  std::string message{};
  static std::optional<TipArgs> FromText(std::string_view text, std::string* error) {
    (void)error;
    return TipArgs{std::string(text)};
  }
};

class TipDialogPanel : public BaseDialogPanel {
 public:
  using Args = TipArgs;
  static constexpr std::string_view kComponentName = "TipDialogPanel";
  static constexpr UIInfoConfigAttribute kUIInfo{"TipDialogPanel", 1, 0};

  static void DescribeView(engine::ViewFields<TipDialogPanel>& v);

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
  void OnUIInit() override;
  void OnPanelOpen(const PanelArgs& args) override;

 private:
  void OnCloseClick() { CloseSelfPanel(); }

  std::string m_DefaultKey;  // the body's key in the template
};

}  // namespace TesselFramework
