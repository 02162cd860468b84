/*
 * Runs the help dialog: every button leads to the same close handler, the back key is registered
 * once at init, and opening reports the event and starts the timer of the shake clip.
 */
#include "collections/pets/screens/PetGuideDialogPanel.h"

#include "engine/motion/Animation.h"
#include "engine/ui/Button.h"
#include "framework/extensions/CustomExtensions_Scene.h"
#include "presentation/panels/BackMgr.h"
#include "services/EventReportMgr.h"

namespace MainGame {

void PetGuideDialogPanel::DescribeView(engine::ViewFields<PetGuideDialogPanel>& v) {
  using P = PetGuideDialogPanel;
  v.Include<BaseDialogPanel>();
  v.Bind<&P::animRoot>("bg");
  v.Bind<&P::bgBtn>("bg/+bgBtn").OnClick<&P::OnClickClose>();
  v.Bind<&P::anim>("bg/+anim");
  v.Bind<&P::closeBtn>("bg/+anim/+closeBtn").OnClick<&P::OnClickClose>();
  v.Bind<&P::goBtn>("bg/+anim/+goBtn").OnClick<&P::OnClickClose>();
}

void PetGuideDialogPanel::OnUIInit() {
  BaseDialogPanel::OnUIInit();
  TesselFramework::CloseOnBack(this);
}

void PetGuideDialogPanel::OnPanelOpen(const TesselFramework::PanelArgs& args) {
  BaseDialogPanel::OnPanelOpen(args);
  EventReportMgr::S().ReportEventByConfig("click_guide_show");
  // The dialog can be closed before the 4 s are over, so the callback holds an engine::Ref and
  // looks the dialog up again; a raw pointer could dangle by then. An empty reference ends the
  // callback without playing.
  TesselFramework::CustomExtensions::CallWithDelay(
      this, 4, [self = engine::Ref<PetGuideDialogPanel>(this)] {
        PetGuideDialogPanel* dialog = self.get();
        if (!dialog) return;
        dialog->m_Shaken = true;
        TesselFramework::CustomExtensions::PlayAnim(dialog->anim.get(), "Pet_shake");
      });
}

void PetGuideDialogPanel::OnClickClose() {
  CloseSelfPanel();
}

}  // namespace MainGame
