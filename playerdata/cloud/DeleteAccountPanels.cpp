/*
 * Drives the two steps of deleting an account. The first panel's delete button opens the step
 * panel, whose toggle decides whether the continue button starts NetSaveDataMgr's deletion or just
 * shows a hint. Listeners are registered in OnUIInit, while the state that must be fresh at every
 * opening, the column layout and the cleared toggle, is set up in OnPanelOpen after the base class
 * has done its part.
 */
#include "playerdata/cloud/DeleteAccountPanels.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Toggle.h"
#include "framework/logging/Log.h"
#include "playerdata/NetSaveDataMgr.h"
#include "presentation/localisation/I18NMgr.h"
#include "presentation/panels/BackMgr.h"
#include "presentation/panels/FloatMessagePanel.h"
#include "presentation/panels/PanelRegistry.h"
#include "presentation/panels/UIMgr.h"
#include "presentation/widgets/ClickText.h"

namespace MainGame {

namespace {

// Each direct child of the column, then the column, so wrapped texts have their sizes at once.
void RebuildColumn(engine::RectTransform* column) {
  if (column == nullptr) return;
  // The children go first because the column is laid out from their sizes. A child without a
  // RectTransform fails the cast and is passed over.
  for (int i = 0; i < column->childCount(); ++i) {
    if (auto* child = dynamic_cast<engine::RectTransform*>(column->GetChild(i)))
      engine::LayoutRebuilder::ForceRebuildLayoutImmediate(child);
  }
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(column);
}

}  // namespace

void DeleteAccountPanel::DescribeView(engine::ViewFields<DeleteAccountPanel>& v) {
  using P = DeleteAccountPanel;
  v.Include<AbstractPanel>();
  v.Bind<&P::backBtn_Button>("SafeArea/+backBtn").OnClick<&P::OnClickBack>();
  v.Bind<&P::verticalLayout>("SafeArea/+verticalLayout");
  v.Bind<&P::clickText1_ClickText>("SafeArea/+verticalLayout/text1/+clickText1");
  v.Bind<&P::clickText2_ClickText>("SafeArea/+verticalLayout/text2/+clickText2");
  v.Bind<&P::clickText3_ClickText>("SafeArea/+verticalLayout/text3/+clickText3");
  v.Bind<&P::keepBtn_Button>("SafeArea/+keepBtn").OnClick<&P::OnClickBack>();
  v.Bind<&P::deleteBtn_Button>("SafeArea/+deleteBtn").OnClick<&P::OnClickDelete>();
}

void DeleteAccountPanel::OnUIInit() {
  AbstractPanel::OnUIInit();
  TesselFramework::CloseOnBack(this);
  // The click texts keep these callbacks, so they capture a Ref and look the panel up at click
  // time. Once the panel is gone, get() gives null and a late click does nothing.
  engine::Ref<DeleteAccountPanel> self(this);
  auto back = [self] {
    if (auto* p = self.get()) p->OnClickBack();
  };
  if (auto* t = clickText1_ClickText.get()) t->RegisterClickEvent(back);
  if (auto* t = clickText3_ClickText.get()) t->RegisterClickEvent(back);
  if (auto* t = clickText2_ClickText.get()) {
    t->RegisterClickEvent([self] {
      if (auto* p = self.get()) p->OnClickGoStore();
    });
  }
}

void DeleteAccountPanel::OnPanelOpen(const TesselFramework::PanelArgs& args) {
  AbstractPanel::OnPanelOpen(args);
  RebuildColumn(verticalLayout.get());
}

void DeleteAccountPanel::OnClickGoStore() {
  // The store's own argument, from its scene id as a script would give it.
  std::string error;
  // When the registry yields no argument for "4", the value_or below falls back to a plain int32_t
  // 4, so the open request carries a scene id either way.
  std::optional<TesselFramework::PanelArgs> args =
      TesselFramework::PanelRegistry::ArgsFromText("StorePanel", "4", &error);
  // A failed open is only logged. This panel is not closed here, so it is still there whether or
  // not the store appears.
  if (!TesselFramework::UIMgr::S()->TryOpenPanelByUIID(
          "StorePanel", TesselFramework::PanelType::Top, {},
          args.value_or(TesselFramework::PanelArgs(int32_t{4})))) {
    TesselFramework::Log::w("the store is not part of this build");
  }
}

void DeleteAccountPanel::OnClickDelete() {
  TesselFramework::UIMgr::S()->TryOpenPanelByUIID("DeleteAccountStepPanel",
                                                  TesselFramework::PanelType::Top, {}, {});
  CloseSelfPanel();
}

void DeleteAccountStepPanel::DescribeView(engine::ViewFields<DeleteAccountStepPanel>& v) {
  using P = DeleteAccountStepPanel;
  v.Include<AbstractPanel>();
  v.Bind<&P::backBtn_Button>("SafeArea/+backBtn").OnClick<&P::OnClickBack>();
  v.Bind<&P::verticalLayout>("SafeArea/+verticalLayout");
  v.Bind<&P::toggle>("SafeArea/+toggle");
  v.Bind<&P::comntinueBtn_Button>("SafeArea/+comntinueBtn").OnClick<&P::OnClickContinue>();
  v.Bind<&P::keepBtn_Button>("SafeArea/+keepBtn").OnClick<&P::OnClickBack>();
}

void DeleteAccountStepPanel::OnUIInit() {
  AbstractPanel::OnUIInit();
  TesselFramework::CloseOnBack(this);
  if (auto* t = toggle.get()) {
    // The new value passed in is ignored. RefreshContinueBtn reads the toggle itself, which lets
    // OnPanelOpen use the same method without a change event.
    t->onValueChanged().AddListener([self = engine::Ref<DeleteAccountStepPanel>(this)](bool) {
      if (auto* p = self.get()) p->RefreshContinueBtn();
    });
  }
}

void DeleteAccountStepPanel::OnPanelOpen(const TesselFramework::PanelArgs& args) {
  AbstractPanel::OnPanelOpen(args);
  RebuildColumn(verticalLayout.get());
  // Clearing the toggle this way does not run the listener above, so the colour has to be
  // refreshed by hand right after. Without that call, a panel last left with the toggle on would
  // reopen with the continue button in its normal colour.
  if (auto* t = toggle.get()) t->SetIsOnWithoutNotify(false);
  RefreshContinueBtn();
}

void DeleteAccountStepPanel::RefreshContinueBtn() {
  engine::Button* button = comntinueBtn_Button.get();
  if (button == nullptr || button->targetGraphic() == nullptr) return;
  // A missing toggle counts as off. Only the tint changes here, the button's own enabled state is
  // not touched, so OnClickContinue has to test the toggle again.
  const bool on = toggle && toggle->isOn();
  button->targetGraphic()->set_color(on ? button->colors().normalColor
                                        : button->colors().disabledColor);
}

void DeleteAccountStepPanel::OnClickContinue() {
  // This test is what holds the deletion back, since the button takes presses in either colour. A
  // toggle that is not bound blocks it too.
  if (!toggle || !toggle->isOn()) {
    TesselFramework::FloatMessagePanel::ShowFloatMsg(
        TesselFramework::I18NMgr::S().GetCurrentLanguageStr("term_tip"));
    return;
  }
  // The deletion runs on its own and closes this panel; nothing waits for it.
  NetSaveDataMgr::Run(NetSaveDataMgr::S().DeleteAccount());
}

}  // namespace MainGame
