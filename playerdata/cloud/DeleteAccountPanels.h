#pragma once
// The account deletion's two full-screen panels, opened from the settings' delete button.
//
// DeleteAccountPanel: three paragraphs with a blue link word each (ClickText): the first and the
// third go back, the second opens the store (scene 4) on top; keep goes back; delete opens
// DeleteAccountStepPanel on top and closes this one, so backing out of the step returns to the
// settings.
//
// DeleteAccountStepPanel: every opening starts with the terms toggle off. The continue button
// shows the button's normal colour with the toggle on and its disabled colour with it off, and
// stays pressable: off, it shows the floating message "term_tip"; on, it runs the cloud save's
// deletion (NetSaveDataMgr::DeleteAccount), which closes both panels and restarts the game on
// default progress. Back, keep and the back key close it.
#include <string_view>

#include "engine/Ref.h"
#include "presentation/panels/AbstractPanel.h"

namespace engine {
class Button;
class RectTransform;
class Toggle;
}  // namespace engine

namespace TesselFramework {
class ClickText;
}

namespace MainGame {

class DeleteAccountPanel : public TesselFramework::AbstractPanel {
 public:
  static constexpr std::string_view kComponentName = "DeleteAccountPanel";
  static constexpr TesselFramework::UIInfoConfigAttribute kUIInfo{"DeleteAccountPanel", 0, 0};
  static void DescribeView(engine::ViewFields<DeleteAccountPanel>& v);

  engine::Ref<engine::Button> backBtn_Button, keepBtn_Button, deleteBtn_Button;
  engine::Ref<engine::RectTransform> verticalLayout;
  engine::Ref<TesselFramework::ClickText> clickText1_ClickText, clickText2_ClickText,
      clickText3_ClickText;

  void OnClickBack() { CloseSelfPanel(); }
  void OnClickGoStore();
  void OnClickDelete();

 protected:
  void OnUIInit() override;
  void OnPanelOpen(const TesselFramework::PanelArgs& args) override;
};

class DeleteAccountStepPanel : public TesselFramework::AbstractPanel {
 public:
  static constexpr std::string_view kComponentName = "DeleteAccountStepPanel";
  static constexpr TesselFramework::UIInfoConfigAttribute kUIInfo{"DeleteAccountStepPanel", 0, 0};
  static void DescribeView(engine::ViewFields<DeleteAccountStepPanel>& v);

  engine::Ref<engine::Button> backBtn_Button, keepBtn_Button, comntinueBtn_Button;
  engine::Ref<engine::RectTransform> verticalLayout;
  engine::Ref<engine::Toggle> toggle;

  void RefreshContinueBtn();
  void OnClickContinue();

 protected:
  void OnUIInit() override;
  void OnPanelOpen(const TesselFramework::PanelArgs& args) override;

 private:
  void OnClickBack() { CloseSelfPanel(); }
};

}  // namespace MainGame
